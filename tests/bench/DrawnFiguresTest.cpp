#include <gmock/gmock.h>

#include "bench/Samples.h"

namespace bench {
namespace {

FieldSamples Field(std::initializer_list<double> frames, double triangles, double drawCalls) {
  FieldSamples field;
  for (const double frame : frames) {
    field.frames.Add(frame);
    field.triangles.Add(triangles);
    field.drawCalls.Add(drawCalls);
  }
  return field;
}

TEST(DrawnFigures, TheDearestBattlefieldGivesItsOwnFrameAndTheOthersOnlyTheHighestCounts) {
  // The fast one has the most triangles, another the most draw calls; the slowest, by its median and not by
  // its worst frame, has neither.
  const std::map<int, FieldSamples> fields = {{41, Field({9, 10, 11}, 29'000, 90)},
                                              {45, Field({12, 13, 40}, 24'000, 125)},
                                              {49, Field({14, 15, 16}, 21'000, 100)}};
  EXPECT_THAT(
      DrawnFigures(fields),
      testing::ElementsAre(testing::Pair("draw_calls", 100), testing::Pair("frame_ms_30", 15),
                           testing::Pair("most_draw_calls", 125), testing::Pair("most_triangles", 29'000),
                           testing::Pair("triangles", 21'000)));
}

}  // namespace
}  // namespace bench
