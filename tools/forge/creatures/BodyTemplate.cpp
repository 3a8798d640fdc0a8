/*
 * Writes the YAML templates for a finished creature and for carried weapons. The body template
 * holds the model, its clips and what is fitted to the finest mesh; the target template includes
 * that body and adds components to the same hit bones. Values at the root are measured on the
 * scaled model, whereas colliders and anchors under a bone stay in model units, relative to that
 * bone.
 */
#include "forge/creatures/BodyTemplate.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace forge::creatures {
namespace {

/// Area effects find an enemy by its one collider of this name.
constexpr const char* kMarkerBone = "Bip001 L Foot";
/// The effects are made for a body of this height.
constexpr float kWalkerHeight = 45;

std::string Text(Vec3 v) { return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", v.x, v.y, v.z); }

// `origin` shifts the centre only. No rotation is undone, so a bone's box relies on the bone
// having the model's axes at rest.
std::string Box(const Bounds& box, Vec3 origin = {}) {
  return fmt::format("BoxCollider: {{center: {}, size: {}}}", Text(box.Center() - origin), Text(box.Size()));
}

// Names must match exactly, prefix included: "Bip001 L Calf" gives "legL". Every other bone, such
// as one of the spine, counts as "middle".
const char* HitTag(const std::string& bone) {
  constexpr std::pair<const char*, const char*> kTags[] = {
      {"Head", "Head"},       {"L UpperArm", "armL"}, {"L Forearm", "armL"}, {"L Hand", "armL"},
      {"R UpperArm", "armR"}, {"R Forearm", "armR"},  {"R Hand", "armR"},    {"R Thigh", "legR"},
      {"R Calf", "legR"},     {"R Foot", "legR"},     {"L Thigh", "legL"},   {"L Calf", "legL"},
      {"L Foot", "legL"}};
  for (const auto& [part, tag] : kTags) {
    if (bone == std::string("Bip001 ") + part) return tag;
  }
  return "middle";
}

/// Round most of the surface that follows each hit bone: a box out to the tip of every horn would catch
/// shots that plainly miss.
Bounds FleshOf(const Creature& creature, int hitBone) {
  // The jaw's surface is counted for its parent, so the jaw needs no box of its own. Listed as a
  // hit bone, it would find no surface at all.
  const auto owner = [&](int bone) {
    const bool isJaw = creature.model.skeleton[bone].name == "Bip001 Jaw";
    return isJaw ? creature.model.skeleton[bone].parent : bone;
  };
  std::vector<std::pair<Vec3, float>> patches;
  float total = 0;
  for (const Part& part : creature.model.parts) {
    const Mesh& mesh = part.levels[0].mesh;
    for (int corner = 0; corner < std::ssize(mesh.indices); ++corner) {
      const Vertex& vertex = mesh.vertices[mesh.indices[corner]];
      if (owner(vertex.bones[0]) != hitBone) continue;
      // Each corner weighs as much as its triangle's area, so a finely meshed detail counts no
      // more than a coarse patch of the same size. Only the vertex's first bone decides whose
      // flesh it is.
      total += patches.emplace_back(vertex.position, glm::length(mesh.AreaNormal(corner / 3))).second;
    }
  }
  constexpr float kLeftOut = 0.03f, kMargin = 0.3f;
  Bounds box;
  for (int axis = 0; axis < 3; ++axis) {
    std::sort(patches.begin(), patches.end(),
              [axis](const auto& a, const auto& b) { return a.first[axis] < b.first[axis]; });
    // Along each axis, `min` moves on until more than 3% of the area has passed, and `max` until
    // more than 97% has. With 100 patches of equal weight, the fourth sets `min` and the 98th sets
    // `max`, so a thin horn beyond them is left out. The margin is added afterwards.
    float passed = 0;
    for (const auto& [position, area] : patches) {
      if (passed <= total * kLeftOut) box.min[axis] = position[axis];
      if (passed <= total * (1 - kLeftOut)) box.max[axis] = position[axis];
      passed += area;
    }
  }
  return box.Grown(kMargin);
}

// Writes an entry for each bone that has a collider or a child, and leaves the others out.
// Positions become relative to the bone, because the patch is applied to the bone's own node.
std::string BonePatches(const Creature& creature) {
  const Skeleton& bones = creature.model.skeleton;
  std::string patches;
  for (int bone = 0; bone < bones.Count(); ++bone) {
    std::string lines, children;
    if (std::count(creature.hitBones.begin(), creature.hitBones.end(), bone) > 0) {
      lines = fmt::format("    tag: {}\n    {}\n", HitTag(bones[bone].name),
                          Box(FleshOf(creature, bone), bones[bone].position));
    }
    for (const Anchor& anchor : creature.anchors) {
      if (anchor.bone != bone) continue;
      children += fmt::format("      - {{name: {}, position: {}}}\n", anchor.name,
                              Text(anchor.position - bones[bone].position));
    }
    // A skeleton without the marker bone gets a stand-alone child of that name under its first
    // bone. Area effects can then find the creature, and the `$` reference that `TargetTemplate`
    // writes for the marker has a node to meet.
    if (bone == 0 && bones.Find(kMarkerBone) == Skeleton::kNone) {
      children += fmt::format("      - {{name: {}, tag: legL, BoxCollider: {{}}}}\n", kMarkerBone);
    }
    if (!children.empty()) lines += "    children:\n" + children;
    if (!lines.empty()) patches += fmt::format("  ${}:\n{}", bones[bone].name, lines);
  }
  return patches;
}

Bounds ExtentOf(const Model& model) {
  Bounds extent;
  for (const Part& part : model.parts) extent = extent.With(part.levels[0].mesh.Extent());
  return extent;
}

}  // namespace

std::string BodyTemplate(const Creature& creature, const std::string& modelPath) {
  // The mesh is measured unscaled and the corners are multiplied afterwards, since the template
  // applies `scale` to the model and not to the root's collider.
  const Bounds unscaled = ExtentOf(creature.model),
               extent{unscaled.min * creature.scale, unscaled.max * creature.scale};
  const Vec3 size = extent.Size();
  return fmt::format(R"(include: Prefabs/Enemy/Shared/Enemy
{box}
NavAgent: {{radius: {radius:.1f}}}
patch:
  jiangshi:
    model: {model}
    scale: {scale:.3f}
    ClipPlayer: {{clips: [{clips}]}}
  shadowTexture: {{SpriteRenderer: {{size: [{shadowWidth:.1f}, {shadowLength:.1f}]}}}}
  sliderHp: {{position: [0, {top:.1f}, 0]}}
  Aura: {{scale: {aura:.2f}}}
{bones})",
                     fmt::arg("box", Box(extent)), fmt::arg("radius", glm::clamp(size.x * 0.36f, 6.f, 16.f)),
                     fmt::arg("model", modelPath), fmt::arg("scale", creature.scale),
                     fmt::arg("clips", creature.library.empty() ? modelPath : creature.library),
                     fmt::arg("shadowWidth", size.x * 1.2f + 10),
                     fmt::arg("shadowLength", std::max(size.x, size.z) * 1.2f + 10),
                     fmt::arg("top", extent.max.y + 4),
                     fmt::arg("aura", std::max(size.y, size.z * 0.8f) / kWalkerHeight),
                     fmt::arg("bones", BonePatches(creature)));
}

// The set lists the marker once even if it is a hit bone too, and keeps the output in a fixed
// order whatever the order of `hitBones`.
std::string TargetTemplate(const Creature& creature, const std::string& bodyPath) {
  std::set<std::string> colliders = {kMarkerBone};
  for (const int bone : creature.hitBones) colliders.insert(creature.model.skeleton[bone].name);
  std::string text = fmt::format("include: {}\npatch:\n  jiangshi: {{AniEvent: {{}}}}\n", bodyPath);
  for (const std::string& name : colliders) text += fmt::format("  ${}: {{ColliderTriggle: {{}}}}\n", name);
  return text;
}

// The patch goes to the node named after the first part, so the box and the tag land on the weapon
// itself. The box covers all the parts and needs no origin, as it is given in the model's space.
std::string WeaponTemplate(const Model& model, bool isShield, const std::string& modelPath) {
  // A haft leans outwards, or it would hide the head.
  const Vec3 tilt = isShield ? Vec3(0) : Vec3(12, 52, 0);
  return fmt::format("model: {}\nrotation: {}\npatch:\n  {}:\n    tag: Weapon\n    {}\n", modelPath,
                     Text(tilt), model.parts[0].name, Box(ExtentOf(model)));
}

}  // namespace forge::creatures
