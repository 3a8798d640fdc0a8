/*
 * Queues raw finger, mouse and key events and checks what the following frames report, with y
 * counted upward in picture pixels although events count it downward.
 */
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSeenOneStepAtATime) {
  // Both taps are queued before any frame runs, so the four frames below must show 100 pressed,
  // 100 lifted, 200 pressed, 200 lifted. The repeated key-down adds no second press.
  for (const float x : {100, 200}) {
    Input::FingerDown(3, {x, 20});
    Input::FingerUp(3, {x, 20});
    Input::KeyChanged("R", true);
    Input::KeyChanged("R", true);
    Input::KeyChanged("R", false);
  }
  for (const float x : {100, 200}) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      RunFrames();
      ASSERT_EQ(Input::Touches().size(), 1u);
      EXPECT_EQ(Input::Touches()[0].phase, phase);
      EXPECT_POINT(Input::Touches()[0].position, x, 700);
      EXPECT_EQ(Input::WasKeyPressed("R"), phase == TouchPhase::Began);
    }
  }
  RunFrames();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::IsKeyHeld("R"));
}

TEST_F(InputTest, AFingerIsMeasuredInThePicturesPixelsAndLiftsWithTheFocus) {
  Input::FingerDown(Input::kMouseFinger, {400, 400});
  Input::KeyChanged("Space", true);
  RunFrames();
  // Halving the picture shifts the resting finger from (400, 320) to (200, 160), yet it must not
  // count as moved.
  Screen::SetResolution({640, 360});
  RunFrames();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Stationary);

  Input::MouseMoved({410, 400});
  Input::MouseMoved({420, 380});
  RunFrames();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Moved);
  // 420 / 2 = 210 and (720 - 380) / 2 = 170. Both mouse moves merge into one delta.
  EXPECT_POINT(Input::Touches()[0].position, 210, 170);
  EXPECT_POINT(Input::Touches()[0].delta, 10, 10);
  EXPECT_POINT(Input::MouseDelta(), 10, 10);

  Input::ReleaseAll();
  RunFrames();
  EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::IsKeyHeld("Space"));
}

}  // namespace
}  // namespace engine
