/*
 * Lists the player's guns and switches to the one pressed. The rows in obj_Pool stay from one
 * opening to the next: Entered adds rows for new guns, refreshes the old ones and marks the gun in
 * hand. A press goes through ClickItem to the character and then closes the panel. Hub().isSetting
 * is set while the panel is open, and isClose makes sure that each opening is closed once.
 */
#include "game/battle_ui/UISelectWeaponPanel.h"
#include <algorithm>
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/AudioMananger.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Text;
using std::to_string;

const engine::Vec3 AddPos{1000, 0, 0};
constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.1f;
constexpr int kFirstGun = static_cast<int>(WeaponType::Pistol);

void ShowRounds(const HeroGunItem& item, int rounds) {
  // A count of 0 is shown as a full magazine: with 30 to a magazine, 12 gives "12/30" and 0 gives
  // "30/30".
  item.BulletNum->text = to_string(rounds != 0 ? rounds : item.num) + "/" + to_string(item.num);
}

}  // namespace

void UISelectWeaponPanel::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, btn_Back, btn_Outside, Content, Item, SelectBg, scroll);
}

void UISelectWeaponPanel::Created() {
  // Read once, before any slide moves the background; both slides aim by it.
  InitPos = SelectBg->LocalPosition();
  for (const auto& button : {btn_Back, btn_Outside}) BindClick(button, [this] { closePanel(); });
}

void UISelectWeaponPanel::Entered() {
  PlaySound(DBMusic::Click);
  Hub().isSetting = true;
  // Asked before ComputeNewGun fills the pool. The first time, AddContent has just written the
  // rows, so Fresh is not needed.
  const bool wasBuilt = !obj_Pool.empty();
  ComputeNewGun();
  if (wasBuilt) Fresh();
  MarkGun(CharacterControllerr::Instance()->RealMainWeaponId);

  isClose = false;
  SelectBg->SetLocalPosition(SelectBg->LocalPosition() + AddPos);
  engine::Show(scroll);
  tween::LocalMoveX(SelectBg, InitPos.x, kOpenSeconds).Linear();
}

void UISelectWeaponPanel::Exited() { PlaySound(DBMusic::Click); }

void UISelectWeaponPanel::ComputeNewGun() {
  for (const GunData& gun : MyGame::Instance().m_gunData) {
    // Keeps a gun from getting a second row when the panel is opened again.
    const bool isListed = std::ranges::count(obj_Pool, gun.ID, &HeroGunItem::ID) > 0;
    if (!isListed && (gun.ID == kFirstGun || Save().HasGun(gun.ID))) AddContent(gun.ID);
  }
}

void UISelectWeaponPanel::AddContent(int id) {
  // The pistol takes the template itself. A row cloned later copies whatever the pistol's shows,
  // which is why everything below is set for each row, even the part that only the pistol has.
  const engine::Ref<engine::Object> row = id == kFirstGun ? Item : Item->Clone(Content);
  const HeroGunItem item{.Item = row,
                         .Icon = row->Get<engine::Image>("Icon"),
                         .Select = row->Find("Select"),
                         .level = row->Get<Text>("Level"),
                         .Name = row->Get<Text>("NameBg/Name"),
                         .BulletNum = row->Get<Text>("BulletNum"),
                         .ID = id,
                         .btn_Click = row->Get<engine::Button>("ItemNg"),
                         .num = GetBulletSize(id),
                         .BulletPool = row->Find("BulletPool")};
  row->SetName(to_string(id));
  item.Icon->sprite = ResourceMananger::GetWeaponSprite(id);
  item.level->text = "Lv." + to_string(Save().WeaponLevelList.at(id - 1));
  item.Name->text = GunDataManager::GetGunInfo(id)->Name;
  ShowRounds(item, item.num);
  engine::Show(item.BulletPool->Child(0), id == kFirstGun);
  // The id is captured rather than the item, as the item is a local and its copy in obj_Pool may
  // move when the list grows.
  BindClick(item.btn_Click, [this, id] { ClickItem(id); });
  obj_Pool.push_back(item);
}

void UISelectWeaponPanel::Fresh() {
  for (HeroGunItem& item : obj_Pool) {
    // The size depends on level and bonus, which may have changed since the last opening, and
    // ShowRounds reads it from the item.
    item.num = GetBulletSize(item.ID);
    ShowRounds(item, CharacterControllerr::Instance()->ShowBullet(item.ID));
  }
}

int UISelectWeaponPanel::GetBulletSize(int id) {
  return GunDataManager::GetGunInfo(id)->MagazineAt(Save().WeaponLevelList.at(id - 1),
                                                    Save().playerProp.Bullet);
}

void UISelectWeaponPanel::MarkGun(int id) {
  for (const HeroGunItem& item : obj_Pool) engine::Show(item.Select, item.ID == id);
}

void UISelectWeaponPanel::ClickItem(int id) {
  CharacterControllerr& player = *CharacterControllerr::Instance();
  // Pressing the gun in hand changes nothing and leaves the panel open.
  if (id == player.RealMainWeaponId) return;
  player.SelectHeroGun(id);
  MarkGun(id);
  PlaySound(DBMusic::Select);
  closePanel();
}

void UISelectWeaponPanel::closePanel() {
  // A second press during the slide out must not pop the panel twice.
  if (std::exchange(isClose, true)) return;
  Hub().isSetting = false;
  // The slide in may still be running and would pull the other way.
  engine::Tween::KillAll(*SelectBg);
  // Unscaled, so the panel also closes while time stands still. It is popped only at the end of
  // the slide, to stay visible until then.
  tween::LocalMoveX(SelectBg, InitPos.x + AddPos.x, kCloseSeconds).Unscaled().OnComplete([this] {
    engine::Hide(scroll);
    PopSelf();
  });
}

}  // namespace game
