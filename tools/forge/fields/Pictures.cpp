/*
 * Photographs a finished battlefield with creatures posed in it, once for the stage page and once
 * for the loading screen. For each picture a Studio is opened, OpenSet loads the battlefield and
 * adjusts its air, the creatures are placed, Shoot takes the picture and Graded colours it.
 * Positions are given in the site's own axes and pass through InWorld on their way to the studio.
 * The picks come from the battlefield's number and from hashes, so the same number gives the same
 * arrangement again.
 */
#include "forge/fields/Pictures.h"

#include <fmt/core.h>

#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "forge/fields/baking/Site.h"
#include "forge/kit/Canvas.h"
#include "forge/studio/Studio.h"

namespace forge::fields {
namespace {

using engine::Object;

/// Just beyond the barricade, at the height of a walker's chest.
const Vec3 kLowCamera{0, 30, 165};
constexpr int kSupersampling = 2;

struct Actor {
  const char* kind;
  /// The build whose clips pose it; none for an animal, which has its own.
  const char* build;
  const char* clip;
  float seconds;
  /// From the ground below the low camera.
  Vec3 place;
  float scale = 1;
};

/// For each battlefield, those who fill its loading picture.
const std::vector<Actor> kCasts[] = {
    {{"jingcha1", "Walker", "Run_1", 0.2f, {19, 0, 40}},
     {"luren7", "Walker", "Walk_1", 0.3f, {-30, 0, 62}},
     {"Dakuaitou", "Hulk", "Shout_1", 0.6f, {-12, 0, 150}, 1.7f}},
    {{"xiaofang1", "Walker", "Run_2", 0.2f, {-21, 0, 43}},
     {"Gouzi", nullptr, "Run_1", 0.1f, {8, 0, 85}, 1.2f},
     {"Boss_juren", "Giant", "Fanu_1", 0.7f, {62, 0, 150}, 2.2f}},
    {{"Dapang6", "Fat", "Shout_1", 0.6f, {29, 0, 58}, 1.15f},
     {"luren2", "Walker", "Run_1", 0.1f, {-34, 0, 56}},
     {"feixingjiachong", nullptr, "Fly", 0.1f, {-14, 52, 95}}},
    {{"Boss_shizi", nullptr, "Run_1", 0.15f, {-22, 0, 80}, 1.4f},
     {"ganlandui", "Walker", "Run_3", 0.2f, {27, 0, 48}},
     {"Dakuaitou11", "Hulk", "Walk_1", 0.3f, {30, 0, 165}, 1.6f}},
    {{"Boss_Ganshiren", "Walker", "Zhaohuan", 0.8f, {-6, 0, 72}, 1.3f},
     {"cuipi9", "Frail", "Walk_1", 0.3f, {34, 0, 52}},
     {"bianfu", nullptr, "Fly", 0.1f, {-52, 50, 90}}},
};

// Sites are turned by kSiteYaw in the world. Creatures, camera, target and fire must all go
// through here, or they no longer line up with one another.
Vec3 InWorld(Vec3 inSite) { return FromEuler({0, kSiteYaw, 0}) * inSite; }

void Place(Studio& studio, const Actor& actor) {
  const std::string model = fmt::format("Models/Enemy/{}", actor.kind);
  const auto body = studio.AddModel(model);
  // luren7, with the build Walker, takes its clip from Models/Enemy/Clips/Walker, while Gouzi,
  // with none, takes it from its own model.
  studio.Freeze(*body, actor.build ? fmt::format("Models/Enemy/Clips/{}", actor.build) : model, actor.clip,
                actor.seconds);
  body->SetPosition(InWorld(kForward * kLowCamera.z + actor.place));
  // A turn of 180 faces back towards the camera's side, and the full bearing would have everyone
  // stare into the lens. Half of it lies between: at {-30, 0, 62} the bearing is about -26
  // degrees, so the body turns by -13.
  body->SetLocalEuler({0, kSiteYaw + 180 + BearingOf(actor.place) * 0.5f, 0});
  body->SetLocalScale(actor.scale);
  // Whoever is above the ground, such as the flyers at heights of 50 and 52, gets no shadow.
  if (actor.place.y > 0) return;
  const auto shadow = Object::Create("Shadow", body)->Add<engine::SpriteRenderer>();
  shadow->sprite = engine::Resources::Require<engine::Sprite>("Texture2D/Particles/Shadow");
  shadow->color = engine::Color::Black().WithAlpha(0.75f);
  shadow->size = Vec2(38);
  // Lifted a little off the ground so that the two do not flicker through each other, then laid
  // flat. As a child of the body it grows with the body's scale.
  shadow->Owner().SetLocalPosition(kUp);
  shadow->Owner().SetLocalEuler({90, 0, 0});
}

/// Walkers in a fan from `nearest` on.
void PlaceHorde(Studio& studio, int count, float nearest, int seed) {
  constexpr const char* kKinds[] = {"luren1", "luren2", "luren5", "luren6", "luren7", "luren8", "jingcha1"};
  constexpr const char* kGaits[] = {"Walk_1", "Walk_2", "Run_1"};
  for (int i = 0; i < count; ++i) {
    // Each walker has its own slice of the 80 degrees, about 11.4 for a horde of seven, and the
    // hash shifts it only within that slice. This spreads them without an even spacing.
    const float bearing = Lerp(-40.f, 40.f, (i + Hash(i, seed)) / count);
    // Steps of 3 through seven kinds meet each kind once before any comes again: seed 1 gives 1,
    // 4, 0, 3, 6, 2, 5. A list whose length divides by 3 would lose that.
    Place(studio, {kKinds[(i * 3 + seed) % std::size(kKinds)], "Walker", kGaits[i % std::size(kGaits)],
                   Hash(i, seed, 1), Polar(bearing, Lerp(nearest, 270.f, Hash(i, seed, 2)))});
  }
}

/// Darker, colder in the shade and dim towards the corners, by `drama` from 0 to 1.
engine::Picture Graded(const engine::Picture& picture, float drama) {
  return Draw(picture.width, picture.height, [&](Vec2 uv) {
    const Vec3 plain = engine::Rgb(picture.At(uv.x * picture.width, uv.y * picture.height));
    // The S-curve darkens what is below a half and brightens what is above: 0.25 becomes 0.156,
    // about 0.184 after the blend and 0.199 after the gain. The small sum tints the blacks blue.
    const Vec3 contrasty =
        Lerp(plain, plain * plain * (3.f - 2.f * plain), 0.7f) * 1.08f + Vec3(0, 0.008f, 0.02f);
    const float vignette = Lerp(0.3f, 1.f, Ramp(0.8f, 0.25f, glm::distance(uv, {0.5f, 0.42f})));
    return Vec4(Lerp(plain, contrasty * vignette, drama), 1);
  });
}

void OpenSet(Studio& studio, const std::string& battlefield) {
  constexpr float kSecondsForSmokeToRise = 10;
  constexpr engine::Color kDimming{0.68f, 0.7f, 0.74f};
  const auto air = studio.AddTemplate("Prefabs/Battlefields/" + battlefield)->Get<engine::Atmosphere>();
  // In play the creatures must stand out; here they should belong to the picture.
  air->skyLight = Lerp(air->skyLight, air->fogColor, 0.5f) * kDimming;
  // Dimmed twice, to about 0.46 in red and 0.55 in blue, so light from below falls off more than
  // light from the sky.
  air->groundLight = air->groundLight * kDimming * kDimming;
  air->fogStart = 60;
  // Both callers add their creatures after this, so the wait is for the set alone.
  studio.Wait(kSecondsForSmokeToRise);
}

engine::Picture Shoot(Studio& studio, Vec3 from, float pitch, float fieldOfView) {
  // The distance of 300 merely gives a direction. A negative pitch looks up: -8 raises the target
  // by about 42.
  const Vec3 target = from + FromEuler({pitch, 0, 0}) * kForward * 300.f;
  return studio.Shoot({InWorld(from), InWorld(target), fieldOfView}, engine::Color::Black());
}

engine::Picture StagePicture(const std::filesystem::path& resources, const std::string& battlefield,
                             int number) {
  Studio studio(resources, {1280, 720}, kSupersampling);
  OpenSet(studio, battlefield);
  PlaceHorde(studio, 7, 130, number);
  return Graded(Shoot(studio, kEye, -3, 52), 0.5f);
}

engine::Picture LoadingPicture(const std::filesystem::path& resources, const std::string& battlefield,
                               int number) {
  Studio studio(resources, {1920, 1080}, kSupersampling);
  OpenSet(studio, battlefield);
  // The number counts from 1 and must not exceed the five casts, as it is used as an index here.
  for (const Actor& actor : kCasts[number - 1]) Place(studio, actor);
  PlaceHorde(studio, 16, 160, number);
  const auto fire = Object::Create("Fire")->Add<engine::Light>();
  fire->color = {1, 0.55f, 0.25f};
  fire->intensity = 1.3f;
  fire->range = 150;
  // Low and just past the camera, on the left for odd numbers and on the right for even ones.
  fire->Owner().SetPosition(InWorld(kLowCamera + Vec3(number % 2 ? -45 : 45, -15, 10)));
  return Graded(Shoot(studio, kLowCamera, -8, 54), 1);
}

}  // namespace

// The name selects the battlefield's prefab. The number selects the cast, the seed of the horde,
// the side of the fire and the names of both files, so the two must belong together.
Outputs Pictures(const std::filesystem::path& resources, const std::string& battlefield, int number) {
  return {{fmt::format("Prefabs/BgSprite/{}.png", number),
           StagePicture(resources, battlefield, number).EncodePng()},
          {fmt::format("Texture2D/Loading/{}.png", number),
           LoadingPicture(resources, battlefield, number).EncodePng()}};
}

}  // namespace forge::fields
