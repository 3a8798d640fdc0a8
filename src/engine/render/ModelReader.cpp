/*
 * Parses a glTF binary with tinygltf and rebuilds its scene, meshes, skins, materials and clips as
 * a Model, mirrored along x on the way. The constructor parses; Read then lists the nodes first,
 * because attaching meshes needs the places that this records. Vertices, bind poses and key frames
 * come through ReadElements, which takes its bytes from ReadView, and these two hold the bounds
 * checks. Meshes and textures are cached by the file's indices, so repeated uses share one asset.
 * A failed check throws, so no partly read Model is returned.
 */
#include "engine/render/ModelReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "engine/render/Gltf.h"

namespace engine {
namespace {

// Bounds the recursion in ListNodes, so that a long chain of nodes does not exhaust the stack.
// Roots are at depth 0, the deepest allowed nodes at 255.
constexpr int kDeepestNode = 256;
/// glTF is right-handed. These factors mirror a vector, and a rotation's x, y, z and w.
const Vec4 kMirror{-1, 1, 1, 1};
// Mirroring x keeps a turn about x and reverses those about y and z: (x, y, z, w) becomes (x, -y,
// -z, w).
const Vec4 kMirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

template <class T>
const T& At(const std::vector<T>& list, int index, const char* kind) {
  // -1, the parser's mark for an absent reference, is refused too, so callers that allow absence
  // test for it first.
  if (index < 0 || index >= std::ssize(list))
    throw std::runtime_error(fmt::format("there is no {} {}", kind, index));
  return list[index];
}

// Numbers that the file leaves out keep their value from `vector`: an absent scale stays at the 1s
// it was given.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

Color ToColor(const std::vector<double>& numbers, float blank) {
  // Alpha starts at 1, so the three numbers of an emissive factor still make a complete colour.
  const Vec4 color = ToVector(numbers, Vec4(Vec3(blank), 1));
  return {color.r, color.g, color.b, color.a};
}

Mat4 Mirrored(Mat4 matrix) {
  // Mirrors both what goes into the matrix and what comes out. A number changes sign if just one
  // of its row and column is 0: the x of a translation flips, the x scale on the diagonal stays.
  for (int column = 0; column < 4; ++column) matrix[column] *= kMirror * kMirror[column];
  return matrix;
}

/// The member of an `extras` object, or a null value.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& name) {
  static const tinygltf::Value kNone;
  // A value that is no object has no members either, so absent `extras` can be passed in. The
  // static null keeps the returned reference valid.
  return object.Has(name) ? object.Get(name) : kNone;
}

/// Reads `width` numbers of one type for each element, its first `stride` bytes after the last one's.
template <class Stored, class Element>
void ReadNumbers(const unsigned char* first, size_t stride, int width, bool normalized,
                 std::vector<Element>& elements) {
  // The greatest stored value stands for 1: a normalized unsigned byte of 51 gives 51 / 255 = 0.2.
  const double scale = normalized ? 1.0 / std::numeric_limits<Stored>::max() : 1.0;
  bool finite = true;
  for (size_t i = 0; i < elements.size(); ++i) {
    // An element is written as a run of floats, so `width` of them must fit in it, which
    // ReadElements checks. Any beyond `width` keep what the caller filled in.
    auto* numbers = reinterpret_cast<float*>(&elements[i]);
    for (int n = 0; n < width; ++n) {
      Stored value;
      // Copied, because an offset or stride from the file need not be aligned for `Stored`.
      std::memcpy(&value, first + i * stride + n * sizeof value, sizeof value);
      numbers[n] = static_cast<float>(value * scale);
      finite = finite && std::isfinite(numbers[n]);
    }
  }
  Require(finite, "an accessor holds something that is not a number");
}

/// Pictures are decoded when they are drawn. Those in a buffer are left there: its bounds are not checked
/// yet.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // An image that ends up with neither a buffer view nor bytes is looked up by its uri in
  // ReadTexture.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

/// A model reaches other files through the resource tree only.
tinygltf::FsCallbacks NoFiles() {
  return {[](const std::string&, void*) { return false; },
          [](const std::string& path, void*) { return path; },
          [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
          [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
          nullptr};
}

}  // namespace

ModelReader::ModelReader(std::string path, std::string_view bytes, std::filesystem::path file)
    : path_(std::move(path)),
      bytes_(bytes),
      source_(std::move(file)),
      file_(std::make_unique<tinygltf::Model>()) {
  tinygltf::TinyGLTF parser;
  // Both hooks must be in place before the parser runs, as it calls them while loading.
  parser.SetImageLoader(KeepEncoded, nullptr);
  parser.SetFsCallbacks(NoFiles());
  std::string error, warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (!parser.LoadBinaryFromMemory(file_.get(), &error, &warning, data, bytes.size())) {
    throw std::runtime_error("not a glTF binary: " + error.substr(0, error.find('\n')));
  }
}

// Defined here, where tinygltf::Model is complete: unique_ptr needs the whole type to delete it,
// and the header only declares it.
ModelReader::~ModelReader() = default;

// Meant for one call per reader: nodePlaces_ stays filled, so a second call would find the first
// root already listed and throw.
Model ModelReader::Read() {
  Model model;
  ListNodes(model);
  // Every place must be known by now, since a joint may be listed after the node whose mesh it
  // bends.
  for (const auto& [index, place] : nodePlaces_) AttachMesh(model.nodes_[place], index);
  for (const tinygltf::Animation& animation : file_->animations) model.clips_.push_back(ReadClip(animation));
  return model;
}

void ModelReader::ListNodes(Model& model) {
  // Goes depth first, so a parent comes before its children. If root 4 has the childless children
  // 7 and 2, node 4 gets place 0, 7 gets 1 and 2 gets 2.
  const auto add = [&](const auto& self, int index, std::optional<size_t> parent, int depth) -> void {
    const size_t place = model.nodes_.size();
    // emplace fails for a node reached twice, be it through a loop or through two parents.
    Require(nodePlaces_.emplace(index, place).second && depth < kDeepestNode, "the nodes do not form a tree");
    model.nodes_.emplace_back(ReadNode(index)).parent = parent;
    // ReadNode has already checked the index, so it can be used directly here.
    for (const int child : file_->nodes[index].children) self(self, child, place, depth + 1);
  };
  // A file that names no default scene has -1 there and gets its first one.
  for (const int root : At(file_->scenes, std::max(file_->defaultScene, 0), "scene").nodes)
    add(add, root, {}, 0);
}

Model::Node ModelReader::ReadNode(int index) const {
  const tinygltf::Node& source = At(file_->nodes, index, "node");
  // Without a rotation this stays (0, 0, 0, 1), which turns nothing.
  const Vec4 turn = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
  Model::Node node{.name = source.name,
                   .position = ToVector(source.translation, Vec4(0)) * kMirror,
                   .rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                   .scale = ToVector(source.scale, Vec4(1))};
  if (source.matrix.size() != 16) return node;

  Mat4 matrix;
  // The file lists whole columns: number 13 is column 3, row 1, the y of the position.
  for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
  matrix = Mirrored(matrix);
  node.position = matrix[3];
  node.rotation = LookRotation(matrix[2], matrix[1]);
  // Turning an axis back by the rotation and taking its own component keeps the sign of the scale,
  // which a plain length would lose.
  for (int axis = 0; axis < 3; ++axis)
    node.scale[axis] = (glm::inverse(node.rotation) * Vec3(matrix[axis]))[axis];
  return node;
}

void ModelReader::AttachMesh(Model::Node& node, int index) {
  const tinygltf::Node& source = file_->nodes[index];
  if (source.mesh < 0) return;
  node.meshName = At(file_->meshes, source.mesh, "mesh").name;
  // The skin is part of the key because the mesh holds its bind pose: one mesh under two skins
  // becomes two assets.
  Asset<Mesh>& mesh = meshes_[{source.mesh, source.skin}];
  if (!mesh) mesh = ReadMesh(source.mesh, source.skin);
  node.mesh = mesh;
  if (source.skin < 0) return;
  // ReadBindPose checked this skin when the mesh was read, so it is indexed directly. Bones keep
  // the order of the joints, which the bind pose's matrices share.
  for (const int joint : file_->skins[source.skin].joints) {
    // Must come before the lookup: operator[] would add a missing joint with place 0.
    Require(nodePlaces_.contains(joint), "a joint is not a node of the scene");
    node.bones.push_back(nodePlaces_[joint]);
  }
}

Asset<Mesh> ModelReader::ReadMesh(int index, int skin) {
  std::vector<Mesh::Level> levels;
  // Parts with one material share its slot across the levels, so that a change to it shows on all of them.
  std::vector<int> slots;
  const auto addLevel = [&](int mesh, float below) {
    Mesh::Level& level = levels.emplace_back(Mesh::Level{below});
    for (const tinygltf::Primitive& primitive : At(file_->meshes, mesh, "mesh").primitives) {
      // `slots` lists the file's material indices as they first appear. Parts with materials 7, 3
      // and 7 make it {7, 3} and get slots 0, 1 and 0.
      const size_t slot = std::ranges::find(slots, primitive.material) - slots.begin();
      if (slot == slots.size()) slots.push_back(primitive.material);
      level.parts.emplace_back(ReadPart(primitive)).material = slot;
    }
  };
  // The full mesh comes first, without a limit. This call also checks `index`, which the next line
  // relies on.
  addLevel(index, kUnlimited);
  const tinygltf::Value& coarser = Member(file_->meshes[index].extras, "lods");
  // ArrayLen is 0 for anything but an array, so a mesh without `lods` has one level.
  for (size_t i = 0; i < coarser.ArrayLen(); ++i) {
    const tinygltf::Value& level = coarser.Get(static_cast<int>(i));
    Require(Member(level, "mesh").IsInt() && Member(level, "below").IsNumber(),
            "a level needs `mesh` and `below`");
    addLevel(level.Get("mesh").GetNumberAsInt(), static_cast<float>(level.Get("below").GetNumberAsDouble()));
  }

  std::vector<Material> materials;
  materials.reserve(slots.size());
  // Kept in slot order, because a part's `material` is an index into this list. A primitive
  // without a material has -1 and gets the default one.
  for (const int material : slots) materials.push_back(material < 0 ? Material() : ReadMaterial(material));
  return std::make_shared<Mesh>(std::move(levels), std::move(materials), ReadBindPose(skin));
}

Mesh::Part ModelReader::ReadPart(const tinygltf::Primitive& primitive) const {
  Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
  Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
  Mesh::Part part;
  // The member pointer gives the element type and, through a fresh Vertex, the defaults for
  // numbers that the file omits. An absent attribute leaves the defaults in every vertex.
  const auto read = [&]<class T>(const char* attribute, T Mesh::Vertex::*member) {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return;
    const std::vector<T> values = ReadElements(found->second, Mesh::Vertex().*member);
    if (part.vertices.empty()) part.vertices.resize(values.size());
    Require(values.size() == part.vertices.size(), "a mesh's attributes differ in length");
    for (size_t i = 0; i < values.size(); ++i) part.vertices[i].*member = values[i];
  };
  // Positions come first and set the number of vertices that the other attributes must match.
  read("POSITION", &Mesh::Vertex::position);
  read("NORMAL", &Mesh::Vertex::normal);
  read("TEXCOORD_0", &Mesh::Vertex::uv);
  read("COLOR_0", &Mesh::Vertex::color);
  read("JOINTS_0", &Mesh::Vertex::joints);
  read("WEIGHTS_0", &Mesh::Vertex::weights);
  for (Mesh::Vertex& vertex : part.vertices) {
    vertex.position *= Vec3(kMirror);
    vertex.normal = vertex.normal == Vec3(0) ? kUp : vertex.normal * Vec3(kMirror);
    // Rounded weights that miss 1 would pull the vertex towards the eye.
    const float total = glm::dot(vertex.weights, Vec4(1));
    // Weights of (0.5, 0.45, 0, 0) add up to 0.95 and become about (0.526, 0.474, 0, 0). A total
    // of 0 cannot be divided by, so the default is used.
    vertex.weights = total > 0 ? vertex.weights / total : Mesh::Vertex().weights;
  }

  if (primitive.indices < 0) {
    part.indices.resize(part.vertices.size());
    std::iota(part.indices.begin(), part.indices.end(), 0);
  } else {
    for (const float index : ReadElements<float>(primitive.indices)) {
      // The greatest 32-bit index rounds up to 2^32 as a float, which no longer fits; clamping as
      // a double brings it back into range.
      part.indices.push_back(static_cast<uint32_t>(glm::clamp<double>(std::abs(index), 0, UINT32_MAX)));
    }
  }
  // The loop below reads three indices at a time and would run past the end otherwise.
  Require(part.indices.size() % 3 == 0, "a mesh ends in the middle of a triangle");
  // Mirroring turns each triangle's front to the back. Swapping two corners, (0, 1, 2) to (0, 2,
  // 1), turns it round again.
  for (size_t i = 0; i < part.indices.size(); i += 3) std::swap(part.indices[i + 1], part.indices[i + 2]);
  return part;
}

std::vector<Mat4> ModelReader::ReadBindPose(int skin) const {
  if (skin < 0) return {};
  const tinygltf::Skin& source = At(file_->skins, skin, "skin");
  std::vector<Mat4> matrices(source.joints.size(), Mat4(1));
  // Without matrices in the file, each joint keeps the identity. Surplus ones are cut off below,
  // so that matrices and joints pair up.
  if (source.inverseBindMatrices >= 0) matrices = ReadElements<Mat4>(source.inverseBindMatrices);
  Require(matrices.size() >= source.joints.size(), "a skin has fewer matrices than joints");
  matrices.resize(source.joints.size());
  std::ranges::transform(matrices, matrices.begin(), Mirrored);
  return matrices;
}

Material ModelReader::ReadMaterial(int index) {
  const tinygltf::Material& source = At(file_->materials, index, "material");
  Material material{.texture = ReadTexture(source.pbrMetallicRoughness.baseColorTexture.index),
                    .color = ToColor(source.pbrMetallicRoughness.baseColorFactor, 1),
                    .glowTexture = ReadTexture(source.emissiveTexture.index),
                    .glow = ToColor(source.emissiveFactor, 0),
                    .lit = !source.extensions.contains("KHR_materials_unlit"),
                    .doubleSided = source.doubleSided};
  // Any other mode leaves the default blending.
  if (source.alphaMode == "MASK") material.blending = Blending::Cutout;
  if (source.alphaMode == "BLEND") material.blending = Blending::Alpha;
  const tinygltf::Value &shader = Member(source.extras, "shader"), &gloss = Member(source.extras, "gloss");
  if (shader.IsString()) material.shader = shader.Get<std::string>();
  if (gloss.IsNumber()) material.gloss = static_cast<float>(gloss.GetNumberAsDouble());
  return material;
}

Asset<Texture> ModelReader::ReadTexture(int index) {
  if (index < 0) return {};
  const int source = At(file_->textures, index, "texture").source;
  const tinygltf::Image& image = At(file_->images, source, "image");
  // Cached by image and not by texture, so two textures that show one image share the asset.
  Asset<Texture>& texture = images_[source];
  if (texture) return texture;
  if (image.bufferView >= 0 || !image.image.empty()) {
    const std::span<const unsigned char> bytes =
        image.bufferView >= 0 ? ReadView(image.bufferView) : image.image;
    // With a known place the texture refers to the file; otherwise the bytes are copied, as the
    // span points into `file_`, which ends with the reader.
    if (const auto place = image.bufferView >= 0 ? PlaceInFile(image.bufferView) : std::nullopt)
      return texture = Texture::FromEncodedIn(source_, *place, bytes);
    return texture = Texture::FromEncoded({bytes.begin(), bytes.end()});
  }
  std::filesystem::path shared = (std::filesystem::path(path_).parent_path() / image.uri).lexically_normal();
  // Checked after normalizing, which leaves `..` in front only if the path climbs out. From
  // models/ships/a.glb, ../tex/b.png gives models/tex/b.png and passes; ../../../b.png gives
  // ../b.png and throws.
  Require(shared.is_relative() && !shared.string().starts_with(".."), "an image lies outside the resources");
  return texture = Resources::Require<Texture>(shared.replace_extension());
}

Clip ModelReader::ReadClip(const tinygltf::Animation& animation) const {
  using Property = Clip::Track::Property;
  static const std::map<std::string, std::pair<Property, Vec4>> kProperties = {
      {"translation", {Property::Position, kMirror}},
      {"rotation", {Property::Rotation, kMirrorRotation}},
      {"scale", {Property::Scale, Vec4(1)}}};

  const tinygltf::Value& loop = Member(animation.extras, "loop");
  Clip clip{.name = animation.name, .loops = loop.IsBool() && loop.Get<bool>()};
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const auto property = kProperties.find(channel.target_path);
    // Channels for other properties, such as morph weights, are passed over and do not fail the
    // file.
    if (property == kProperties.end()) continue;
    const tinygltf::AnimationSampler& sampler = At(animation.samplers, channel.sampler, "sampler");
    Clip::Track track{.node = At(file_->nodes, channel.target_node, "node").name,
                      .property = property->second.first,
                      .stepped = sampler.interpolation == "STEP",
                      .times = ReadElements<float>(sampler.input),
                      .values = ReadElements<Vec4>(sampler.output)};
    // A cubic spline stores three values for each time, so it is refused here.
    Require(track.times.size() == track.values.size(), "a track is neither linear nor stepped");
    Require(std::ranges::is_sorted(track.times), "a track's times do not rise");
    for (Vec4& value : track.values) value *= property->second.second;
    // ReadElements refuses empty accessors, so there is a last time, and being sorted makes it the
    // greatest.
    clip.length = std::max(clip.length, track.times.back());
    clip.tracks.push_back(std::move(track));
  }
  return clip;
}

template <class Element>
std::vector<Element> ModelReader::ReadElements(int accessor, Element blank) const {
  const tinygltf::Accessor& source = At(file_->accessors, accessor, "accessor");
  Require(!source.sparse.isSparse, "sparse accessors are not supported");
  const std::span<const unsigned char> bytes = ReadView(source.bufferView);
  const int numberSize = tinygltf::GetComponentSizeInBytes(source.componentType);
  const int width = tinygltf::GetNumComponentsInType(source.type);
  // Keeps ReadNumbers from writing past an element. The signs are tested first, because a negative
  // width would turn into a huge unsigned number in the product.
  Require(numberSize > 0 && width > 0 && width * sizeof(float) <= sizeof(Element),
          "an accessor has the wrong type");

  const size_t size = static_cast<size_t>(numberSize) * width;
  // A byteStride of 0 means tightly packed, so the element's own size is used.
  const size_t stride = std::max(size, file_->bufferViews[source.bufferView].byteStride);
  // Subtracts and divides instead of multiplying, so that a huge count or offset cannot wrap
  // round. In a view of 100 bytes with offset 4, size 12 and stride 16, (100 - 4 - 12) / 16 = 5
  // allows 6 elements; the last ends at byte 96.
  Require(source.count > 0 && source.byteOffset <= bytes.size() && size <= bytes.size() - source.byteOffset &&
              source.count - 1 <= (bytes.size() - source.byteOffset - size) / stride,
          "an accessor is empty or reaches beyond its buffer view");

  // Allocated after the check above, so the count is bounded by the bytes that are there.
  std::vector<Element> elements(source.count, blank);
  const unsigned char* first = &bytes[source.byteOffset];
  const auto read = [&]<class Stored>(Stored) {
    // Only whole numbers shorter than a float may stand for fractions.
    constexpr bool kMayScale = std::is_integral_v<Stored> && sizeof(Stored) < sizeof(float);
    ReadNumbers<Stored>(first, stride, width, kMayScale && source.normalized, elements);
  };
  switch (source.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: read(float{}); break;
    case TINYGLTF_COMPONENT_TYPE_BYTE: read(int8_t{}); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: read(uint8_t{}); break;
    case TINYGLTF_COMPONENT_TYPE_SHORT: read(int16_t{}); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: read(uint16_t{}); break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: read(uint32_t{}); break;
    // Signed 32-bit integers and doubles have a known size, so they pass the earlier check and end
    // here.
    default: throw std::runtime_error("an accessor has an unknown type of number");
  }
  return elements;
}

std::span<const unsigned char> ModelReader::ReadView(int index) const {
  const tinygltf::BufferView& view = At(file_->bufferViews, index, "buffer view");
  const std::vector<unsigned char>& buffer = At(file_->buffers, view.buffer, "buffer").data;
  Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "a buffer view reaches beyond its buffer");
  // The span points into `file_` and is valid for as long as the reader keeps it.
  return std::span(buffer).subspan(view.byteOffset, view.byteLength);
}

std::optional<size_t> ModelReader::PlaceInFile(int index) const {
  // A glTF binary's own buffer follows its header, the JSON chunk and the binary chunk's header.
  constexpr size_t kHeader = 12, kChunkHeader = 8;
  const std::span<const unsigned char> bytes = ReadView(index);
  // The size check covers the header and the first chunk's header, so the length bytes below can
  // be read.
  if (source_.empty() || file_->bufferViews[index].buffer != 0 || bytes_.size() < kHeader + kChunkHeader)
    return {};
  // Little-endian: bytes 232, 3, 0, 0 give 232 + 3 * 256 = 1000.
  size_t jsonLength = 0;
  for (size_t i = 0; i < 4; ++i)
    jsonLength |= size_t{static_cast<unsigned char>(bytes_[kHeader + i])} << 8 * i;
  // With 1000 bytes of JSON and a view at 64, the place is 12 + 16 + 1000 + 64 = 1092.
  const size_t place = kHeader + 2 * kChunkHeader + jsonLength + file_->bufferViews[index].byteOffset;
  // Whatever the file's layout, only the very same bytes are read again.
  const bool there = place <= bytes_.size() && bytes.size() <= bytes_.size() - place &&
                     std::memcmp(bytes_.data() + place, bytes.data(), bytes.size()) == 0;
  return there ? std::optional(place) : std::nullopt;
}

}  // namespace engine
