/*
 * Turns a model into the bytes of a binary glTF by filling two stores side by side: a JSON tree
 * and one binary buffer that its views point into. Bones become nodes first, then come materials,
 * parts and clips, and Container joins the two stores at the end. Lists refer to each other by
 * index, so the order in which things are pushed matters. Space is mirrored in x on the way out,
 * for positions, rotations and triangle winding alike.
 */
#include "forge/kit/Glb.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace forge::kit {
namespace {

using Json = nlohmann::json;

constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
// Zero is no glTF target; AddView takes it to mean that the field is left out.
constexpr int kNoTarget = 0, kVertexTarget = 34962, kIndexTarget = 34963;

template <int N>
Json ToJson(glm::vec<N, float> v) {
  return std::vector<float>(&v.x, &v.x + N);
}

template <class T>
std::string_view Bytes(const std::vector<T>& items) {
  // The view borrows the vector's memory, so it must be used or copied before the vector goes.
  return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)};
}

template <class Item, class Get>
auto Collect(const std::vector<Item>& items, Get get) {
  std::vector<decltype(get(items[0]))> values;
  values.reserve(items.size());
  for (const Item& item : items) values.push_back(get(item));
  return values;
}

// The first vertex speaks for the whole mesh, so weights must be set on all vertices or on none.
// The mesh must not be empty, which AddPart checks beforehand.
bool IsSkinned(const Mesh& mesh) { return mesh.vertices.front().weights != Vec4(0); }

class Writer {
 public:
  explicit Writer(const Model& model) : model_(model), skeleton_(model.skeleton) {}

  // Meant for a single call, since it adds to the writer's members. Bones go first so that a
  // bone's number is also its node's number, which AddPart, AddSkin and AddTracks rely on.
  std::string Write() {
    json_["asset"] = {{"version", "2.0"}, {"generator", "Varnok forge"}};
    json_["scene"] = 0;
    json_["scenes"] = Json::array({Json::object()});
    for (int bone = 0; bone < skeleton_.Count(); ++bone) {
      AddNode(skeleton_[bone].name, skeleton_[bone].parent, skeleton_.Offset(bone));
    }
    for (const Material& material : model_.materials) AddMaterial(material);
    for (const Part& part : model_.parts) AddPart(part);
    AddClips();
    return Container();
  }

 private:
  // Returns the new item's index, by which other entries refer to it. The list comes into being
  // with its first item.
  int Push(const char* list, Json item) {
    json_[list].push_back(std::move(item));
    return static_cast<int>(json_[list].size()) - 1;
  }

  int AddView(std::string_view bytes, int target) {
    Json view = {{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", bytes.size()}};
    if (target != kNoTarget) view["target"] = target;
    // Pads to a multiple of 4 so that the next view starts aligned. The negation is unsigned: 5
    // bytes give -5 % 4 = 3 zeros. The view's byteLength leaves the padding out.
    binary_.append(bytes).append(-bytes.size() % 4, '\0');
    return Push("bufferViews", view);
  }

  /// Equal data is stored once, which above all spares the clips' many still tracks.
  template <class T>
  int AddAccessor(const std::vector<T>& items, const char* type, int component, int target,
                  Json accessor = {}) {
    // The key holds the raw bytes as well as the type and target, so equal numbers meant for
    // vertices and for indices stay apart.
    const auto [known, isNew] =
        accessors_.try_emplace(type + std::to_string(target) + std::string(Bytes(items)));
    if (!isNew) return known->second;
    accessor["bufferView"] = AddView(Bytes(items), target);
    accessor["componentType"] = component;
    accessor["count"] = items.size();
    accessor["type"] = type;
    return known->second = Push("accessors", accessor);
  }

  int AddNode(const std::string& name, int parent, Vec3 offset) {
    Json node = {{"name", name}};
    if (offset != Vec3(0)) node["translation"] = ToJson(MirrorX(offset));
    // The parent must have been added already, because its node and its origin are looked up by
    // index here.
    const int index = Push("nodes", node);
    (parent == Skeleton::kNone ? json_["scenes"][0]["nodes"] : json_["nodes"][parent]["children"])
        .push_back(index);
    nodes_[name] = index;
    // Offsets are summed down the tree without any rotation, so this is the node's place at rest.
    // It stays unmirrored; AddMesh mirrors it later.
    origins_.push_back(offset + (parent == Skeleton::kNone ? Vec3(0) : origins_[parent]));
    return index;
  }

  void AddTexture(Json& owner, const char* slot, const Texture& texture) {
    // With neither a file nor a picture the slot is left out altogether. A file wins when both are
    // given.
    if (texture.file.empty() && texture.picture.rgba.empty()) return;
    const Json image =
        texture.file.empty()
            ? Json{{"mimeType", "image/png"}, {"bufferView", AddView(texture.picture.EncodePng(), kNoTarget)}}
            : Json{{"uri", texture.file}};
    owner[slot]["index"] = Push("textures", {{"source", Push("images", image)}});
  }

  void AddMaterial(const Material& material) {
    // In the order of Material::Alpha, whose value is the index; change the two together.
    constexpr const char* kAlphaModes[] = {"OPAQUE", "MASK", "BLEND"};
    Json entry = {
        {"alphaMode", kAlphaModes[static_cast<int>(material.alpha)]},
        {"doubleSided", material.doubleSided},
        {"emissiveFactor", ToJson(material.emissive)},
        {"pbrMetallicRoughness", {{"baseColorFactor", ToJson(material.color)}, {"metallicFactor", 0}}},
        {"extras", {{"gloss", material.gloss}}}};
    AddTexture(entry["pbrMetallicRoughness"], "baseColorTexture", material.texture);
    AddTexture(entry, "emissiveTexture", material.emissiveTexture);
    if (!material.shader.empty()) entry["extras"]["shader"] = material.shader;
    if (material.unlit) {
      entry["extensions"]["KHR_materials_unlit"] = Json::object();
      // Assigned and not appended, so that several unlit materials still list the extension once.
      json_["extensionsUsed"] = {"KHR_materials_unlit"};
    }
    Push("materials", entry);
  }

  Json Attributes(const Mesh& mesh) {
    // glTF demands the bounds of POSITION. The mesh arrives here already mirrored and moved, so
    // they fit the data as written.
    const Bounds extent = mesh.Extent();
    const auto add = [&](const char* type, int component, auto get, Json accessor = {}) {
      return AddAccessor(Collect(mesh.vertices, get), type, component, kVertexTarget, accessor);
    };
    Json attributes;
    attributes["POSITION"] = add("VEC3", kFloat, [](const Vertex& v) { return v.position; },
                                 {{"min", ToJson(extent.min)}, {"max", ToJson(extent.max)}});
    // glTF wants normals of unit length, so a vertex that has none gets kUp.
    attributes["NORMAL"] =
        add("VEC3", kFloat, [](const Vertex& v) { return v.normal == Vec3(0) ? kUp : v.normal; });
    attributes["TEXCOORD_0"] = add("VEC2", kFloat, [](const Vertex& v) { return v.uv; });
    if (std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                    [](const Vertex& v) { return v.color != Vec4(1); })) {
      attributes["COLOR_0"] =
          add("VEC4", kFloat, [](const Vertex& v) { return glm::clamp(v.color, 0.f, 1.f); });
    }
    if (IsSkinned(mesh)) {
      // Bone numbers are narrowed to bytes, so they must stay below 256.
      attributes["JOINTS_0"] =
          add("VEC4", kUnsignedByte, [](const Vertex& v) { return glm::vec<4, uint8_t>(v.bones); });
      attributes["WEIGHTS_0"] = add("VEC4", kFloat, [](const Vertex& v) { return v.weights; });
    }
    return attributes;
  }

  int AddMesh(const Mesh& source, Vec3 origin, int material) {
    // Makes vertices relative to their node and mirrors them: with the origin at x = 2, a vertex
    // at x = 3 lands at 2 - 3 = -1. The negative scale makes Placed reverse the winding too, as
    // glTF's front faces run counterclockwise.
    const Mesh mesh = source.Placed(-MirrorX(origin), {}, {-1, 1, 1});
    // Short indices serve up to 65534 vertices. Index 65535 is kept out because glTF reserves the
    // highest value.
    const int indices = mesh.vertices.size() < UINT16_MAX
                            ? AddAccessor(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()),
                                          "SCALAR", kUnsignedShort, kIndexTarget)
                            : AddAccessor(mesh.indices, "SCALAR", kUnsignedInt, kIndexTarget);
    const Json primitive = {{"attributes", Attributes(mesh)}, {"indices", indices}, {"material", material}};
    return Push("meshes", {{"primitives", Json::array({primitive})}});
  }

  void AddPart(const Part& part) {
    const auto isBlank = [](const Part::Level& level) { return level.mesh.indices.empty(); };
    // Checked before IsSkinned looks at the first vertex, and for all levels, since each becomes a
    // mesh.
    if (part.levels.empty() || std::any_of(part.levels.begin(), part.levels.end(), isBlank)) {
      throw std::invalid_argument(part.name + " has no triangles");
    }
    if (part.material >= std::ssize(model_.materials))
      throw std::invalid_argument(part.name + " has no material");
    // Only bones and parts added so far are known, so a parent must come before its children in
    // the list.
    if (!part.parent.empty() && !nodes_.contains(part.parent))
      throw std::invalid_argument("no node is named " + part.parent);

    // A part named like a bone takes over that bone's node, and its `parent` then has no effect.
    int node = skeleton_.Find(part.name);
    if (node == Skeleton::kNone)
      node = AddNode(part.name, part.parent.empty() ? Skeleton::kNone : nodes_[part.parent], {});
    const bool skinned = IsSkinned(part.levels[0].mesh);
    // Skinned vertices stay in the model's space, because the inverse bind matrices take the
    // bones' positions off. Rigid ones are made relative to their node.
    const Vec3 origin = skinned ? Vec3(0) : origins_[node];
    const int finest = AddMesh(part.levels[0].mesh, origin, part.material);
    // Coarser meshes hang on no node; the finest one's extras name them, with the share below
    // which each is drawn.
    for (size_t i = 1; i < part.levels.size(); ++i) {
      const int coarser = AddMesh(part.levels[i].mesh, origin, part.material);
      json_["meshes"][finest]["extras"]["lods"].push_back(
          {{"mesh", coarser}, {"below", part.levels[i].below}});
    }
    json_["nodes"][node]["mesh"] = finest;
    // The skin covers all bones, so the first skinned part creates it and later ones share it as
    // number 0.
    if (skinned) json_["nodes"][node]["skin"] = json_.contains("skins") ? 0 : AddSkin();
  }

  int AddSkin() {
    std::vector<int> joints;
    std::vector<engine::Mat4> unbinds;
    for (int bone = 0; bone < skeleton_.Count(); ++bone) {
      joints.push_back(bone);
      // Bones rest unrotated, so undoing one is a plain move: a bone at x = 2 is mirrored to -2,
      // and its matrix moves by +2.
      unbinds.emplace_back(1.f)[3] = Vec4(-MirrorX(skeleton_[bone].position), 1);
    }
    return Push("skins", {{"joints", joints},
                          {"inverseBindMatrices", AddAccessor(unbinds, "MAT4", kFloat, kNoTarget)}});
  }

  /// A track that any clip moves is written for all of them, so that none leaves it where another put it.
  template <class Get>
  void AddTracks(int bone, const char* path, const char* type, Get get) {
    const auto rest = get(Pose::Local{skeleton_.Offset(bone)});
    const auto holds = [](const auto& values, auto value) {
      return std::all_of(values.begin(), values.end(),
                         [&](auto other) { return glm::distance(value, other) < 1e-5f; });
    };
    // Indexed by clip, then by frame.
    auto tracks = Collect(model_.clips, [&](const Clip& clip) {
      return Collect(clip.frames, [&](const auto& frame) { return get(frame[bone]); });
    });
    // A track at rest in all clips is left out, since the node's own values already say it.
    // Without clips this holds too, and nothing is written.
    if (std::all_of(tracks.begin(), tracks.end(), [&](const auto& track) { return holds(track, rest); }))
      return;

    for (size_t clip = 0; clip < tracks.size(); ++clip) {
      auto& values = tracks[clip];
      // A still track needs just its two ends, which keep the clip's full length.
      if (holds(values, values[0])) values.resize(2);
      KeepShortWay(values);
      std::vector<float> times;
      // Spreads the keys evenly over the clip: with 31 keys in 1 second, key 15 falls at 0.5. It
      // takes at least two values, or the division is by zero.
      for (size_t i = 0; i < values.size(); ++i)
        times.push_back(model_.clips[clip].seconds * (i / (values.size() - 1.f)));
      // The reference survives the AddAccessor calls below, because they grow other lists and
      // leave \"animations\" alone.
      Json& animation = json_["animations"][clip];
      // The channel goes in before its sampler, so the present count is the index that sampler
      // will get.
      animation["channels"].push_back(
          {{"sampler", animation["samplers"].size()}, {"target", {{"node", bone}, {"path", path}}}});
      const int input =
          AddAccessor(times, "SCALAR", kFloat, kNoTarget, {{"min", {0}}, {"max", {times.back()}}});
      animation["samplers"].push_back(
          {{"input", input}, {"output", AddAccessor(values, type, kFloat, kNoTarget)}});
    }
  }

  static void KeepShortWay(std::vector<Vec3>&) {}
  // A quaternion and its negative are the same rotation, but blending between them would swing the
  // long way round. Each is compared with its already corrected predecessor, so one pass is
  // enough.
  static void KeepShortWay(std::vector<Vec4>& rotations) {
    for (size_t i = 1; i < rotations.size(); ++i) {
      if (glm::dot(rotations[i - 1], rotations[i]) < 0) rotations[i] = -rotations[i];
    }
  }

  void AddClips() {
    // The animations must exist before the tracks, because AddTracks finds them by the clip's
    // index.
    for (const Clip& clip : model_.clips) {
      Push("animations", {{"name", clip.name}, {"extras", {{"loop", clip.playback == Clip::kLoop}}}});
    }
    for (int bone = 0; bone < skeleton_.Count(); ++bone) {
      AddTracks(bone, "translation", "VEC3",
                [](const Pose::Local& local) { return MirrorX(local.position); });
      AddTracks(bone, "scale", "VEC3", [](const Pose::Local& local) { return local.scale; });
      // Mirroring in x reverses turns about y and z and keeps those about x.
      AddTracks(bone, "rotation", "VEC4", [](const Pose::Local& local) {
        return glm::normalize(Vec4(local.rotation.x, -local.rotation.y, -local.rotation.z, local.rotation.w));
      });
    }
    // AddTracks writes a track to all clips or to none, so the first animation speaks for the
    // rest.
    if (!model_.clips.empty() && !json_["animations"][0].contains("channels")) {
      throw std::invalid_argument("none of the clips moves anything");
    }
  }

  std::string Container() {
    if (!binary_.empty()) Push("buffers", {{"byteLength", binary_.size()}});
    std::string text = json_.dump();
    // JSON is padded with spaces, which a parser skips; the binary is already padded by AddView.
    text.append(-text.size() % 4, ' ');
    // Copies the number's bytes in the machine's own order, which must be little-endian to suit
    // the format.
    const auto word = [](size_t value) {
      return std::string(Bytes(std::vector{static_cast<uint32_t>(value)}));
    };
    std::string chunks = word(text.size()) + "JSON" + text;
    // The length is given because the name ends in a zero byte, at which a plain string would
    // stop.
    if (!binary_.empty()) chunks += word(binary_.size()) + std::string("BIN\0", 4) + binary_;
    constexpr size_t kVersion = 2, kHeaderBytes = 12;
    // The total counts the header as well: 100 bytes of text and 8 of binary make chunks of 108 +
    // 16 = 124, so 136 is written.
    return "glTF" + word(kVersion) + word(kHeaderBytes + chunks.size()) + chunks;
  }

  const Model& model_;
  const Skeleton& skeleton_;
  Json json_;
  std::string binary_;
  std::map<std::string, int> accessors_;
  // Node numbers by name, for finding the parents of parts.
  std::map<std::string, int> nodes_;
  /// Of each node, in the model's space.
  std::vector<Vec3> origins_;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return Writer(model).Write(); }

}  // namespace forge::kit
