#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailBudget.h"
#include "engine/render/DrawList.h"
#include "engine/render/gpu/QuadBuffer.h"

namespace engine {

/// One camera's share of a frame.
class CameraPass {
 public:
  /// Gathers what the camera sees, and adds its quads to the buffer.
  CameraPass(const Camera& camera, Gpu& gpu, QuadBuffer& quads, DetailBudget& budget);

  /// Starts the decoding of every texture that it will need.
  void PrepareTextures() const;
  size_t Triangles() const;
  /// Once the buffer has been uploaded.
  void Draw() const;

 private:
  /// Things that share a part of the depth buffer.
  struct Range {
    DrawList list;
    float nearestDepth;
    float farthestDepth;
    bool close = false;
  };

  void Clear() const;
  void DrawItems(const Range& range, const std::vector<DrawList::Item>& items) const;
  void DrawPart(const Range& range, const DrawList::Item& item) const;
  void DrawQuads(const Range& range, const DrawList::Item& item) const;
  bool IsFogged(const Range& range) const { return atmosphere_ && !range.close; }
  void SetView(const Program& program, const Range& range, bool fogged, bool additive) const;
  void SetDaylight(const Program& program) const;
  void SetPointLights(const Program& program, const Bounds& bounds, Vec3 eye) const;

  const Camera& camera_;
  Gpu& gpu_;
  const QuadBuffer& quads_;
  Ref<Atmosphere> atmosphere_ = Atmosphere::Current();
  Range close_;
  Range world_;
  Range sky_;
};

}  // namespace engine
