#include "game/rewards/CardFace.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr engine::Vec2 kSkillSize{160, 160};
constexpr engine::Vec2 kWeaponSize{272, 141};
/// A gun lies aslant, so that it can be longer than the card is wide.
constexpr float kWeaponTilt = 18;

}  // namespace

void CardFace::Show(const Card& card, int copies) {
  Owner().Get<engine::Image>()->sprite = BgSprites.at(card.Stars());
  Owner().Get<engine::Text>("Name")->text = card.Name();
  Owner().Get<engine::Text>("Num")->text = std::to_string(copies);
  engine::Image& picture = *Owner().Get<engine::Image>("Sprite");
  picture.sprite = card.Picture();
  picture.Area().SetSize(card.isSkill ? kSkillSize : kWeaponSize);
  picture.Owner().SetLocalEuler({0, 0, card.isSkill ? 0 : kWeaponTilt});
  for (const auto& star : Owner().Find("StarPool")->Children())
    star->SetActive(star->SiblingIndex() < card.Stars());
}

}  // namespace game
