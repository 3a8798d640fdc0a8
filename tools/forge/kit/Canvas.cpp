/*
 * Paints a square texture triangle by triangle and turns the result into pictures. Fill finds the
 * texels that a triangle covers or nearly touches, asks the brush for their colour and records how
 * far outside the triangle each one lay, so that a closer triangle can still take it over. The
 * finishing methods leave this state alone: they work on a copy from Spread, which fills the gaps,
 * and so can be called in any order once painting is done. Alpha holds the glow throughout, not
 * opacity.
 */
#include "forge/kit/Canvas.h"

#include <algorithm>

namespace forge::kit {
namespace {

/// Texels whose centres are this near a triangle are read when it is filtered.
constexpr float kFringe = 0.8f;

// Twice the signed area of the triangle between the two vectors; the sign tells which way it
// turns.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Starting every miss at `kFringe` makes it the limit for painting, and Spread can tell a painted
// texel by its smaller miss.
Canvas::Canvas(int size) : size_(size), colors_(size * size), misses_(size * size, kFringe) {}

void Canvas::Fill(const Mesh& mesh, int triangle, int samples, const Brush& brush) {
  const auto corner = [&](int i) { return mesh.Corner(triangle, i).uv * float(size_); };
  const Vec2 a = corner(0), b = corner(1), c = corner(2);
  // The sign is kept on purpose: dividing by it makes the shares positive inside the triangle
  // whichever way it winds.
  const float area = Cross(b - a, c - a);
  if (area == 0) return;
  const auto sharesAt = [&](Vec2 p) {
    return Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
  };
  // The triangle's height over each side. A corner's share times its height is the distance from
  // the opposite side in texels.
  const Vec3 heights = std::abs(area) / Vec3(glm::distance(b, c), glm::distance(c, a), glm::distance(a, b));
  const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)) + 0.5f - kFringe, 0.f);
  const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)) - 0.5f + kFringe, size_ - 1.f);

  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec3 inside = sharesAt(Vec2(x, y) + 0.5f) * heights;
      const float miss = std::max({-inside.x, -inside.y, -inside.z, 0.f});
      // Inside a triangle the miss is 0, so the first to paint a texel there keeps it. On the
      // fringe, the nearer triangle wins.
      if (miss >= misses_[y * size_ + x]) continue;
      Vec4 sum(0);
      for (int dab = 0; dab < samples * samples; ++dab) {
        const Vec2 within = (Vec2(dab % samples, dab / samples) + 0.5f) / float(samples);
        // A dab outside the triangle is pulled back to its border. The shares sum to 1 before
        // clamping, so one of them is positive and the division by their sum holds.
        const Vec3 shares = glm::max(sharesAt(Vec2(x, y) + within), 0.f);
        sum += brush(shares / (shares.x + shares.y + shares.z));
      }
      misses_[y * size_ + x] = miss;
      colors_[y * size_ + x] = sum / float(samples * samples);
    }
  }
}

std::vector<Vec4> Canvas::Spread() const {
  std::vector<Vec4> colors = colors_;
  std::vector<bool> known(colors.size());
  std::vector<int> queue;
  for (int i = 0; i < std::ssize(colors); ++i) {
    known[i] = misses_[i] < kFringe;
    if (known[i]) queue.push_back(i);
  }
  for (size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next], x = from % size_;
    // At the left and right borders the texel names itself, which is already known and gets
    // skipped; this keeps colours from wrapping into the next row. The check below handles top and
    // bottom.
    for (const int to :
         {x > 0 ? from - 1 : from, x + 1 < size_ ? from + 1 : from, from - size_, from + size_}) {
      if (to < 0 || to >= std::ssize(colors) || known[to]) continue;
      known[to] = true;
      colors[to] = colors[from];
      queue.push_back(to);
    }
  }
  return colors;
}

engine::Picture Canvas::Finish() const {
  const std::vector<Vec4> colors = Spread();
  // Draw asks at texel centres, so cutting off the fraction finds the same texel again: 3.5 / 4
  // times 4 gives 3. Alpha is set to 1 because it held the glow.
  return Draw(size_, size_, [&](Vec2 uv) {
    const glm::ivec2 texel = uv * float(size_);
    return Vec4(Vec3(colors[texel.y * size_ + texel.x]), 1);
  });
}

engine::Picture Canvas::FinishGlow(float leastShare) const {
  const auto glowing =
      std::count_if(colors_.begin(), colors_.end(), [](const Vec4& color) { return color.a > 0.5f; });
  // Counts what was painted, before the colours spread, so gaps do not add to the glow.
  if (glowing < leastShare * colors_.size()) return {};
  const std::vector<Vec4> colors = Spread();
  const int half = size_ / 2;
  return Draw(half, half, [&](Vec2 uv) {
    // The upper left of the four texels that make one here. Each is weighted by its glow before
    // they are averaged, so paint that does not glow adds no light.
    const glm::ivec2 first = glm::ivec2(uv * float(half)) * 2;
    Vec3 light(0);
    for (int i = 0; i < 4; ++i) {
      const Vec4& color = colors[(first.y + i / 2) * size_ + first.x + i % 2];
      light += Vec3(color) * Ramp(0.25f, 0.85f, color.a) / 4.f;
    }
    return Vec4(light, 1);
  });
}

engine::Picture Draw(int width, int height, const std::function<Vec4(Vec2)>& color) {
  engine::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec4 texel = color((Vec2(x, y) + 0.5f) / Vec2(width, height));
      picture.Set(x, y, {texel.r, texel.g, texel.b, texel.a});
    }
  }
  return picture;
}

}  // namespace forge::kit
