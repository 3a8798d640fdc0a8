#include "forge/fields/baking/Export.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Ktx.h"
#include "forge/fields/baking/Page.h"
#include "forge/kit/Glb.h"

namespace forge::fields {
namespace {

/// Texels to a radian of the player's view, straight ahead.
constexpr float kSharpness = 900;
/// The kill camera looks back from within this distance; farther off, nothing needs a back.
constexpr float kArenaRadius = 640;
constexpr float kFortRadius = 190;
/// The intro starts from here, and so looks over some of what hides a face.
const Vec3 kIntroCamera{0, 200, 0};
/// Where the scenery is cut into meshes that are culled one by one.
constexpr float kSectorEdges[] = {-181, -100, -55, -28, 0, 28, 55, 100, 181};

/// The game lights a fire at (-978, 177, 395) of the fort; this pose puts that on the middle piece.
const Frame kFort{.position = {97.8f, -8, 88}, .scale = 0.1f};

std::string Yaml(Vec3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); }
std::string YamlColor(Vec3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}, 1]", v.x, v.y, v.z); }

bool IsUnderground(const Face& face) { return face.normal.y < -0.99f && face.corner.y < 0.1f; }

/// As many texels as the face takes up pixels, and a few for the kill camera. None when nothing sees it.
Vec2 DensityOf(const Face& face, const Lighting& lighting) {
  if (IsUnderground(face)) return {};
  const Vec3 center = face.Center();
  const float distance = glm::distance(center, kEye);
  const float least = distance < kFortRadius ? 1.3f : distance < kArenaRadius ? 0.35f : 0;
  const auto faces = [&](Vec3 camera) { return glm::dot(face.normal, camera - center) > 0; };
  if (!faces(kEye) && !faces(kIntroCamera)) return Vec2(least);
  if (!faces(kEye) || !lighting.IsInSight(face)) return Vec2(std::max(least, 0.2f * kSharpness / distance));

  Vec2 density(0);
  for (const Vertex& vertex : face.mesh.vertices) {
    const Vec3 sight = Lerp(vertex.position, center, 0.4f) - kEye, along = glm::normalize(sight);
    const Vec2 breadth(glm::length(glm::cross(face.right, along)), glm::length(glm::cross(face.up, along)));
    const float aside = std::abs(BearingOf(sight));
    const float interest = Lerp(1.f, 0.6f, Ramp(40, 85, aside)) * Lerp(1.f, 0.1f, Ramp(100, 130, aside)) *
                           Lerp(1.f, 0.45f, Ramp(0.4f, 0.85f, std::abs(along.y)));
    density = glm::max(density, glm::max(breadth, 0.18f) * interest * kSharpness / glm::length(sight));
  }
  return glm::max(density, least);
}

void AddPart(Model& model, std::string name, Mesh mesh, int material, std::string parent = {}) {
  if (!mesh.indices.empty()) model.parts.push_back({std::move(name), {{std::move(mesh)}}, material, parent});
}

Mesh Within(const Frame& frame, const Mesh& mesh) {
  return mesh.Placed(frame.ToLocal({}), glm::conjugate(frame.rotation));
}

class BattlefieldWriter {
 public:
  BattlefieldWriter(const std::string& name, const Site& site)
      : site_(site), name_(name), path_("Models/Battlefields/" + name) {}

  Outputs Write() {
    PaintPages();
    AddScenery();
    AddColliders();
    AddFort();
    outputs_[path_ + ".glb"] = EncodeGlb(model_);
    outputs_[path_ + "Sky.png"] = site_.weather.Panorama().EncodePng();
    outputs_["Prefabs/Battlefields/" + name_ + ".yaml"] = Template();
    return std::move(outputs_);
  }

 private:
  static constexpr int kSolidMaterial = 0, kLaceMaterial = 1;

  /// A page's texels match the pixels as seen from the fort, so it needs no mipmaps. The pages are the
  /// largest pictures of a battle, and raw pixels spare its first frame their decoding.
  Texture AddPage(const std::string& page, const engine::Picture& picture) {
    outputs_[path_ + page + ".ktx"] = engine::ktx::Encode(picture);
    outputs_[path_ + page + ".json"] = R"({"mipmaps": false})";
    return {.file = name_ + page + ".ktx"};
  }

  void PaintPages() {
    const Lighting lighting(site_);
    for (const Face& face : site_.faces) {
      const Vec2 density = DensityOf(face, lighting);
      if (density.x == 0) continue;
      (face.finish->kind == Finish::kSolid ? solids_ : lace_).Add(face, density);
      if (face.collides) colliders_[face.finish->matter].Append(face.mesh);
    }
    model_.Add({.texture = AddPage("Solids", solids_.Paint(lighting, site_.weather)),
                .unlit = true,
                .shader = "Scenery"});
    model_.Add({.texture = AddPage("Lace", lace_.Paint(lighting, site_.weather)),
                .alpha = Material::Alpha::kBlend,
                .unlit = true,
                .shader = "Scenery"});
  }

  void AddScenery() {
    for (size_t i = 1; i < std::size(kSectorEdges); ++i) {
      Mesh mesh = solids_.Mapped([i](const Face& face) {
        const float bearing = BearingOf(face.Center());
        return face.part < 0 && bearing >= kSectorEdges[i - 1] && bearing < kSectorEdges[i];
      });
      // Nearest first, so that what is hidden is never shaded. Reversing also turns the triangles over.
      std::ranges::reverse(mesh.indices);
      for (size_t k = 0; k < mesh.indices.size(); k += 3) std::swap(mesh.indices[k], mesh.indices[k + 1]);
      AddPart(model_, fmt::format("Sector{}", i), mesh, kSolidMaterial);
    }
    AddPart(model_, "Lace", lace_.Mapped([](const Face& face) { return face.part < 0; }), kLaceMaterial);
    patches_ += "  Lace: {MeshRenderer: {order: -2}}\n";
  }

  void AddColliders() {
    for (const auto& [matter, mesh] : colliders_) {
      const std::string tag(engine::NameOf(matter));
      const Mesh bare = mesh.Changed([](Vertex& vertex) { vertex = {vertex.position, kUp}; });
      AddPart(model_, tag, bare.Compacted(), kSolidMaterial);
      patches_ +=
          fmt::format("  {0}: {{tag: {0}, MeshRenderer: {{enabled: false}}, MeshCollider: {{}}}}\n", tag);
    }
  }

  void AddFort() {
    model_.skeleton.Add("Fort", Skeleton::kNone, {});
    patches_ += fmt::format("  Fort: {{position: {}, scale: {}}}\n", Yaml(kFort.position), kFort.scale);
    for (int i = 0; i < std::ssize(site_.parts); ++i) {
      const auto& [name, frame, matter] = site_.parts[i];
      const auto belongs = [i](const Face& face) { return face.part == i; };
      AddPart(model_, name, Within(frame, solids_.Mapped(belongs)), kSolidMaterial, "Fort");
      AddPart(model_, name + "Lace", Within(frame, lace_.Mapped(belongs)), kLaceMaterial, name);
      patches_ +=
          fmt::format("  Fort/{}: {{style: fort-piece, tag: {}, position: {}, rotation: {}, scale: {}}}\n",
                      name, engine::NameOf(matter), Yaml(kFort.ToLocal(frame.position)),
                      Yaml(engine::ToEuler(frame.rotation)), 1 / kFort.scale);
    }
  }

  std::string Template() const {
    const Weather& weather = site_.weather;
    // Creatures get no baked light, so theirs is a little more generous than the ground's.
    constexpr float kFill = 0.09f;
    std::string text = fmt::format(
        "model: {0}\nstyle: battlefield\nrotation: [0, {1}, 0]\n"
        "Atmosphere: {{sky: {0}Sky, sunDirection: {2}, sunColor: {3}, skyLight: {4}, groundLight: {5}, "
        "fogColor: {6}}}\nchildren:\n",
        path_, kSiteYaw, Yaml(FromEuler({0, kSiteYaw, 0}) * weather.Sun()), YamlColor(weather.sunLight),
        YamlColor(weather.skyLight + 2 * kFill), YamlColor(weather.groundLight + kFill),
        YamlColor(Rgb(weather.fog)));
    for (const auto& [path, position, scale] : site_.effects)
      text += fmt::format("  - {{include: {}, position: {}, scale: {}}}\n", path, Yaml(position), scale);
    return text + "patch:\n" + patches_;
  }

  const Site& site_;
  std::string name_, path_, patches_;
  Page solids_{3072, 0}, lace_{2048, 0};
  std::map<Matter, Mesh> colliders_;
  Outputs outputs_;
  Model model_;
};

}  // namespace

Outputs ExportBattlefield(const std::string& name, const Site& site) {
  return BattlefieldWriter(name, site).Write();
}

std::string ExportProp(const Site& site, float density) {
  Page page(1024, 3);
  for (const Face& face : site.faces) {
    if (face.finish->kind == Finish::kSolid) page.Add(face, Vec2(density));
  }
  Model model;
  const int material = model.Add({.texture = {page.Paint(Lighting(site), site.weather)}, .gloss = 0.15f});
  AddPart(model, "Body", page.Mapped([](const Face&) { return true; }), material);
  return EncodeGlb(model);
}

}  // namespace forge::fields
