/*
 * Builds an object for each style in the theme, failing where one throws, then shows the pages of
 * the gallery prefab and draws a picture.
 */
#include "engine/scene/Yaml.h"
#include "support/InterfaceTest.h"

namespace engine {
namespace {

using ThemeTest = InterfaceTest;

TEST_F(ThemeTest, EveryStyleAndTheGalleryCanBeBuiltAndDrawn) {
  for (const auto& [name, style] : Yaml::FromResource("Theme/theme")->Find("styles")->Pairs()) {
    EXPECT_NO_THROW(Add("style: " + name)) << name;
  }
  for (const auto& page : Template::Instantiate("Prefabs/ThemeGallery")->Children()) Show(page);
  RunFrames();
  application.TakePicture();
}

}  // namespace
}  // namespace engine
