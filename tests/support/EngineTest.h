#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "support/ResourceMirror.h"
#include "support/TemporaryFolder.h"

/// A running engine with an empty scene and no window. Its resource tree is the shipped one plus whatever the
/// test writes. An error that escapes a callback fails the test, unless it is counted in `expectedErrors`.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(engine::SoundOutput sound = engine::SoundOutput::Silent)
      : application({.resources = MirrorShippedResources(folder / "resources", {"Scenes", "Shaders"}),
                     .dataDirectory = folder / "data",
                     .sound = sound}) {}
  ~EngineTest() override { EXPECT_EQ(engine::Errors::Count(), expectedErrors) << engine::Errors::Last(); }

  /// Adds a file to the resource tree. Its name begins with "Test/", "Scenes/" or "Shaders/".
  void WriteResource(const std::string& file, std::string_view bytes) {
    engine::WriteFile(folder / "resources" / file, bytes);
  }

  /// A live object made from a template's text.
  engine::Ref<engine::Object> Build(std::string_view yaml, const engine::Ref<engine::Object>& parent = {}) {
    const std::string path = "Test/Built" + std::to_string(++built_);
    WriteResource(path + ".yaml", yaml);
    return engine::Template::Instantiate(path, parent);
  }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) application.RunFrame();
  }
  void RunSeconds(float seconds) { RunFrames(std::lround(seconds / engine::Application::kFrameSeconds)); }

  TemporaryFolder folder;
  engine::Application application;
  int expectedErrors = 0;

 private:
  int built_ = 0;
};
