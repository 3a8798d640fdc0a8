/*
 * Feeds presses, keys and the wheel to the interface and checks which control hears them, in what
 * order, and how sliders, toggles and lists react. Witness and Carried write the calls they get
 * into one string, which Take empties between steps, so the expected strings spell out the order
 * of events. A rectangle without a size is 100 wide, so a button in the middle reaches from 590 to
 * 690.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

struct Witness : Component, PointerListener {
  void PointerEntered(const PointerEvent&) override { heard += "enter "; }
  void PointerExited(const PointerEvent&) override { heard += "exit "; }
  void PointerDown(const PointerEvent&) override { heard += "down "; }
  void PointerUp(const PointerEvent&) override { heard += "up "; }
  void PointerClicked(const PointerEvent&) override { heard += "click "; }
  std::string Take() { return std::exchange(heard, ""); }

  std::string heard;
};

struct Carried final : Witness, DragListener {
  void DragBegan(const PointerEvent&) override { heard += "begin "; }
  // The event's over is read without a check, so a drag in these tests has to end on an object.
  void DragEnded(const PointerEvent& event) override { heard += "drop:" + event.over->Name() + " "; }
};

struct LeftHalfOnly final : Component, PressFilter {
  bool TakesPress(Vec2 point) const override { return point.x < 640; }
};

using PointerTest = InterfaceTest;

TEST_F(PointerTest, APressEndsOnTheControlWhereItBegan) {
  const auto button = Add("{Rectangle: {}, Image: {}, Button: {}, children: [{Text: {text: Fire}}]}");
  const auto witness = button->Add<Witness>();
  int clicks = 0;
  button->Get<Button>()->clicked.Add([&] { ++clicks; });

  Down(middle);
  Move(middle + 40.f);
  EXPECT_TRUE(Interface::IsOverInterface(0));
  Up(middle + 40.f);
  EXPECT_EQ(witness->Take(), "enter down up click exit ");
  EXPECT_EQ(Interface::Selected(), button);

  Down(middle);
  Move({10, 10});
  EXPECT_FALSE(Interface::IsOverInterface(0));
  Up({10, 10});
  // Leaving the button brings the exit at once, yet the up still goes to it because the press
  // began there. With the pointer elsewhere no click follows.
  EXPECT_EQ(witness->Take(), "enter down exit up ");

  button->Get<Button>()->interactable = false;
  Tap(middle);
  // The listener hears the click even when the button is not interactable; only the button's own
  // clicked stays silent, so the count is still 1.
  EXPECT_EQ(witness->Take(), "enter down up click exit ");
  EXPECT_EQ(clicks, 1);

  Down(middle);
  Hide(button);
  Up(middle);
  EXPECT_EQ(witness->Take(), "enter down exit up ");
  EXPECT_FALSE(button->Get<Button>()->IsPressed());
}

TEST_F(PointerTest, WhatCoversAControl) {
  const auto button = Add("{Rectangle: {}, Button: {}}");
  // A transparent image covers the button if it takes presses, whereas a control does not if it is
  // faded out, flat, off the canvas or on a lower canvas. The masked one would reach from -250 to
  // 650 around the middle but counts only from 150 to 250. A group that takes no presses also bars
  // the groups below it, unless one is independent.
  const std::pair<const char*, bool> covers[] = {
      {"{Image: {takesPresses: true, color: [0, 0, 0, 0]}}", true},
      {"{Image: {}}", false},
      {"{Image: {enabled: false}, Button: {}}", false},
      {"{Image: {}, Slider: {}}", false},
      {"{Button: {}, CanvasGroup: {alpha: 0}}", false},
      {"{Button: {}, scale: [1, 0, 1]}", false},
      {"{Button: {}, position: [-2800, 0]}", false},
      {"{CanvasGroup: {takesPresses: false}, children: [{Button: {}, CanvasGroup: {}}]}", false},
      {"{CanvasGroup: {takesPresses: false}, children: [{Button: {}, CanvasGroup: {independent: true}}]}",
       true},
      {"{position: [200, 0], Rectangle: {}, Mask: {}, children: [{Rectangle: {size: 900}, Button: {}}]}",
       false},
      {"{Canvas: {order: -1}, children: [{Button: {}}]}", false},
  };
  for (const auto& [yaml, covered] : covers) {
    const auto cover = Add(yaml);
    EXPECT_EQ(Interface::IsPressable(*button), !covered) << yaml;
    Hide(cover);
  }
  const auto filter = Add("Image: {takesPresses: true}");
  filter->Add<LeftHalfOnly>();
  EXPECT_EQ(Interface::HitAt(middle - 5.f), filter);
  EXPECT_EQ(Interface::HitAt(middle + 5.f), button);
}

TEST_F(PointerTest, AKeyIsAFurtherFingerOnTheControlThatCanBeReached) {
  const auto fire = Add("{position: [300, 0], Rectangle: {}, Button: {key: Space}}")->Add<Witness>();
  const auto dialog = Add(
      "{CanvasGroup: {}, Image: {takesPresses: true}, children: [{Rectangle: {}, Button: {key: Space}}]}");
  const auto confirm = dialog->Child(0)->Add<Witness>();
  // Both changes arrive before a frame is run, and the press must still be heard in full.
  Input::KeyChanged("Space", true);
  Input::KeyChanged("Space", false);
  RunFrames(3);
  EXPECT_EQ(confirm->Take(), "enter down up click exit ");

  dialog->Get<CanvasGroup>()->takesPresses = false;
  Input::KeyChanged("Space", true);
  RunFrames();
  Down({50, 50}, Input::kMouseFinger);
  Move({90, 50}, Input::kMouseFinger);
  ASSERT_EQ(Input::Touches().size(), 2u);
  // The key's touch sits at the middle of the button that it presses, 640 + 300 = 940.
  EXPECT_POINT(Input::Touches()[0].position, 940, 360);
  EXPECT_TRUE(Interface::IsOverInterface(Input::Touches()[0].finger));
  EXPECT_FALSE(Interface::IsOverInterface(Input::kMouseFinger));
  // This is the first look at what this button heard, so it also shows that the first press did
  // not get through the dialog.
  EXPECT_EQ(fire->Take(), "enter down ");
  EXPECT_EQ(confirm->Take(), "");
}

TEST_F(PointerTest, ADragReportsWhereItWasDropped) {
  Add("{name: Slot, position: [300, 0], Rectangle: {}, Image: {takesPresses: true}}");
  const auto item = Add("{Rectangle: {}, Image: {}}")->Add<Carried>();
  Down(middle);
  Move({940, 360});
  Up({940, 360});
  EXPECT_EQ(item->Take(), "enter down exit begin up drop:Slot ");
}

TEST_F(PointerTest, AHandlerMayThrowOrDestroyEverything) {
  WriteResource("Scenes/Empty.yaml", "objects: []");
  const std::function<void(Object&)> blows[] = {[](Object& canvas) { canvas.Destroy(); },
                                                [](Object&) { Scenes::Load("Empty"); }};
  for (const auto& blow : blows) {
    canvas = Build("Canvas: {referenceSize: [1280, 720]}");
    const auto button = Add("{Rectangle: {}, Button: {}}");
    button->Get<Button>()->clicked.Add([&blow, this] {
      blow(*canvas);
      throw std::runtime_error("expected");
    });
    // A second finger holds the button while the first one taps it, so its move and release arrive
    // after the handler has destroyed the button.
    Down(middle, 1);
    Tap(middle);
    Move(middle + 30.f, 1);
    Up(middle, 1);
    RunFrames();
    EXPECT_FALSE(button);
    EXPECT_FALSE(Interface::Selected());
  }
  expectedErrors = 2;
}

TEST_F(PointerTest, SlidersAndTogglesFollowTheFinger) {
  const auto slider = Add(R"(
Rectangle: {size: [400, 40]}
Image: {}
Slider: {interactable: true, fill: ., handle: Knob, value: 0.5}
children: [{name: Knob, Rectangle: {size: 40}}]
)")
                          ->Get<Slider>();
  // The slider spans 440 to 840, so (540 - 440) / 400 = 0.25. The release at 1200 lies beyond the
  // end and is clamped to 1.
  Down({540, 360});
  EXPECT_FLOAT_EQ(slider->fill->fill, 0.25);
  Up({1200, 100});
  EXPECT_EQ(slider->Value(), 1);
  EXPECT_POINT(CenterOf(slider->handle), 840, 360);

  const auto toggle = Add("{Toggle: {onMark: Tick}, children: [{name: Tick}]}")->Get<Toggle>();
  std::vector<bool> changes;
  toggle->changed.Add([&](bool on) { changes.push_back(on); });
  EXPECT_FALSE(toggle->Owner().Child(0)->IsActive());
  Tap(middle);
  // Setting the value that it already has must not be reported, so changes keeps a single entry.
  toggle->SetOn(true);
  EXPECT_EQ(changes, std::vector{true});
  EXPECT_TRUE(toggle->Owner().Child(0)->IsActive());
}

TEST_F(PointerTest, WidgetsAreWhatThePlayerSees) {
  Add("{name: Buy, Rectangle: {}, Button: {}, children: [{name: Price, Text: {text: "
      "'<color=#00FF00>25</color>'}}]}");
  Add("{CanvasGroup: {alpha: 0}, children: [{Text: {text: Faded}}]}");
  Add("{position: [-2800, 0], Text: {text: Parked}}");
  Add("{name: Note, position: [300, 0], Text: {text: Hello}}");
  std::string seen;
  for (const auto& widget : Interface::Widgets()) {
    seen += widget.object->Name() + "=" + widget.text + (widget.pressable ? "! " : " ");
  }
  // The button borrows its child's text without the tag, and the child counts as pressable through
  // the button. What is faded out or off the canvas is not listed.
  EXPECT_EQ(seen, "Buy=25! Price=25! Note=Hello ");
}

class ScrollingTest : public InterfaceTest {
 protected:
  ScrollingTest() {
    list->Open(250, [this](Object& row, int index, bool fresh) {
      row.SetName(std::to_string(index));
      // Rows are reused for other indices, so the handler is added only to a fresh row and reads
      // the name at the time of the click. Added on each call, it would report one click several
      // times.
      if (fresh) row.Get<Button>()->clicked.Add([this, &row] { clicked += row.Name(); });
    });
  }

  Ref<RecyclingList> list = Add(R"(
Rectangle: {size: [300, 400]}
Mask: {}
RecyclingList: {content: Content, row: Row, spacing: 20}
children:
  - {name: Content, Rectangle: {anchor: FillTop}}
  - {name: Row, active: false, Rectangle: {size: [300, 80]}, Button: {}}
)")
                                ->Get<RecyclingList>();
  std::string clicked;
};

TEST_F(ScrollingTest, ADragTakesOverFromAButtonAndCoastsOn) {
  // Rows repeat every 80 + 20 = 100 below the top at 560, so 420 is 140 down and falls in row 1. A
  // slip of 3 and 4 is still a click.
  Down({640, 420});
  Up({643, 424});
  EXPECT_EQ(clicked, "1");

  Down({640, 220});
  for (int step = 1; step <= 5; ++step) Move({640, 220 + step * 30});
  EXPECT_NEAR(list->Scrolled(), 150, 0.1);
  Up({640, 370});
  RunSeconds(4);
  EXPECT_EQ(clicked, "1");
  EXPECT_GT(list->Scrolled(), 400);
  // A view of 400 can show parts of five rows at most, so the bound holds only if rows are reused.
  EXPECT_LE(list->content->Owner().ChildCount(), 6);
}

TEST_F(ScrollingTest, ItKeepsWithinItsEnds) {
  Down(middle);
  Move(middle - 100.f);
  EXPECT_LT(list->Scrolled(), 0);
  Up(middle - 100.f);
  RunSeconds(1);
  EXPECT_NEAR(list->Scrolled(), 0, 0.01);

  Input::MouseMoved(middle);
  Input::WheelTurned(-1);
  RunSeconds(1);
  EXPECT_GT(list->Scrolled(), 100);

  list->ScrollTo(17);
  Tap({640, 550});
  // The last row cannot reach the top: the content is 250 * 80 + 249 * 20 = 24980 high, so the row
  // stops at 160 to 240, where the tap at 170 finds it.
  list->ScrollTo(249);
  Tap({640, 170});
  EXPECT_EQ(clicked, "17249");
}

}  // namespace
}  // namespace engine
