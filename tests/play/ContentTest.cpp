#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateLoads) {
  Boot();
  const std::filesystem::path root = engine::ShippedResources();
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
    if (entry.path().extension() != ".yaml") continue;
    ++count;
    EXPECT_NO_THROW(engine::Resources::Require<engine::Template>(
        entry.path().lexically_relative(root).replace_extension()));
  }
  EXPECT_GT(count, 0);
}

}  // namespace
