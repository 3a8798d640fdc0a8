#pragma once

#include "engine/audio/Sound.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "game/core/DBMusic.h"
#include "game/core/UIPanelType.h"
#include "game/data/DBEnemy.h"
#include "game/data/SkillType.h"

namespace game {

NAMED_ENUM(PropSpriteType, Fire, Bullet, Speed, Reload);
NAMED_ENUM(ParticleType, ClickParticle, SlideParticle, LevelUpParticle, LightRingParticle, GreenOpenParticle,
           PurpleOpenParticle, BlueOpenParticle, OrangeOpenParticle, ChooseChangeParticle);

/// Resources by kind and key. A missing one is logged and is a ContentError; only "no sound" comes back
/// empty. Objects and particle systems are templates, to be cloned within the scene that asked for them.
class ResourceMananger final : public engine::Component {
 public:
  using SpriteAsset = engine::Asset<engine::Sprite>;

  static engine::Ref<engine::Object> GetEnemyObj(DBEnemy enemy);
  static engine::Ref<engine::Object> GetEnemyObj(int id);
  static engine::Asset<engine::Sound> GetAudioClip(DBMusic clip);
  static engine::Asset<engine::Template> GetUIGameObject(UIPanelType panel);
  /// The resource path of a panel's template.
  static std::string UIPanelPath(UIPanelType panel);
  static engine::Ref<engine::ParticleSystem> GetParticle(ParticleType particle);
  static engine::Ref<engine::Object> Get3DWeapon(int i);
  static SpriteAsset GetSkillSprite(SkillType skill);
  static SpriteAsset GetWeaponSprite(int gunId);
  static SpriteAsset GetAvatarSprite(int i);
  /// For a box of level i + 1.
  static SpriteAsset GetBoxSprite(int i);
  static SpriteAsset GetMilitarySprite(int rank);
  static SpriteAsset GetPropSprite(int propSpriteType);
  static SpriteAsset GetMoneySprite(const std::string& name);
  static SpriteAsset GetBgSprite(int i);

 private:
  void Started() override { Owner().KeepAcrossScenes(); }
};

}  // namespace game
