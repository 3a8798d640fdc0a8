/*
 * Makes one square PNG for each row of a table of enemies. A single studio loads the model and
 * freezes it in a pose, a camera is aimed from its head joint, and the shot is laid over a painted
 * backdrop before it is encoded. The count of pictures made so far gives both the file's number
 * and the side the sitter is seen from, so the order of the table matters.
 */
#include "forge/creatures/Portraits.h"

#include <fmt/core.h>

#include "forge/kit/Canvas.h"
#include "forge/kit/Noise.h"
#include "forge/kit/Paint.h"
#include "forge/studio/Studio.h"

namespace forge::creatures {
namespace {

using namespace kit;

constexpr int kSize = 256;

struct Sitter {
  const char* kind;
  /// The build whose clips pose it; none for an animal, which has its own.
  const char* build;
  int backdropHex;
  /// How much of the model the picture's height takes in.
  float view = 14;
  /// From the head's joint to the middle of the picture.
  Vec3 offset{0, 1.6f, 2};
};

// Row 0 becomes `0.png`, row 1 `1.png` and so on: a row put in the middle renumbers those after it
// and swaps their viewing side.
const Sitter kSitters[] = {
    {"luren1", "Walker", 0xb06a1c},
    {"xiaofang1", "Walker", 0x2c6478, 15, {0, 2.3f, 2}},
    {"jingcha1", "Walker", 0xa03028, 15, {0, 2.2f, 2}},
    {"luren7", "Walker", 0x6c3c88, 15},
    {"ganlandui", "Walker", 0xb89420, 15},
    {"LuRen_weapon", "Walker", 0x28887c, 16, {0, 2.8f, 2}},
    {"cuipi9", "Frail", 0x689828},
    {"Dapang6", "Fat", 0xd05818},
    {"Dakuaitou11", "Hulk", 0x587088, 17, {0, 3, 2}},
    {"Boss_Ganshiren", "Walker", 0x902038, 17, {0, 3, 2}},
    {"LongTouRen_Boss", "Giant", 0x30588c, 19, {0, 2.8f, 3.5f}},
    {"Boss_shizi", nullptr, 0x3c7844, 20, {0, 0, 2.5f}},
};

/// The sitter before a glow of smoke that darkens towards the corners.
engine::Picture Mount(const engine::Picture& sitter, int backdropHex) {
  return Draw(kSize, kSize, [&](Vec2 uv) {
    const float fromMiddle = glm::distance(uv, {0.5f, 0.45f});
    // The ramp runs from far to near, so the glow is strongest in the middle. Noise added to the
    // distance frays its edge, and hashing the colour gives differently coloured backdrops
    // different smoke.
    const float glow = Ramp(0.8f, 0.1f, fromMiddle + 0.16f * Fractal({uv * 4.f, Hash(backdropHex) * 50}, 5));
    const engine::Color over = sitter.At(uv.x * kSize, uv.y * kSize);
    const Vec3 color = Lerp(Lerp(Rgb(0x101216), Rgb(backdropHex), glow), {over.r, over.g, over.b}, over.a);
    return Vec4(color * Lerp(0.55f, 1.f, Ramp(0.75f, 0.35f, fromMiddle)), 1);
  });
}

}  // namespace

Outputs Portraits(const std::filesystem::path& resources) {
  constexpr float kFieldOfView = 25;
  Studio studio(resources, {kSize, kSize});
  Outputs files;
  for (const Sitter& sitter : kSitters) {
    const std::string model = fmt::format("Models/Enemy/{}", sitter.kind);
    const auto subject = studio.AddModel(model);
    // Posing comes before the walk below, which reads where the head is in this pose.
    studio.Freeze(*subject, sitter.build ? fmt::format("Models/Enemy/Clips/{}", sitter.build) : model,
                  "Idle_1", 0);
    Vec3 target;
    subject->Walk([&](engine::Object& bone) {
      if (bone.Name() == "Bip001 Head") target = bone.Position() + sitter.offset;
    });
    // Half the wanted height over the tangent of half the angle: a view of 14 gives 7 /
    // tan(12.5°), about 31.6 units.
    const float distance = sitter.view / 2 / std::tan(glm::radians(kFieldOfView / 2));
    const Vec3 toCamera = FromEuler({2, files.size() % 2 ? -16 : 30, 0}) * kForward;
    const engine::Picture picture = studio.Shoot({target + toCamera * distance, target, kFieldOfView});
    const std::string path = fmt::format("Prefabs/Avatar/{}.png", files.size());
    files[path] = Mount(picture, sitter.backdropHex).EncodePng();
    // The studio is shared, so a sitter left in it would still be there for the next shot.
    studio.Remove(subject);
  }
  return files;
}

}  // namespace forge::creatures
