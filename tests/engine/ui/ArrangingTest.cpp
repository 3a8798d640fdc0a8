/*
 * Checks where rectangles, canvases, layouts and paragraphs put their contents. Objects come from
 * YAML through Add and lie on a canvas of 1280 by 720 units, with its middle at (640, 360) and y
 * pointing up. Rectangles are expected to follow a change at once, whereas the canvas and layout
 * tests run frames before they look.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Paragraph.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using ArrangingTest = InterfaceTest;

TEST_F(ArrangingTest, ARectangleFollowsItsAnchorAtOnceEvenWhileInactive) {
  const auto box = Add(R"(
active: false
Rectangle: {size: [400, 200]}
children:
  - {name: Corner, position: [-10, -20], Rectangle: {anchor: TopRight, size: 50}}
  - {name: Inner, Rectangle: {anchor: Fill, margin: [10, 20, 30, 40]}, children: [{name: Dot, Rectangle: {anchor: Left}}]}
)");
  const auto corner = box->Find("Corner");
  EXPECT_POINT(corner->LocalPosition(), 190, 80);
  EXPECT_POINT(corner->Clone(box)->LocalPosition(), 190, 80);

  box->Get<Rectangle>()->SetSize({600, 300});
  EXPECT_POINT(corner->LocalPosition(), 290, 130);
  EXPECT_POINT(box->Get<Rectangle>("Inner")->Size(), 560, 240);
  // Margins go left, top, right, bottom. The box spans 340 to 940 by 210 to 510, so Inner starts
  // at x 350 and its middle height is (250 + 490) / 2 = 370.
  EXPECT_POINT(box->Find("Inner/Dot")->Position(), 350, 370);

  // Keep::LocalPose keeps the offset [-10, -20], now from the canvas's corner (1280, 720). The
  // plain SetParent keeps the place instead and works the offset out anew: 1270 - 940 = 330.
  corner->SetParent(canvas, Keep::LocalPose);
  EXPECT_POINT(corner->Position(), 1270, 700);
  corner->SetParent(box);
  EXPECT_POINT(corner->Position(), 1270, 700);
  EXPECT_POINT(corner->Get<Rectangle>()->Offset(), 330, 190);
}

TEST_F(ArrangingTest, TheCanvasGrowsAlongTheAxisWhereTheScreenIsLonger) {
  const auto image = Add("{children: [{name: Bare, Image: {}}]}")->Get<Rectangle>("Bare");
  Screen::SetResolution({1680, 720});
  RunFrames();
  EXPECT_POINT(image->Size(), 1680, 720);
  Screen::SetResolution({640, 480});
  RunFrames();
  // The smaller ratio, 640 / 1280 = 0.5, sets the scale, so 480 pixels of height become 960 units.
  EXPECT_POINT(image->Size(), 1280, 960);
  EXPECT_POINT(image->ScreenArea().min, 0, 0);
  EXPECT_POINT(image->ScreenArea().max, 640, 480);
}

TEST_F(ArrangingTest, LayoutsPlaceTheActiveChildren) {
  const struct {
    std::string layout;
    Vec2 first, last, size;
  } cases[] = {
      {"{kind: Row, spacing: 10}", {-50, 0}, {50, 0}, {300, 200}},
      {"{kind: Row, align: BottomLeft, padding: 5}", {-125, -85}, {-45, -85}, {300, 200}},
      {"{kind: Column, spacing: 10, padding: [0, 4, 0, 6], fitContent: true}", {0, 31}, {0, -29}, {300, 90}},
      {"{kind: Grid, cell: [140, 50], spacing: 10, align: TopLeft}", {-80, 75}, {-80, 15}, {300, 200}},
      {"{kind: Grid, cell: 50, columns: 1, fitContent: true}", {0, 50}, {0, -50}, {300, 150}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.layout);
    const auto box =
        Add("{Rectangle: {size: [300, 200]}, children: [{Rectangle: {size: [40, 20]}}], Layout: " +
            expected.layout + "}");
    // Index 2 is hidden, so index 3 takes the third place without a gap. In the first case the row
    // is 3 * 40 + 2 * 10 = 140 wide and its first child sits at -70 + 20 = -50.
    for (int i = 0; i < 3; ++i) Show(box->Child(0)->Clone(box), i != 1);
    RunFrames();
    EXPECT_POINT(box->Child(0)->LocalPosition(), expected.first.x, expected.first.y);
    EXPECT_POINT(box->Child(3)->LocalPosition(), expected.last.x, expected.last.y);
    EXPECT_POINT(box->Get<Rectangle>()->Size(), expected.size.x, expected.size.y);
  }
}

TEST_F(ArrangingTest, AFittedRowIsAsWideAsItsWords) {
  const auto row =
      Add("{Rectangle: {}, Layout: {fitContent: true, fitTexts: true, padding: 8}, children: [{Text: {}}]}");
  for (const char* words : {"A long line of words", "7"}) {
    const auto text = row->GetBelow<Text>();
    text->text = words;
    RunFrames();
    EXPECT_NEAR(row->Get<Rectangle>()->Size().x, text->PreferredSize().x + 16, 0.01);
    EXPECT_POINT(text->Area().ScreenArea().Center(), 640, 360);
  }
}

TEST_F(ArrangingTest, TextWrapsAtBlanksAndShrinksIntoItsRoom) {
  Paragraph::Request request{.text = "hold the", .font = Resources::Require<Font>("Fonts/Body"), .size = 40};
  // The room will be just this wide, so the blank after the second word must not count, or the
  // first line would break too early.
  const float width = Paragraph(request).Size().x;
  request.text = "hold the <color=#ff0000>fort</color>\n\n∞";
  request.wrap = true;
  request.room = {width, 60};
  const Paragraph wrapped(request);
  ASSERT_EQ(wrapped.Lines().size(), 4u);
  EXPECT_FLOAT_EQ(wrapped.Lines()[0].width, width);
  EXPECT_EQ(wrapped.Letters()[wrapped.Lines()[1].begin].color, (Color{1, 0, 0, 1}));
  EXPECT_NE(wrapped.Letters().back().font, request.font);
  EXPECT_NE(wrapped.Letters().back().glyph, 0u);

  request.shrink = true;
  for (const bool wrap : {true, false}) {
    request.wrap = wrap;
    const Paragraph shrunk(request);
    // Size is measured before shrinking, so only its product with Scale has to fit.
    EXPECT_LE(shrunk.Size().x * shrunk.Scale(), width + 0.1f);
    EXPECT_LE(shrunk.Size().y * shrunk.Scale(), 60.1f);
    EXPECT_GT(shrunk.Scale(), 0.3f);
  }
}

TEST_F(ArrangingTest, WhatIsNoColourTagStaysText) {
  const auto text = Add("Text: {wrap: true}")->Get<Text>();
  // A closing tag without an opening one, too few digits, a missing bracket and broken UTF-8 must
  // all come through unchanged.
  for (const char* words : {"1 < 2 </color>", "<color=#12>x", "<color=#123456", "cut \xe2\x88", "\xff\x80"}) {
    text->text = words;
    EXPECT_EQ(text->PlainText(), words);
    EXPECT_GT(text->PreferredSize().x, 0);
  }
}

}  // namespace
}  // namespace engine
