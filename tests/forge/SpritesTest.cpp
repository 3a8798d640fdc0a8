/*
 * Writes small SVG documents into a temporary content folder, lets AddSpriteJobs plan them and
 * bakes the job to check its outputs. JobFor writes to the same Dot.svg each time, so one test can
 * run through several documents.
 */
#include "forge/sprites/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Picture.h"
#include "support/TemporaryFolder.h"

namespace forge {
namespace {

class SpritesTest : public testing::Test {
 protected:
  Job JobFor(const std::string& attributes, const std::string& body) {
    engine::WriteFile(folder / "content/Art/Dot.svg",
                      "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>");
    Plan plan{folder / "", folder / "resources"};
    AddSpriteJobs(plan);
    return plan.jobs.at(0);
  }

  TemporaryFolder folder;
};

TEST_F(SpritesTest, BakesThePictureItsBorderAndItsIncludes) {
  const auto shared = folder / "content/shared.svgi";
  // The file includes itself, so the bake shows that inclusion comes to an end, and the list of
  // inputs must name it once.
  engine::WriteFile(shared,
                    "<rect width='4' height='4' fill='#f00' opacity='.5'/><!-- include shared.svgi -->");
  const Job job = JobFor("width='16' height='8' data-border=\"1 2 3 4\"", "<!-- include shared.svgi -->");
  EXPECT_EQ(std::count(job.inputs.begin(), job.inputs.end(), shared), 1);

  const Outputs outputs = job.bake();
  EXPECT_EQ(outputs.at("Art/Dot.json"), "{\"border\": [1, 2, 3, 4]}\n");
  const auto picture = engine::Picture::Decode(outputs.at("Art/Dot.png"));
  ASSERT_EQ(picture.width, 16);
  EXPECT_EQ(picture.At(1, 1), engine::Color::FromBytes(255, 0, 0, 128));
  // The rectangle does not reach this corner: it is fully transparent, yet carries the rectangle's
  // red.
  EXPECT_EQ(picture.At(15, 7), engine::Color::FromBytes(255, 0, 0, 0));
}

TEST_F(SpritesTest, AFaultyDocumentFailsItsOwnJob) {
  const std::pair<std::string, std::string> faults[] = {
      {"width='4' height='4'", "<rect"},
      {"", ""},
      {"width='4' height='4' data-border=\"1 2\"", ""},
      {"width='4' height='4'", "<!-- include gone.svgi -->"}};
  for (const auto& [attributes, body] : faults) {
    // Planning has to succeed even for a faulty document; the error belongs to bake, so that other
    // jobs are not stopped.
    const Job job = JobFor(attributes, body);
    EXPECT_THROW(job.bake(), std::runtime_error) << attributes << body;
  }
}

}  // namespace
}  // namespace forge
