/*
 * Draws small scenes and checks single pixels of the picture, along with draw calls and glyph
 * sheets. The fixture lays a black image down first, so what a test adds is drawn over it and a
 * red of 0 means that nothing red or white shows at that point. Each probe takes a new picture and
 * so sees the latest change.
 */
#include <fmt/core.h>

#include "engine/core/PerRun.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

class PaintingTest : public InterfaceTest {
 protected:
  PaintingTest() { Add("Image: {color: '#000000'}"); }

  /// The red of the picture at this offset from its middle.
  float RedAt(Vec2 offset) {
    const Vec2 pixel = InWindow(middle + offset);
    return application.TakePicture().At(pixel.x, pixel.y).r;
  }
};

TEST_F(PaintingTest, ImagesAreFilledSlicedClippedAndFaded) {
  Picture frame(12, 12, Color::White());
  // The black square of 8 by 8 leaves a white edge 2 pixels thick. Sliced keeps that thickness,
  // from -50 to -48, whereas stretching 12 pixels to 100 would make the edge about 17 thick and
  // light up -45.
  for (int i = 0; i < 64; ++i) frame.Set(2 + i % 8, 2 + i / 8, Color::Black());
  WriteResource("Test/Frame.png", frame.EncodePng());
  WriteResource("Test/Frame.json", R"({"border": [4, 4, 4, 4]})");
  // The rectangle is 100 wide, so a fill of 0.25 ends at -25. Turning fills start at the top: 0.3
  // covers 108 degrees, which takes in (45, -5) at about 96 but not (30, -30) at 135.
  const struct {
    std::string yaml;
    Vec2 lit, dark;
    float red = 1;
  } cases[] = {
      {"Image: {fill: 0.25}", {-30, 0}, {-20, 0}},
      {"Image: {fill: 0.25, fillFrom: Top}", {0, 30}, {0, 20}},
      {"Image: {fill: 0.3, fillFrom: Clockwise}", {45, -5}, {30, -30}},
      {"Image: {fill: 0.2, fillFrom: Anticlockwise}", {-45, 45}, {20, 20}},
      {"Image: {sprite: Test/Frame, fit: Sliced}", {-49.5, 0}, {-45, 0}},
      {"Mask: {}, CanvasGroup: {alpha: 0.5}, children: [{Rectangle: {size: 400}, Image: {}}]",
       {45, 0},
       {55, 0},
       0.5},
  };
  for (const auto& expected : cases) {
    const auto shown = Add("{Rectangle: {}, " + expected.yaml + "}");
    EXPECT_NEAR(RedAt(expected.lit), expected.red, 0.02) << expected.yaml;
    EXPECT_NEAR(RedAt(expected.dark), 0, 0.02) << expected.yaml;
    // Left in place, it could still be lit where a later case expects darkness.
    Hide(shown);
  }
}

TEST_F(PaintingTest, AlikeSpritesShareADrawCallUnlessTheyMustBeLaidOverAnother) {
  WriteResource("Test/Red.png", Picture(2, 2, {1, 0, 0, 1}).EncodePng());
  WriteResource("Test/Green.png", Picture(2, 2, {0, 1, 0, 1}).EncodePng());
  const auto square = [&](std::string_view sprite, float x) {
    Add(fmt::format("{{position: [{}, 0], Rectangle: {{size: 100}}, Image: {{sprite: Test/{}}}}}", x,
                    sprite));
  };
  // Apart from each other, two greens that half cover a red each.
  for (const float x : {-200.f, 200.f}) {
    square("Red", x);
    square("Green", x + 50);
  }
  const auto colourAt = [&](float x) {
    const Vec2 pixel = InWindow(middle + Vec2(x, 0));
    return application.TakePicture().At(pixel.x, pixel.y);
  };
  EXPECT_EQ(colourAt(-225), Color(1, 0, 0, 1));
  EXPECT_EQ(colourAt(-175), Color(0, 1, 0, 1));
  EXPECT_EQ(colourAt(175), Color(1, 0, 0, 1));
  EXPECT_EQ(colourAt(225), Color(0, 1, 0, 1));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3) << "the black background, both reds, both greens";

  // A red laid over the right green comes after it.
  square("Red", 300);
  // Joined to the earlier reds it would be painted before the green that it overlaps from 250 to
  // 300, so it needs a fourth call.
  EXPECT_EQ(colourAt(275), Color(1, 0, 0, 1));
  EXPECT_EQ(colourAt(225), Color(0, 1, 0, 1));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 4);
}

TEST_F(PaintingTest, ParticlesAreDrawnAmongTheirSiblingsWhicheverWayTheyFace) {
  WriteResource("Test/White.png", Picture(2, 2, Color::White()).EncodePng());
  Add("{rotation: [-90, 0, 0], ParticleSystem: {playWhenEnabled: true, burst: 1, size: 200, texture: "
      "Test/White}}");
  Add("{Rectangle: {size: 40}, Image: {color: '#000000'}}");
  RunFrames(2);
  // The particle, 200 wide, covers the background, and the later sibling covers only its middle
  // 40.
  EXPECT_EQ(RedAt({0, 0}), 0);
  EXPECT_EQ(RedAt({60, 60}), 1);
}

TEST_F(PaintingTest, APressedButtonOnlyLooksDarkerAndSmaller) {
  const auto button = Add("{Rectangle: {size: 200}, Button: {}, children: [{Image: {}}]}");
  Down(middle);
  EXPECT_NEAR(RedAt({0, 0}), 0.75, 0.02);
  // The image reaches 100 when at rest, so black at 98 shows that it is drawn smaller, though the
  // scale of the object stays 1.
  EXPECT_EQ(RedAt({98, 0}), 0);
  EXPECT_EQ(button->LocalScale(), Vec3(1));
  Up(middle);
  EXPECT_EQ(RedAt({98, 0}), 1);
}

TEST_F(PaintingTest, TextIsOutlinedAndItsAnimationKeepsToOneSheet) {
  const auto label = Add(
      "Text: {text: I, font: Fonts/Bold, size: 100, color: '#0000ff', outline: 20, outlineColor: '#ff0000'}");
  EXPECT_EQ(RedAt({0, 0}), 0);
  EXPECT_EQ(RedAt({20, 0}), 1);
  EXPECT_EQ(RedAt({0, 48}), 1);
  EXPECT_EQ(RedAt({0, -48}), 1);

  label->Get<Text>()->text = "WAVE";
  for (int step = 0; step < 40; ++step) {
    // The scale passes through 40 values from 0 to 0.975; glyphs stored anew for each could spill
    // onto further sheets.
    label->SetLocalScale(step / 40.f);
    application.TakePicture();
  }
  EXPECT_EQ(PerRun<GlyphAtlas>().SheetCount(), 1);

  // A sheet lives no longer than the run, so once drawn its pixels are kept only by the graphics library.
  const Asset<Font> bold = Resources::Require<Font>("Fonts/Bold");
  const Texture* sheet = PerRun<GlyphAtlas>().Find(bold, bold->GlyphOf(U'W').index, {100}).sheet;
  ASSERT_NE(sheet, nullptr);
  // Four bytes a pixel is exactly one copy; a second one kept in memory would raise the count.
  EXPECT_EQ(sheet->Bytes(), static_cast<size_t>(sheet->Size().x * sheet->Size().y * 4));
}

}  // namespace
}  // namespace engine
