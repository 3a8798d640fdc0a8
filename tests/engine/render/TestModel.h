/*
 * Builds a small binary glTF file in memory from two parts that grow together: the JSON that
 * describes it and the buffer with its numbers. Add and AddView append to both and return the
 * index by which other JSON refers to the new entry. Nothing is checked, so a test can put wrong
 * values into the JSON and still pack them; Pack changes neither part and may be called again
 * after further changes.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Picture.h"

/// A small glTF binary that a test can change before it is packed. It starts as "Flag": a square from x = 0
/// to 2 and y = -1 to 1 that faces -z, whose upper edge follows the joint "Tip". Its coarser level is a
/// triangle.
struct TestModel {
  using Json = nlohmann::json;

  TestModel() {
    // Braced lists are evaluated from left to right, so the accessors are numbered in this order:
    // positions 0, normals 1, up to weights 4. Tests address them by these numbers.
    const Json attributes = {
        {"POSITION", Add<float>("VEC3", {0, -1, 0, 2, -1, 0, 2, 1, 0, 0, 1, 0})},
        {"NORMAL", Add<float>("VEC3", {0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1})},
        {"TEXCOORD_0", Add<float>("VEC2", {1, 1, 0, 1, 0, 0, 1, 0})},
        {"JOINTS_0", Add<uint16_t>("VEC4", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})},
        {"WEIGHTS_0", Add<float>("VEC4", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0})}};
    // Mesh 0 is the square of two triangles, mesh 1 the coarser triangle. Both share the four
    // corners, and their order makes the front face -z.
    for (const int indices :
         {Add<uint16_t>("SCALAR", {0, 2, 1, 0, 3, 2}), Add<uint16_t>("SCALAR", {0, 2, 1})}) {
      json["meshes"].push_back(
          {{"primitives", {{{"attributes", attributes}, {"indices", indices}, {"material", 0}}}}});
    }
    json["meshes"][0].update(R"({"name": "Cloth", "extras": {"lods": [{"mesh": 1, "below": 0.1}]}})"_json);
    // Replaces whole entries at the top level, so it must not name the meshes, accessors or views
    // that are already there.
    json.update(R"({
      "asset": {"version": "2.0"},
      "scenes": [{"nodes": [0, 1]}],
      "nodes": [{"name": "Flag", "mesh": 0, "skin": 0}, {"name": "Base", "children": [2]}, {"name": "Tip"}],
      "skins": [{"joints": [1, 2]}],
      "materials": [{"extensions": {"KHR_materials_unlit": {}}}],
      "animations": [{"name": "Wave", "extras": {"loop": true},
                      "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}]})"_json);
    // Has to follow the update, which brings the animation these samplers belong to.
    json["animations"][0]["samplers"] = {
        {{"input", Add<float>("SCALAR", {0, 1.5f})}, {"output", Add<float>("VEC3", {0, 0, 0, 1, 2, 3})}}};
  }

  /// Returns the new accessor.
  template <class Number>
  int Add(const std::string& type, const std::vector<Number>& numbers) {
    // The digit that ends the type is its width: 12 numbers as "VEC3" make 4 entries.
    const size_t width = type == "SCALAR" ? 1 : type.back() - '0';
    // The component type is either float or unsigned 16 bit, so Number has to be one of these two.
    // The numbers are copied into the buffer.
    json["accessors"].push_back({{"bufferView", AddView({reinterpret_cast<const char*>(numbers.data()),
                                                         numbers.size() * sizeof(Number)})},
                                 {"componentType", std::is_same_v<Number, float> ? 5126 : 5123},
                                 {"count", numbers.size() / width},
                                 {"type", type}});
    return static_cast<int>(json["accessors"].size()) - 1;
  }

  size_t AddView(std::string_view bytes) {
    // The offset is taken before the bytes are appended, and the length leaves out the padding.
    json["bufferViews"].push_back(
        {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
    // The unsigned negation gives what is missing to a multiple of 4: three 16 bit indices take 6
    // bytes and get 2 more. The next view therefore starts aligned.
    buffer.append(bytes).append(-bytes.size() % 4, '\0');
    // Written anew each time, since the buffer has just grown.
    json["buffers"] = {{{"byteLength", buffer.size()}}};
    return json["bufferViews"].size() - 1;
  }

  void UseImage(const Json& image) {
    // Replaces any earlier image, so a test can call this repeatedly; both meshes use material 0
    // and get the picture.
    json["images"] = Json::array({image});
    json["textures"] = R"([{"source": 0}])"_json;
    json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 0;
  }
  void Embed(const engine::Picture& picture) {
    UseImage({{"bufferView", AddView(picture.EncodePng())}, {"mimeType", "image/png"}});
  }

  std::string Pack() const {
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string text = json.dump();
    // Spaces, as the padding of the JSON has to remain valid JSON. The buffer is already padded by
    // AddView.
    text.append(-text.size() % 4, ' ');
    // Each chunk is its length, its kind and its bytes. The zero after "BIN" is added as a
    // character because a literal would end there.
    const std::string chunks =
        word(text.size()) + "JSON" + text + word(buffer.size()) + "BIN" + '\0' + buffer;
    // The total includes the 12 bytes of this header. The words are written in the machine's own
    // byte order, which has to be little endian.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
  }

  Json json;
  std::string buffer;
};
