#pragma once

#include <map>
#include <span>

#include "engine/render/Model.h"

namespace tinygltf {
class Model;
struct Animation;
struct Primitive;
}  // namespace tinygltf

namespace engine {

/// Turns a glTF binary into a Model in the engine's space. It trusts nothing in the file, and throws for
/// whatever does not fit.
class ModelReader {
 public:
  /// Shared pictures are found relative to the resource path. Where `bytes` are those of `file`, the pictures
  /// embedded in them are read from the file again when they are drawn, instead of being kept. `bytes` must
  /// outlive Read().
  ModelReader(std::string path, std::string_view bytes, std::filesystem::path file = {});
  ~ModelReader();

  Model Read();

 private:
  void ListNodes(Model& model);
  Model::Node ReadNode(int index) const;
  void AttachMesh(Model::Node& node, int index);
  Asset<Mesh> ReadMesh(int index, int skin);
  Mesh::Part ReadPart(const tinygltf::Primitive& primitive) const;
  std::vector<Mat4> ReadBindPose(int skin) const;
  Material ReadMaterial(int index);
  Asset<Texture> ReadTexture(int index);
  Clip ReadClip(const tinygltf::Animation& animation) const;

  /// Where the accessor has fewer numbers to an element, the others are those of `blank`.
  template <class Element>
  std::vector<Element> ReadElements(int accessor, Element blank = {}) const;
  std::span<const unsigned char> ReadView(int index) const;
  /// Where the bytes of a buffer view lie in the file, if they are there.
  std::optional<size_t> PlaceInFile(int view) const;

  std::string path_;
  std::string_view bytes_;
  std::filesystem::path source_;
  std::unique_ptr<tinygltf::Model> file_;
  /// By the file's indices.
  std::map<int, size_t> nodePlaces_;
  std::map<std::pair<int, int>, Asset<Mesh>> meshes_;
  std::map<int, Asset<Texture>> images_;
};

}  // namespace engine
