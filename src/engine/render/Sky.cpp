/*
 * Builds a unit dome of quads once, then moves a scaled copy of it round the eye at each call.
 */
#include "engine/render/Sky.h"

namespace engine {
namespace {

constexpr int kSectors = 36;

// Degrees above the horizon, from the zenith down; MakeDome joins each ring to the next.
struct Ring {
  float elevation;
  float alpha;
};
constexpr Ring kRings[] = {{90, 1}, {78, 1}, {64, 1}, {50, 1},      {38, 1},
                           {27, 1}, {17, 1}, {8, 1},  {3.5f, 0.7f}, {0, 0}};

QuadCorner Corner(const Ring& ring, int sector) {
  // Sector 18 of 36 has u = 0.5 and bearing 0, so the panorama's middle lies along +z.
  const Vec2 uv(static_cast<float>(sector) / kSectors, 1 - ring.elevation / 90);
  const float bearing = (uv.x - 0.5f) * 2 * kPi;
  const float elevation = glm::radians(ring.elevation);
  const Vec3 direction = Vec3(std::sin(bearing), 0, std::cos(bearing)) * std::cos(elevation);
  return {direction + kUp * std::sin(elevation), uv, Premultiplied(Color().WithAlpha(ring.alpha))};
}

std::vector<Quad> MakeDome() {
  std::vector<Quad> dome;
  for (size_t ring = 1; ring < std::size(kRings); ++ring) {
    const Ring &above = kRings[ring - 1], &below = kRings[ring];
    for (int i = 0; i < kSectors; ++i) {
      // Sector 36 is not wrapped to 0: it has the same direction but u = 1, which closes the seam.
      dome.push_back({Corner(above, i), Corner(above, i + 1), Corner(below, i + 1), Corner(below, i)});
    }
  }
  return dome;
}

}  // namespace

void SubmitSky(DrawList& list, const Texture& panorama, float radius) {
  static const std::vector<Quad> kDome = MakeDome();
  list.BeginQuads({.texture = &panorama, .fogged = false}, 0);
  // Copied, because the shared dome must stay unmoved.
  for (Quad quad : kDome) {
    for (QuadCorner& corner : quad) corner.position = list.Seen().eye + corner.position * radius;
    list.AddQuad(quad);
  }
}

}  // namespace engine
