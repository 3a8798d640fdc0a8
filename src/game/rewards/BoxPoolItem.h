#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"

namespace game {

/// The lobby's three slots, in which the boxes won in battle wait to be opened. Its children are the slots.
class BoxPoolItem final : public engine::Component {
 public:
  static constexpr int kSlots = 3;

  void Fields(engine::FieldVisitor& field) override;

  std::vector<engine::Ref<engine::Object>> BoxPoolList;

 private:
  enum class State { Empty, Waiting, Ready };

  void Created() override;
  void Enabled() override;

  void AddBox(int i);
  void StartTimer(int i);
  engine::Routine FreshBox(int i);
  void ChangeShow(int index, State state);
  void ShowWait(int index, double secondsLeft);

  void Click(int index);
  engine::Routine waitToOpenShow(int index);
  /// Reveals or hides the two ways of cutting a wait short.
  void ShowOffers(int index, bool shown);
  void Open(int index);
  void OpenBox(int index);
  void ShowVideoReduceTime(int index);
  void VideoCallBack();
  void HideOpenBox();

  engine::Ref<engine::Object> Part(int index, std::string_view path) const {
    return BoxPoolList[index]->Find(path);
  }

  std::array<engine::Ref<engine::Text>, kSlots> textGold, timeText;
  std::array<engine::Ref<engine::Slider>, kSlots> sliders;

  std::array<State, kSlots> states{};
  /// The gold that each slot asks for opening it now, as it is shown.
  std::array<int, kSlots> prices{};
  /// The slot whose box is being opened, or -1; and the one whose video was asked for last.
  int whitchIndex = -1;
  int showId = 0;
  Subscriptions events;
};

}  // namespace game
