/*
 * Bakes a plan with one counting job into a temporary folder and checks when the job runs again
 * and which outputs stay. Each call of Bake builds a new Baker, so what it remembers has to come
 * from the cache folder.
 */
#include "forge/frame/Baker.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "support/TemporaryFolder.h"

namespace forge {
namespace {

class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    engine::WriteFile(folder / "sources/recipe.txt", "one\ntwo");
    plan.Add({.name = "echo", .inputs = {"recipe.txt"}, .bake = [this] {
                ++runs;
                return Outputs{{"Out/echo.txt", engine::ReadFile(folder / "sources/recipe.txt")}};
              }});
  }

  int Bake() { return Baker(plan, {.cache = folder / "cache", .threads = 2}).Bake(); }
  std::filesystem::path Output() const { return plan.resources / "Out/echo.txt"; }

  // Declared before plan, whose paths are built from it.
  TemporaryFolder folder;
  Plan plan{folder / "sources", folder / "resources"};
  int runs = 0;
};

TEST_F(BakerTest, RunsAJobOnlyForInputsItHasNotSeen) {
  Bake();
  std::filesystem::remove(Output());
  Bake();
  // The second bake puts the removed file back without running the job.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(engine::ReadFile(Output()), "one\ntwo");

  engine::WriteFile(folder / "sources/recipe.txt", "three");
  Bake();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(engine::ReadFile(Output()), "three");
}

TEST_F(BakerTest, RemovesWhatNoJobMakesAndCountsFailures) {
  Bake();
  plan.jobs = {{.name = "broken", .bake = []() -> Outputs { throw std::runtime_error("bad recipe"); }}};
  // The throw is counted in the result and does not stop the clearing of old outputs.
  EXPECT_EQ(Bake(), 1);
  EXPECT_FALSE(std::filesystem::exists(Output()));
}

}  // namespace
}  // namespace forge
