#include <gmock/gmock.h>

#include "engine/render/JoinedParts.h"

namespace engine {
namespace {

/// A body of three pieces, each one triangle: a trunk, a head and an arm.
std::shared_ptr<const Mesh> Body() {
  std::vector<Mesh::Level> levels(1);
  for (int piece = 0; piece < 3; ++piece) {
    Mesh::Part& part = levels[0].parts.emplace_back();
    part.vertices.resize(3);
    part.indices = {0, 1, 2};
  }
  return std::make_shared<const Mesh>(std::move(levels), std::vector<Material>(1));
}

class JoinedPartsTest : public testing::Test {
 protected:
  /// The body's pieces with these numbers, in this order.
  /// At this many seconds.
  const Mesh::Part& Join(std::initializer_list<int> numbers, float now = 0) {
    std::vector<JoinedParts::Piece> pieces;
    for (const int number : numbers) pieces.push_back({&body->LevelFor(1).parts.at(number), &body});
    return joined.Of(pieces, now);
  }

  Asset<Mesh> body = Body();
  JoinedParts joined;
};

TEST_F(JoinedPartsTest, KeepsWhatIsDrawnAndDropsWhatHasNotBeenForLong) {
  const Mesh::Part& whole = Join({0, 1, 2});
  EXPECT_EQ(whole.indices, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  const Mesh::Part& headless = Join({0, 2});
  // The whole body is drawn in every frame; the headless one only now and then.
  constexpr float kFrame = 1 / 60.f, kLong = JoinedParts::kKeptUnusedSeconds;
  float now = 0;
  for (; now < kLong; now += kFrame) EXPECT_EQ(&Join({0, 1, 2}, now), &whole);
  EXPECT_EQ(&Join({0, 2}, now), &headless);
  for (const float later = now + kLong + 1; now < later; now += kFrame) Join({0, 1, 2}, now);
  EXPECT_EQ(joined.Count(), 2U);
  Join({0, 1}, now);
  EXPECT_EQ(joined.Count(), 2U);
  EXPECT_EQ(&Join({0, 1, 2}, now), &whole);

  // So are the joins of a mesh that is gone, whose parts' addresses a new one may take.
  body = Body();
  Join({1, 2}, now);
  EXPECT_EQ(joined.Count(), 1U);
}

}  // namespace
}  // namespace engine
