/*
 * Builds a resource path from an enum member's name, a number or a given name, and loads what is
 * there through AssetManager. Member names are therefore part of the paths: renaming a member
 * without its asset breaks the lookup. Objects and particle systems come back as the stored
 * template's own, so changing one changes the template.
 */
#include "game/core/ResourceMananger.h"

#include "game/core/AssetManager.h"

namespace game {
namespace {

using engine::NameOf;
using std::to_string;
using SpriteAsset = ResourceMananger::SpriteAsset;

SpriteAsset SpriteAt(const std::string& path) {
  return AssetManager::LoadAssetsFormResource<engine::Sprite>(path);
}

// Gives the root object inside the stored template, or null when the load gives nothing.
engine::Ref<engine::Object> ObjectAt(const std::string& path) {
  const auto stored = AssetManager::LoadAssetsFormResource<engine::Template>(path);
  return stored ? stored->Root() : nullptr;
}

}  // namespace

engine::Ref<engine::Object> ResourceMananger::GetEnemyObj(DBEnemy enemy) {
  return ObjectAt("Prefabs/Enemy/" + NameOf(enemy));
}

engine::Ref<engine::Object> ResourceMananger::GetEnemyObj(int id) {
  // The id is the enum's own value, so 100001 becomes xiaofang1 and loads
  // "Prefabs/Enemy/xiaofang1".
  engine::Ref<engine::Object> enemy = GetEnemyObj(static_cast<DBEnemy>(id));
  if (!enemy) engine::Log::Error("暂未有此id的对象=》》》》" + to_string(id));
  return enemy;
}

engine::Asset<engine::Sound> ResourceMananger::GetAudioClip(DBMusic clip) {
  // The tables write One for "no sound", and a name that is no clip's reads as 0.
  if (clip == DBMusic::One || !engine::IsMember(clip)) return nullptr;
  return AssetManager::LoadAssetsFormResource<engine::Sound>("Audio/" + NameOf(clip));
}

engine::Asset<engine::Template> ResourceMananger::GetUIGameObject(UIPanelType panel) {
  return AssetManager::LoadAssetsFormResource<engine::Template>(UIPanelPath(panel));
}

std::string ResourceMananger::UIPanelPath(UIPanelType panel) {
  return "Prefabs/UIPanelType/" + NameOf(panel);
}

engine::Ref<engine::ParticleSystem> ResourceMananger::GetParticle(ParticleType particle) {
  const engine::Ref<engine::Object> effect = ObjectAt("Prefabs/Particle/" + NameOf(particle));
  // The particle system is looked up on the template's root object, and a null root is passed on
  // as null.
  return effect ? effect->Get<engine::ParticleSystem>() : nullptr;
}

engine::Ref<engine::Object> ResourceMananger::Get3DWeapon(int i) {
  return ObjectAt("Prefabs/3DShowWeapon/" + to_string(i));
}
SpriteAsset ResourceMananger::GetSkillSprite(SkillType skill) {
  return SpriteAt("Prefabs/Skill/" + NameOf(skill));
}
SpriteAsset ResourceMananger::GetWeaponSprite(int gunId) {
  return SpriteAt("Prefabs/WeaponIcon/" + to_string(gunId));
}
SpriteAsset ResourceMananger::GetAvatarSprite(int i) { return SpriteAt("Prefabs/Avatar/" + to_string(i)); }
SpriteAsset ResourceMananger::GetBoxSprite(int i) {
  // The file number runs two ahead of the index: i = 0, a box of level 1, loads "Box2".
  return SpriteAt("Prefabs/BoxSprite/Box" + to_string(i + 2));
}
SpriteAsset ResourceMananger::GetMilitarySprite(int rank) {
  return SpriteAt("Prefabs/Military/" + to_string(rank));
}
SpriteAsset ResourceMananger::GetMoneySprite(const std::string& name) {
  return SpriteAt("Prefabs/MoneySprite/" + name);
}
SpriteAsset ResourceMananger::GetBgSprite(int i) { return SpriteAt("Prefabs/BgSprite/" + to_string(i)); }

SpriteAsset ResourceMananger::GetPropSprite(int propSpriteType) {
  // The caller's plain number is turned into the enum only to get the name that the sprite is
  // stored under.
  return SpriteAt("Prefabs/PropSprite/" + NameOf(static_cast<PropSpriteType>(propSpriteType)));
}

}  // namespace game
