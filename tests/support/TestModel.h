/*
 * Collects a glTF scene as JSON in `file_` and its raw floats in `buffer_`, then packs both into
 * one binary string. Each builder call stores its numbers through Accessor and refers to them by
 * the index it returns. The builders chain, and Bytes comes after them. Positions and turns are
 * mirrored in x on the way in.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Writes a small glTF binary by hand. Its arguments are in the engine's space.
class TestModel {
 public:
  /// Moves the node in a straight line.
  TestModel& Slide(const std::string& clip, const std::string& node, engine::Vec3 from, engine::Vec3 to,
                   float seconds, bool loop = false) {
    return Animate(clip, node, "translation", Points({from, to}), seconds, loop);
  }

  /// Turns the node about y.
  TestModel& Turn(const std::string& clip, const std::string& node, float fromDegrees, float toDegrees,
                  float seconds, bool loop = false) {
    std::vector<float> numbers;
    for (const float degrees : {fromDegrees, toDegrees}) {
      const engine::Quat turn = engine::AroundAxis(engine::kUp, degrees);
      // Mirroring x reverses a turn about y, so y changes sign and w stays, in step with Points.
      numbers.insert(numbers.end(), {0, -turn.y, 0, turn.w});
    }
    return Animate(clip, node, "rotation", Accessor(numbers, "VEC4", 4), seconds, loop);
  }

  /// A square of ground round the origin, `cells` by `cells`, as high as `height(x, z)`.
  template <class Height>
  TestModel& Terrain(float size, int cells, Height height) {
    std::vector<engine::Vec3> corners;
    for (int cell = 0; cell < cells * cells; ++cell) {
      for (const int corner : {0, 1, 2, 2, 1, 3}) {
        // Corners 0 to 3 count along x, then z; the cell's two triangles share 1 and 2. With size
        // 10 and 2 cells, corner 3 of cell 3 lies at (1 + 1) * 10 / 2 - 5 = 5 on both axes.
        const float x = (cell % cells + corner % 2) * size / cells - size / 2;
        const float z = (cell / cells + corner / 2) * size / cells - size / 2;
        corners.emplace_back(x, height(x, z), z);
      }
    }
    file_["meshes"][0]["primitives"][0]["attributes"]["POSITION"] = Points(corners);
    file_["nodes"][Node("Terrain")]["mesh"] = 0;
    return *this;
  }

  std::string Bytes() {
    file_["asset"]["version"] = "2.0";
    file_["buffers"][0]["byteLength"] = buffer_.size();
    std::string text = file_.dump();
    // Chunks must fill whole words, so 61 bytes of JSON become 64. The buffer holds only four-byte
    // floats and needs no padding.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(buffer_.size()) + std::string("BIN\0", 4) + buffer_;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
  }

 private:
  static std::string Word(uint32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

  TestModel& Animate(const std::string& clip, const std::string& node, const char* path, size_t values,
                     float seconds, bool loop) {
    nlohmann::json& animation = file_["animations"][Named("animations", clip)];
    animation["extras"]["loop"] = loop;
    // The sampler is pushed after its channel, so the present count is its index: 0 for a clip's
    // first channel.
    animation["channels"].push_back(
        {{"sampler", animation["samplers"].size()}, {"target", {{"node", Node(node)}, {"path", path}}}});
    animation["samplers"].push_back({{"input", Accessor({0, seconds}, "SCALAR", 1)}, {"output", values}});
    return *this;
  }

  // Finds the entry by name, or appends it: indexing one past the end grows the list, even a null
  // one.
  size_t Named(const char* kind, const std::string& name) {
    nlohmann::json& list = file_[kind];
    size_t index = 0;
    while (index < list.size() && list[index]["name"] != name) ++index;
    list[index]["name"] = name;
    return index;
  }

  // Each node is a root of scene 0; naming it again rewrites the same entry.
  size_t Node(const std::string& name) {
    const size_t index = Named("nodes", name);
    file_["scenes"][0]["nodes"][index] = index;
    return index;
  }

  size_t Points(const std::vector<engine::Vec3>& points) {
    std::vector<float> numbers;
    for (const engine::Vec3& point : points) numbers.insert(numbers.end(), {-point.x, point.y, point.z});
    return Accessor(numbers, "VEC3", 3);
  }

  // `width` is the number of floats per element: a turn's 8 numbers of width 4 make 2 keys. View
  // and accessor are pushed together, so one index serves both.
  size_t Accessor(const std::vector<float>& numbers, const char* type, size_t width) {
    constexpr int kFloat = 5126;
    const size_t index = file_["accessors"].size(), bytes = numbers.size() * sizeof(float);
    file_["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", buffer_.size()}, {"byteLength", bytes}});
    file_["accessors"].push_back({{"bufferView", index},
                                  {"componentType", kFloat},
                                  {"type", type},
                                  {"count", numbers.size() / width}});
    buffer_.append(reinterpret_cast<const char*>(numbers.data()), bytes);
    return index;
  }

  nlohmann::json file_;
  std::string buffer_;
};
