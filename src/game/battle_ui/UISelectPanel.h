#pragma once

#include <array>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// Before a battle's first wave, lets the player fill the skill slots.
class UISelectPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

  /// The cards, from left to right.
  std::vector<engine::Ref<engine::Object>> ItemPoolList;

 private:
  /// Where the n-th skill lies in the row: from the middle outwards.
  static constexpr std::array<int, 10> indexList{3, 4, 5, 6, 2, 7, 1, 8, 0, 9};

  void Entered() override;
  void Started() override;

  void Init();
  void Fill(engine::Object& item, int skillId);
  void PointAtFirstChoices();
  void SetSkill(engine::Object& item, int skillId);
  void ShowProgress();
  bool IsComplete() const { return whitchOne == slotCount; }
  engine::Routine waitToSetContentX();
  engine::Routine WaitToClosePanel();

  engine::Ref<engine::Object> Content, Item;
  engine::Ref<engine::Text> text_Title, text_Progress;
  /// Optional; they show a new player what to press.
  std::array<engine::Ref<engine::Object>, 2> arrowObjs;

  /// Skill ids, in the order in which they are offered.
  std::vector<int> NowHaveSkill;
  /// The next slot, and how many are to be filled.
  int whitchOne = 0;
  int slotCount = 0;
};

}  // namespace game
