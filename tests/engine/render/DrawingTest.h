#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TestModel.h"
#include "support/EngineTest.h"

/// A blue picture of 1280 by 720 from a camera at z = -3.6, where one unit at z = 0 is 100 pixels.
class DrawingTest : public EngineTest {
 protected:
  static constexpr engine::Color kRed{1, 0, 0, 1};
  static constexpr engine::Color kGreen{0, 1, 0, 1};
  static constexpr engine::Color kBlue{0, 0, 1, 1};
  static constexpr engine::Color kWhite{};

  DrawingTest() { WriteResource("Test/Flag.glb", TestModel().Pack()); }

  engine::Graphics::Statistics Draw() {
    picture = application.TakePicture();
    return engine::Graphics::LastFrame();
  }

  /// Whether the last picture has this colour at this point of the plane z = 0.
  testing::AssertionResult Shows(engine::Vec2 point, engine::Color wanted) const {
    const engine::Color seen = At(point);
    const engine::Vec3 miss(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b);
    return testing::AssertionResult(glm::length(miss) < 0.06f) << seen.r << ' ' << seen.g << ' ' << seen.b;
  }
  engine::Color At(engine::Vec2 point) const { return picture.At(640 + point.x * 100, 360 - point.y * 100); }

  engine::Ref<engine::Camera> camera = Build(R"(
position: [0, 0, -3.6]
Camera: {fieldOfView: 90, nearPlane: 1, closeLayers: [9], background: "#0000ff"})")
                                           ->Get<engine::Camera>();
  engine::Picture picture;
};
