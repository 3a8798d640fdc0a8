/*
 * Prepares an enemy's bones for hit detection: ColliderAdd walks the colliders below Parent, tags
 * each bone with the body zone that ZoneOf reads from its name, and attaches a ColliderTriggle.
 * Parent must be set before either method is called.
 */
#include "game/enemies/ColliderHelp.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/Tag.h"
#include "game/enemies/ColliderTriggle.h"

namespace game {
namespace {

const char* ZoneOf(const std::string& bone) {
  constexpr std::pair<const char*, const char*> kZones[] = {
      {"Bip001 Head", Tag::Head},   {"Bip001 L UpperArm", Tag::ArmL}, {"Bip001 L Forearm", Tag::ArmL},
      {"Bip001 L Hand", Tag::ArmL}, {"Bip001 R UpperArm", Tag::ArmR}, {"Bip001 R Forearm", Tag::ArmR},
      {"Bip001 R Hand", Tag::ArmR}, {"Bip001 R Thigh", Tag::LegR},    {"Bip001 R Calf", Tag::LegR},
      {"Bip001 R Foot", Tag::LegR}, {"Bip001 L Thigh", Tag::LegL},    {"Bip001 L Calf", Tag::LegL},
      {"Bip001 L Foot", Tag::LegL}};
  // The part may sit anywhere in the name, so a prefix or suffix does no harm; "Bip001 Spine"
  // matches nothing and counts as middle.
  for (const auto& [part, zone] : kZones) {
    if (bone.find(part) != std::string::npos) return zone;
  }
  return Tag::middle;
}

}  // namespace

void ColliderHelp::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Parent); }

void ColliderHelp::ColliderAdd() {
  for (const auto& collider : Parent->GetAllBelow<engine::Collider>()) {
    engine::Object& bone = collider->Owner();
    const bool isHitShape = collider.As<engine::CapsuleCollider>() || collider.As<engine::BoxCollider>();
    // The root is recognised by name, so a bone below it with the same name is skipped too.
    if (!isHitShape || bone.Name() == Parent->Name()) continue;
    bone.SetTag(ZoneOf(bone.Name()));
    // A bone with two hit shapes comes up twice but still gets one ColliderTriggle.
    bone.GetOrAdd<ColliderTriggle>();
  }
  engine::Log::Info("绑定完成~~~~~~~~~~~~~~");
}

engine::Ref<engine::Object> ColliderHelp::GetParent(const std::string& m_name) const {
  engine::Ref<engine::Object> found = Parent->Search(m_name);
  // A failed search is only logged; the caller receives the empty reference and must check it.
  if (!found) engine::Log::Error("暂未查询到该节点     " + m_name);
  return found;
}

}  // namespace game
