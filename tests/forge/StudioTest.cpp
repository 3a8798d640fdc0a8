/*
 * Photographs a small test model in a temporary resource folder and reads the pixels back. The
 * fixture links the shipped shaders and theme and writes the same half-transparent red model under
 * two names, with which the sheet test tells a full name from a beginning.
 */
#include "forge/studio/Studio.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/render/TestModel.h"
#include "forge/studio/Sheets.h"
#include "support/TemporaryFolder.h"

namespace forge {
namespace {

using namespace engine;

class StudioTest : public testing::Test {
 protected:
  StudioTest() {
    for (const char* shipped : {"Shaders", "Theme"}) {
      std::filesystem::create_symlink(ShippedResources() / shipped, resources / shipped);
    }
    TestModel model;
    model.json["materials"][0].update(
        R"({"alphaMode": "BLEND", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 0.5]}})"_json);
    for (const char* file : {"Models/Flag.glb", "Models/Flag2.glb"})
      WriteFile(resources / file, model.Pack());
  }

  TemporaryFolder resources;
};

TEST_F(StudioTest, FitsItsSubjectAndKeepsItsTransparency) {
  Studio studio(resources.Path(), {40, 20});
  const Ref<Object> flag = studio.AddModel("Models/Flag");
  const Picture icon = studio.Shoot(studio.Fit(*flag, 180, 0, 0.8f));
  // Fitting to 0.8 of the height of 20 gives 16 pixels, centred in 40 by 20: columns 12 to 27 and
  // rows 2 to 17. These are opposite corners, and the two pixels checked below lie just outside.
  for (const auto& [x, y] : {std::pair(12, 2), {27, 17}}) {
    EXPECT_GT(icon.At(x, y).r, 0.97f);
    EXPECT_NEAR(icon.At(x, y).a, 0.5f, 0.02f);
  }
  EXPECT_EQ(icon.At(11, 2).a, 0);
  EXPECT_EQ(icon.At(27, 18).a, 0);

  studio.Freeze(*flag, "Models/Flag", "Wave", 0.75f);
  EXPECT_NEAR(flag->Search("Tip")->Position().y, 1, 1e-3f);
  EXPECT_THROW(studio.Freeze(*flag, "Models/Flag", "Furl", 0), ContentError);
}

TEST_F(StudioTest, ASheetShowsTheModelNamedOrAllThatBeginSo) {
  // Each model gets a row 100 pixels high, so the height / 100 counts the models.
  const auto rows = [&](const std::string& subject) {
    return ModelSheet(
               {.resources = resources.Path(), .subjects = {subject}, .cell = {{100, 100}}, .columns = 4})
               .height /
           100;
  };
  // The exact name wins, although Flag2 begins with it too.
  EXPECT_EQ(rows("Models/Flag"), 1);
  EXPECT_EQ(rows("Models/F"), 2);
  EXPECT_THROW(rows("Models/Pole"), std::runtime_error);
}

}  // namespace
}  // namespace forge
