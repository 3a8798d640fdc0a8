/*
 * Lets the player empty a grid of prizes one random draw at a time. Entering rolls a prize for
 * each slot; a press runs a highlight over the slots that are left, and the one it stops at is
 * paid and taken out. needShowAd counts the free draws, and when it reaches AdRate the next draw
 * waits for a video and its event. hasRandomPrize is false while a draw runs and then blocks
 * presses, the event and closing. Three buttons move along like a belt, with the next draw in the
 * middle.
 */
#include "game/rewards/UISuperGiftBox.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioMananger.h"
#include "game/hub/MediumManager.h"
#include "game/hub/Texts.h"
#include "game/rewards/UIGetPrizePanel.h"
#include "game/services/LogServerManager.h"
#include "game/ui/Faces.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Object;
using engine::Random;
using engine::Ref;

enum TextRow {
  kChapterText,
  kClearedText,
  kFreeText,
  kVideoText,
  kWelcomeText,
  kGiftText,
  kDrawFirstText = 7
};

// How many prizes of a kind may still be rolled, and the bounds for the amount of one.
struct Quota {
  PrizeKind kind;
  int left, least, most;
};
/// A kind that has run out gives way to the next one, round and round.
constexpr std::array<Quota, 3> kQuotas = {
    {{PrizeKind::Money, 5, 300, 1000}, {PrizeKind::Gold, 4, 3, 10}, {PrizeKind::Cards, 3, 3, 10}}};

constexpr int kLastNewPlayerStage = 2;
constexpr int kStagesPerChapter = 8;
/// Where the count of free draws starts; a new player has some to spare.
constexpr int kStageStart = 0, kNewPlayerStart = -5;
constexpr float kButtonDelay = 0.3f, kMoveSeconds = 0.2f, kSideScale = 0.8f;
constexpr int kFewestSteps = 30, kMostSteps = 41, kSlowSteps = 3;
constexpr float kStepSeconds = 0.01f, kSlowing = 0.1f;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.1f;

const std::string& Words(TextRow row) { return TextOf("SuperGift", row); }
int Progress() { return Hub().now_Mode == ModeType::Hero ? Save().wave_Hero : Save().wave; }
bool IsStageGift() { return Save().wave > kLastNewPlayerStage || Hub().now_Mode == ModeType::Hero; }
/// The free draws between two videos.
int AdRate() { return IsStageGift() ? 2 : 1; }

engine::Tween Slide(const Ref<Object>& button, const Ref<Object>& place, float scale) {
  tween::Scale(button, scale, kMoveSeconds).Linear();
  return tween::LocalMove(button, place->LocalPosition(), kMoveSeconds).Linear();
}

}  // namespace

// For up to 12 prizes, the sum of the quotas, no kind runs over and the card levels stay at 0 to
// 2, which PictureOf needs.
std::vector<Prize> UISuperGiftBox::RollPrizes(size_t count) {
  std::array quotas = kQuotas;
  std::vector<Prize> prizes;
  int cards = 0;
  while (prizes.size() < count) {
    size_t choice = Random::Index(quotas.size());
    // Two steps are enough to reach both other kinds: from an empty 2 to 0, then to 1.
    for (int tries = 0; tries < 2 && quotas[choice].left <= 0; ++tries) choice = (choice + 1) % quotas.size();
    Quota& quota = quotas[choice];
    --quota.left;
    Prize prize{quota.kind, Random::Between(quota.least, quota.most)};
    if (prize.kind == PrizeKind::Cards) {
      // A skill's come first, then a gun's of one star, then of two.
      prize.level = cards++;
      prize.skill = prize.level == 0;
    }
    prizes.push_back(prize);
  }
  return prizes;
}

void UISuperGiftBox::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, text_Title, btn_Back, btn_BackBg, image_Box, sprite_Green, sprite_Red, sprite_Double);
  VISIT_FIELDS(field, sprite_StageBox, sprite_NewPlayerGiftBox, sprite_Money, sprite_Gold);
  VISIT_FIELDS(field, sprite_SkillCard, sprite_BlueCard, sprite_VioletCard);
  VISIT_FIELDS(field, adGetPrize, freeGetPrize, rightPos, mediumPos, leftPos, selectImage, grid);
  VISIT_FIELDS(field, currentLeft, currentMedium, currentRight);
}

void UISuperGiftBox::Started() {
  Label(adGetPrize) = Words(kVideoText);
  Label(freeGetPrize) = Words(kFreeText);
  BindPress(btn_Back, [this] { ClosePanel(); });
  BindClick(btn_BackBg, [this] { ClosePanel(); });
  events.Listen(EventTypeEnum::SuperGiftReward, {this, &UISuperGiftBox::CallBackPrizeDown});
}

void UISuperGiftBox::Entered() {
  Init();
  EventCenter::Broadcast(EventTypeEnum::SetTitleText,
                         IsStageGift() ? Words(kChapterText) + " " + Words(kGiftText) : Words(kWelcomeText));
}

void UISuperGiftBox::Exited() {
  // An empty list also tells CallBackPrizeDown that the panel was left, should a video's event
  // come later.
  slots.clear();
  EventCenter::Broadcast(EventTypeEnum::SetTitleText, "0");
}

void UISuperGiftBox::ClosePanel() {
  if (!hasRandomPrize) return;
  // A free draw is never left behind by accident.
  if (needShowAd == (Progress() > kLastNewPlayerStage ? kStageStart : kNewPlayerStart))
    return SetTips(Words(kDrawFirstText));
  Hub().needShowStageReward = false;
  CloseWithClick();
}

void UISuperGiftBox::Init() {
  Hub().lastWave = Save().wave;
  Hub().lastHeroWave = Save().wave_Hero;
  Restart("InitGetPrizeButton", InitGetPrizeButton());
  needShowAd = IsStageGift() ? kStageStart : kNewPlayerStart;
  image_Box->sprite = IsStageGift() ? sprite_StageBox : sprite_NewPlayerGiftBox;
  // The division drops the remainder: a progress of 17 with eight stages to a chapter shows 2.
  text_Title->text = IsStageGift() ? fmt::format("{} {} {}", Words(kChapterText),
                                                 Progress() / kStagesPerChapter, Words(kClearedText))
                                   : Words(kWelcomeText);
  FillGrid();
}

void UISuperGiftBox::FillGrid() {
  slots.clear();
  for (const Prize& prize : RollPrizes(grid->ChildCount())) {
    const Ref<Object> view = grid->Child(static_cast<int>(slots.size()));
    Face(view->Find("Bg/Picture")) = PictureOf(prize);
    Label(view) = std::to_string(prize.num);
    slots.push_back({view->Get<engine::Toggle>(), prize});
    slots.back().toggle->SetOn(true);
  }
  currentPrizeIndex = 0;
  engine::Hide(selectImage);
}

ResourceMananger::SpriteAsset UISuperGiftBox::PictureOf(const Prize& prize) const {
  if (prize.kind != PrizeKind::Cards) return prize.kind == PrizeKind::Gold ? sprite_Gold : sprite_Money;
  return std::array{sprite_SkillCard, sprite_BlueCard, sprite_VioletCard}.at(prize.level);
}

engine::Routine UISuperGiftBox::InitGetPrizeButton() {
  for (const auto& button : {currentLeft, currentMedium, currentRight}) {
    if (button) button->Destroy();
  }
  co_await engine::Seconds(kButtonDelay);
  currentRight = MakeButton(true, rightPos, kSideScale);
  currentLeft = MakeButton(false, leftPos, kSideScale);
  currentMedium = MakeButton(false, mediumPos, 1);
  ShowReady(currentMedium, true);
}

Ref<Object> UISuperGiftBox::MakeButton(bool isVideo, const Ref<Object>& place, float scale) {
  Ref<Object> button = (isVideo ? adGetPrize : freeGetPrize)->Clone(place->Parent());
  engine::Show(button);
  button->SetLocalPosition(place->LocalPosition());
  button->SetLocalScale(scale);
  ShowReady(button, false);
  // All buttons lead to PressDraw, which goes by needShowAd and not by the button's look.
  BindPress(button, [this] { PressDraw(); });
  return button;
}

void UISuperGiftBox::ShowReady(const Ref<Object>& button, bool ready) const {
  // A copy is told apart by name, so it has to keep the name of the button it was cloned from.
  const bool isVideo = button->Name() == adGetPrize->Name();
  Face(button) = !ready ? sprite_Red : isVideo ? sprite_Double : sprite_Green;
  button->Get<engine::CanvasGroup>()->takesPresses = ready;
}

// Shifts the row one place to the right: the right button shrinks and is destroyed, the used one
// takes its place, the left one becomes next, and a new one grows at the left.
void UISuperGiftBox::MoveButtons() {
  const Ref<Object> leaving = currentRight, used = currentMedium, next = currentLeft;
  Slide(leaving, rightPos, 0).OnComplete([leaving] { leaving->Destroy(); });
  Slide(used, rightPos, kSideScale).OnComplete([this, used] { ShowReady(used, false); });
  Slide(next, mediumPos, 1).OnComplete([this, next] { ShowReady(next, true); });
  currentRight = used;
  currentMedium = next;
  // needShowAd already stands for the button now bound for the middle, so the new one is for the
  // count after it. After the first draw of a stage gift the count is 1, and 1 + 1 equals the rate
  // of 2: a video button.
  currentLeft = MakeButton(AdRate() == needShowAd + 1, leftPos, 0);
  currentLeft->Get<engine::CanvasGroup>()->takesPresses = true;
  Slide(currentLeft, leftPos, kSideScale);
}

void UISuperGiftBox::PressDraw() {
  PlaySound(DBMusic::Click);
  if (!hasRandomPrize) return;
  if (needShowAd == AdRate()) return Hub().ShowVideo(RewardCode::SuperGiftReward);
  Run(OnGetPrizeButtonDown());
}

void UISuperGiftBox::CallBackPrizeDown() {
  // Not once the gift has been left or emptied.
  if (!hasRandomPrize || slots.empty()) return;
  PlaySound(DBMusic::Click);
  Run(OnGetPrizeButtonDown());
  LogServerManager::Instance().LogStringEvent("广告_摇奖");
}

engine::Routine UISuperGiftBox::OnGetPrizeButtonDown() {
  hasRandomPrize = false;
  // A stage gift counts 0, 1, then 2, where the draw needs a video and the count restarts at 0. A
  // new player starts at -5 with a rate of 1 and so has six free draws before the first video.
  // MoveButtons reads the new count, so this comes first.
  needShowAd = needShowAd == AdRate() ? kStageStart : needShowAd + 1;
  MoveButtons();
  if (slots.size() > 1) {
    co_await RunHighlight();
  } else {
    Highlight(0);
  }
  // A copy, since erasing moves the later slots and closing clears them all.
  const Slot won = slots.at(currentPrizeIndex);
  slots.erase(slots.begin() + currentPrizeIndex);
  won.toggle->SetOn(false);
  // Set before the prize is paid, because ClosePanel refuses while it is false and GetPrize closes
  // the emptied gift.
  hasRandomPrize = true;
  GetPrize(won.prize);
}

engine::Routine UISuperGiftBox::RunHighlight() {
  // The number of steps decides the prize: from slot 0 of 12, 30 steps end at slot 6. The last
  // three waits grow to 0.11, 0.21 and 0.31 seconds.
  for (int left = Random::Between(kFewestSteps, kMostSteps); left > 0; --left) {
    co_await engine::Seconds(kStepSeconds + kSlowing * std::max(0, kSlowSteps + 1 - left));
    // The remainder also brings back an index that the last erase left one past the end.
    Highlight((currentPrizeIndex + 1) % static_cast<int>(slots.size()));
    PlaySound(DBMusic::Ding);
  }
  PlaySound(DBMusic::RotateDown);
  // An even number of changes leaves the mark visible, as it began.
  for (int change = 0; change < 2 * kBlinks; ++change) {
    co_await engine::Seconds(kBlinkSeconds);
    selectImage->SetActive(!selectImage->IsActive());
  }
}

void UISuperGiftBox::Highlight(int index) {
  currentPrizeIndex = index;
  selectImage->SetPosition(slots.at(index).toggle->Owner().Position());
  engine::Show(selectImage);
}

void UISuperGiftBox::GetPrize(const Prize& prize) {
  if (slots.empty()) {
    // Any count at which the panel may close.
    needShowAd = 2;
    ClosePanel();
  }
  UIGetPrizePanel::Give(prize);
  Save().needShowNewPlayerPrize = false;
}

}  // namespace game
