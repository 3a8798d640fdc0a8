/*
 * Packs faces into one texture, bakes their paint and light into it, and hands back meshes that
 * point at the result. Add only notes a chart for each face, so the faces must stay where they are
 * in memory. Paint then packs the charts and fills them, and Mapped comes last, as it needs the
 * corners and the height that packing settles.
 */
#include "forge/fields/baking/Page.h"

#include <algorithm>
#include <stdexcept>

namespace forge::fields {
namespace {

constexpr int kLargestChart = 1000, kTallestPage = 4096;
/// Texels from one sample of light to the next.
constexpr int kSoftStep = 5, kSunStep = 2;

/// Light sampled across a face on a coarse lattice, and smoothed.
class LightMap {
 public:
  // `last_` is the index of the last sample each way, rounded up: 12 texels at a step of 5 give 3,
  // so four samples. Charts have at least 2 texels, which keeps it at 1 or more and the division
  // below valid.
  LightMap(const Face& face, glm::ivec2 texels, int step,
           const std::function<Vec3(const Vertex&, int)>& sample)
      : last_((texels + step - 2) / step) {
    const int seed = face.chance * 1e6f;
    for (int i = 0; i < (last_.x + 1) * (last_.y + 1); ++i) {
      const Vec2 share = Vec2(i % (last_.x + 1), i / (last_.x + 1)) / Vec2(last_);
      values_.push_back(sample(face.Nearest(share * face.size), seed + i));
    }
    Smooth({1, 0});
    Smooth({0, 1});
  }

  Vec3 At(Vec2 share) const {
    const Vec2 place = glm::clamp(share, 0.f, 1.f) * Vec2(last_), within = glm::fract(place);
    const glm::ivec2 low(place);
    const auto row = [&](int y) { return Lerp(Value({low.x, y}), Value({low.x + 1, y}), within.x); };
    return Lerp(row(low.y), row(low.y + 1), within.y);
  }

 private:
  Vec3 Value(glm::ivec2 at) const {
    // Repeats the border samples, both for Smooth at the rim and for At, which asks for one sample
    // past the end when the share is 1.
    at = glm::clamp(at, glm::ivec2(0), last_);
    return values_[at.y * (last_.x + 1) + at.x];
  }

  void Smooth(glm::ivec2 step) {
    std::vector<Vec3> smooth;
    for (int i = 0; i < std::ssize(values_); ++i) {
      const glm::ivec2 at(i % (last_.x + 1), i / (last_.x + 1));
      // The weights add up to 1, so an evenly lit face keeps its brightness. Results go to a new
      // list because the next sample still needs the old values.
      smooth.push_back(Value(at) * 0.4f + (Value(at - step) + Value(at + step)) * 0.3f);
    }
    values_ = std::move(smooth);
  }

  glm::ivec2 last_;
  std::vector<Vec3> values_;
};

/// Unchanged up to the knee, and never above the limit.
Vec3 LevelledOff(Vec3 value, float knee, float limit) {
  const Vec3 excess = glm::max(value - knee, 0.f);
  // The curve leaves the knee at the same slope, so no band shows there. With a knee of 1 and a
  // limit of 1.9, a value of 1.9 becomes 1.45.
  return value - excess + excess / (1.f + excess / (limit - knee));
}

/// Paint is dulled a little, and lamps and sun together must not bleach it.
Vec3 Lit(Vec3 paint, Vec3 light) {
  constexpr float kDulling = 0.16f;
  return Lerp(paint, Vec3(glm::dot(paint, {0.3f, 0.55f, 0.15f})), kDulling) * LevelledOff(light, 1, 1.9f);
}

}  // namespace

void Page::Add(const Face& face, Vec2 density) {
  const int most = std::min(kLargestChart, width_ - 2 * padding_);
  // Rounds to the nearest and adds one, since texels sit on both ends of the face: 10 units at a
  // density of 1 take 11. The least of 2 keeps `texels - 1` from being zero when it divides.
  charts_.push_back({&face, glm::clamp(glm::ivec2(face.size * density + 1.5f), 2, most)});
}

void Page::Pack() {
  std::ranges::stable_sort(charts_, std::greater(), [](const Chart& chart) { return chart.texels.y; });
  glm::ivec2 pen(0);
  for (Chart& chart : charts_) {
    const glm::ivec2 room = chart.texels + 2 * padding_;
    // Charts come tallest first, so the first in a row sets its height and the next row starts
    // just below. In a page 1024 wide with a padding of 3, charts 600 and 500 wide need 606 and
    // 506, so the second starts a new row.
    if (pen.x + room.x > width_) pen = {0, height_};
    chart.corner = pen + padding_;
    pen.x += room.x;
    height_ = std::max(height_, pen.y + room.y);
  }
  if (height_ > kTallestPage) throw std::runtime_error("the faces do not fit their texture; build less");
}

engine::Picture Page::Paint(const Lighting& lighting, const Weather& weather) {
  Pack();
  engine::Picture picture(width_, height_);
  for (const Chart& chart : charts_) Paint(chart, lighting, weather, picture);
  return picture;
}

void Page::Paint(const Chart& chart, const Lighting& lighting, const Weather& weather,
                 engine::Picture& picture) const {
  const Face& face = *chart.face;
  const LightMap soft(face, chart.texels, kSoftStep,
                      [&](const Vertex& point, int seed) { return lighting.Soft(face, point, seed); });
  const LightMap sun(face, chart.texels, kSunStep,
                     [&](const Vertex& point, int seed) { return lighting.Sunlight(face, point, seed); });
  const Vec2 spans(chart.texels - 1);
  // The border repeats the nearest edge texel, because the share is clamped, and so filtering does
  // not pick up a neighbouring chart.
  for (int y = -padding_; y < chart.texels.y + padding_; ++y) {
    for (int x = -padding_; x < chart.texels.x + padding_; ++x) {
      const Vec2 share = glm::clamp(Vec2(x, y) / spans, 0.f, 1.f);
      const Vec3 point = face.PointAt(share * face.size);
      const Look look = face.LookAt(share * face.size, face.size / spans);
      Vec4 texel(Lit(look.color, soft.At(share) + sun.At(share)), 1);
      if (look.mirror > 0.01f)
        texel = Lerp(texel, lighting.Mirrored(point, glm::normalize(face.normal + look.ripple)), look.mirror);
      // Scales colour and alpha alike, which leaves the rest to the fog. The glow is added
      // afterwards and so is not dimmed by mist.
      if (face.finish->kind == Finish::kSolid) texel *= 1 - weather.MistAt(point);
      const Vec3 color = LevelledOff(Vec3(texel) + look.glow, 0.7f, 1.05f);
      // Undoes the premultiplying. Alpha is at least the brightest channel, so no stored colour
      // exceeds 1: 0.2 at an alpha of 0.5 is stored as 0.4.
      const float alpha = std::max({texel.a, color.r, color.g, color.b});
      picture.Set(chart.corner.x + x, chart.corner.y + y,
                  {color.r / alpha, color.g / alpha, color.b / alpha, alpha * look.cover});
    }
  }
}

Mesh Page::Mapped(const std::function<bool(const Face&)>& wanted) const {
  std::vector<Chart> charts;
  std::ranges::copy_if(charts_, std::back_inserter(charts), [&](const Chart& c) { return wanted(*c.face); });
  // Farthest first, so that blended lace is drawn from back to front; AddScenery reverses this
  // order for solids.
  std::ranges::stable_sort(charts, std::greater(),
                           [](const Chart& chart) { return glm::distance(chart.face->Center(), kEye); });
  Mesh mesh;
  for (const Chart& chart : charts) {
    const Face& face = *chart.face;
    const Mesh mapped = face.mesh.Changed([&](Vertex& vertex) {
      // Puts the face's edges on the centres of its outermost texels, matching the shares that
      // Paint used.
      const Vec2 texel = face.PlaceOf(vertex.position) / face.size * Vec2(chart.texels - 1);
      vertex.uv = (Vec2(chart.corner) + 0.5f + texel) / Vec2(width_, height_);
    });
    mesh.Append(mapped.Compacted());
  }
  return mesh;
}

}  // namespace forge::fields
