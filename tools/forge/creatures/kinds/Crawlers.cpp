/*
 * Builds three spiders on one shared frame, and a cobra rising from its coil. The spider makers
 * call Spider for bones, legs, head and poses, then add their own abdomen to the bone it leaves
 * selected. The cobra strings its bones along a list of knots and leaves its skull to a helper. On
 * selects the bone that later shapes belong to until the next On, so the order of calls decides
 * what moves with what. The closing list pairs names with makers without running them.
 */
#include <fmt/core.h>

#include "forge/creatures/animals/Beast.h"
#include "forge/creatures/kinds/Kinds.h"

// The spiders and the cobra.
namespace forge::creatures {
namespace {

// Sets four pairs of legs round a point 2 ahead of the origin, from 28 degrees off straight ahead
// to 148, which is mostly backward. `girth` thickens the legs but leaves the joints, and so the
// stance, unchanged.
void AddSpiderLegs(Beast& beast, const Paint& chitin, const Paint& bands, float girth) {
  constexpr float kHeadings[] = {28, 68, 108, 148};
  for (int i = 0; i < 8; ++i) {
    const int pair = i / 2;
    const bool isLeft = i % 2 == 0;
    const Vec3 out = FromEuler({0, kHeadings[pair] * (isLeft ? -1 : 1), 0}) * kForward, middle(0, 0, 2);
    // Hip, knee and foot lie along `out`. The knee stands at 13.5, far above the hip at 7, which
    // arches the leg down to a foot at 0.3.
    const std::array<Vec3, 3> at = {middle + out * 2.8f + kUp * 7.f, middle + out * 10.f + kUp * 13.5f,
                                    middle + out * 16.f + kUp * 0.3f};
    // Opposite legs and neighbours on one side step about half a cycle apart. The first pair has
    // 0.5 on the left and 0 on the right, the second 0.06 and 0.56. The 0.06 per pair keeps the
    // legs from moving in exact step.
    const float phase = (pair % 2 == isLeft ? 0 : 0.5f) + 0.06f * pair;
    const int top = beast.AddLeg(fmt::format("Leg {}{}", isLeft ? "L" : "R", pair + 1), 0, at,
                                 {0, phase, phase, pair == 0});
    // The shin's middle is pushed 1.3 outward, so the lower leg bows instead of running straight
    // to the foot.
    const Vec3 shin = Lerp(at[1], at[2], 0.5f) + out * 1.3f;
    beast.trunk.On(top).Add(
        Chain({{at[0], 0.8f * girth}, {Lerp(at[0], at[1], 0.5f), girth}, {at[1], 0.7f * girth}}), chitin,
        0.3f);
    beast.trunk.On(top + 1)
        .Add(Chain({{at[1], 0.95f * girth}, {shin, 0.7f * girth}, {at[2], 0.28f}}), chitin)
        .Add(Limb(at[1], 0.6f * girth, at[1] + kUp * 2.4f + out, 0.14f), chitin, 0.2f)
        .Stain(Ball(at[1], 1.6f).With(Ball(shin, 1.1f)).Ragged(0.5f, 0.6f), bands, 0.2f, 0.85f);
  }
}

/// The abdomen is the tail's bone, and is left to the caller.
Beast Spider(const Paint& chitin, const Paint& bands, int eyeHex, float girth) {
  Beast beast{.walkStride = 10, .runStride = 19, .lift = 2.2f};
  // The pelvis has to be added first, because its index is written as a plain 0 wherever a bone,
  // leg or shape hangs from it.
  beast.skeleton.Add("Bip001 Pelvis", Skeleton::kNone, {0, 7, 2});
  beast.head = beast.skeleton.Add("Bip001 Head", 0, {0, 7.6f, 5});
  beast.jaw = beast.skeleton.Add("Bip001 Jaw", beast.head, {0, 7, 8.4f});
  beast.tail = {beast.skeleton.Add("Bip001 Tail", 0, {0, 8, -1.5f})};
  beast.hitBones = {0, beast.head, beast.tail[0]};
  beast.mouth = {0, 6, 10};
  beast.trunk.On(0).Add(Egg({0, 7.3f, 2}, {3.7f, 2.7f, 4.3f}), chitin);
  AddSpiderLegs(beast, chitin, bands, girth);
  Soil(beast.trunk, eyeHex, 0.15f);
  const Paint eyes = Plain(eyeHex).Glowing();
  // Four balls of falling size, mirrored, make eight eyes.
  beast.trunk.On(beast.head)
      .Add(Egg({0, 8.2f, 6.6f}, {2.8f, 2.4f, 2.7f}), chitin, 0.5f)
      .Add(Ball({0.9f, 8.6f, 8.7f}, 0.78f)
               .With(Ball({2.05f, 9, 7.7f}, 0.55f))
               .With(Ball({0.6f, 9.9f, 8}, 0.45f))
               .With(Ball({1.6f, 10, 7.1f}, 0.4f))
               .Mirrored(),
           eyes);
  beast.trunk.On(beast.jaw)
      .Add(Limb({1.1f, 7, 8.4f}, 1, {1.5f, 5.6f, 9.6f}, 0.85f).Mirrored(), chitin, 0.2f)
      .Add(Horn({{1.5f, 5.3f, 9.8f}, 0.6f}, {{1.8f, 3.4f, 10.4f}, 0.45f}, {{0.5f, 2.6f, 9.6f}, 0.16f})
               .Mirrored(),
           Ivory());
  beast.rearing = {.body = {0, 0.35f, -0.25f},
                   .bodyTurn = {-26, 0, 0},
                   .jaw = -35,
                   .paws = {0, 2.3f, -0.3f},
                   .tail = {24, 0, 0}};
  beast.striking = {.body = {0, -0.15f, 0.45f},
                    .bodyTurn = {8, 0, 0},
                    .jaw = 15,
                    .paws = {0, 0.1f, 0.55f},
                    .tail = {12, 0, 0}};
  // The roll of 172 degrees lays the dead spider almost flat on its back.
  beast.dead = {.body = {0, -0.1f, 0}, .bodyTurn = {0, 20, 172}, .jaw = 20, .loose = 1, .tail = {-25, 0, 0}};
  // Selects the abdomen's bone for the caller's next Add. Without this the abdomen would belong to
  // the jaw, the last bone selected above.
  beast.trunk.On(beast.tail[0]);
  return beast;
}

Creature BlastSpider() {
  Beast beast = Spider(Mottled(0x54382c, 0x281c1c, 1).Shiny(0.2f), Plain(0xc06c24), 0xffd040, 1.05f);
  const Paint embers = Scaly(0xffa028, 0x701408, 2.6f).Glowing(0.85f);
  beast.trunk.Add(Ball({0, 12, -5.5f}, 6), embers, 0.6f);
  // The blister is given the abdomen's own centre, so the two have to be moved together.
  Blister(beast.trunk, {0, 12, -5.5f}, {0, 1, 0.3f}, 6, 1.5f, Luminous(0xffc030, 0xfff8b0));
  return beast.Finish(1, 24, 48, 1800);
}

Creature Widow() {
  const Paint chitin = Mottled(0x4a4c60, 0x1e1e2a, 1.5f).Shiny(0.4f), red = Luminous(0xe01818, 0xff5030);
  Beast beast = Spider(chitin, Plain(0xa82420), 0xff3020, 0.95f);
  // Wide at both ends and 0.4 at the waist. It is turned and stretched round the origin and moved
  // last, since a turn after the move would swing it away from the abdomen.
  const Shape hourglass = Spindle({{-3.5f, 2.6f}, {0, 0.4f}, {3.5f, 2.6f}})
                              .Turned(Vec3(60, 0, 0))
                              .Scaled({1, 1, 2})
                              .At({0, 14.3f, -2.6f});
  beast.trunk.Add(Egg({0, 11.8f, -6.5f}, {5.2f, 5, 7}, {25, 0, 0}), chitin, 0.5f)
      .Stain(hourglass, red)
      .Add(Fangs({3.2f, 14, -4}, {6, 18, -3.5f}, 0.9f, {0, 1, -3}, 3), Ivory(), 0.3f);
  return beast.Finish(2.1f, 22, 44, 3000);
}

Creature Broodmother() {
  const Paint fur = Fibrous(0x8c7c68, 0x3c3030, kUp, 0.25f);
  Beast beast = Spider(fur, Plain(0xd8ccb0), 0xa0ff30, 1.3f);
  beast.trunk.Add(Egg({0, 12, -8}, {7.2f, 6.6f, 8.6f}, {15, 0, 0}).Ragged(0.25f, 1),
                  fur.Striped(0x4a2050, {0, 0.8f, -2.8f}, 0.4f, 0.8f), 0.6f);
  Blister(beast.trunk, {0, 12, -7}, {0, 1, 0.35f}, 14, 1.9f, Luminous(0x70d820, 0xf0ff90));
  beast.trunk.On(beast.head).Add(Fangs({1.6f, 10, 5.6f}, {3.2f, 13.6f, 6}, 0.7f), Ivory(), 0.2f);
  return beast.Finish(3.2f, 19.2f, 38.4f, 3800);
}

void SculptCobraHead(Beast& beast, const Paint& scales) {
  // The shapes below are written relative to this point and moved by it, so the skull follows the
  // head's bone. The cobra's head at (0, 36.5, 1.5) gives (0, 37.3, 3.5). Head and jaw bones must
  // exist by now.
  const Vec3 at = beast.skeleton[beast.head].position + Vec3(0, 0.8f, 2);
  beast.mouth = at + Vec3(0, -2, 4.5f);
  // The tongue starts on the middle line and ends 0.7 off it, so its mirrored halves overlap at
  // the root and part into a fork.
  beast.skull.On(beast.jaw)
      .Add(Limb({0, -1.6f, -0.8f}, 1.5f, {0, -4.6f, 3.6f}, 0.8f).Scaled({1.7f, 1, 1}).At(at),
           Mottled(0xdcd098, 0xa89860, 1))
      .Carve(Limb({0, -0.9f, 0.6f}, 1.1f, {0, -3.8f, 3.8f}, 0.7f).Scaled({1.7f, 1, 1}).At(at), 0.2f, Gore())
      .Add(Chain({{{0, -2.2f, 1}, 0.3f}, {{0.1f, -3.4f, 5.4f}, 0.25f}, {{0.7f, -4.4f, 7}, 0.13f}})
               .Mirrored()
               .At(at),
           Plain(0xc02848));
  beast.skull.On(beast.head)
      .Add(Limb({0, 0, -0.8f}, 2.1f, {0, 0, 4}, 1.1f).Scaled({1.55f, 1, 1}).At(at), scales, 0.4f)
      .Stain(Egg({0, -1.6f, 2.4f}, {1.9f, 0.8f, 2.6f}).At(at), Gullet())
      .Add(Horn({{1.25f, -0.7f, 4}, 0.42f}, {{1.4f, -2.4f, 4.9f}, 0.33f}, {{1.2f, -3.9f, 4.3f}, 0.12f})
               .Mirrored()
               .At(at),
           Ivory())
      .Add(Ball({1.75f, 0.7f, 2.6f}, 0.68f).Mirrored().At(at), Plain(0xffe020).Glowing())
      .Stain(Block({1.9f, 0.7f, 3.2f}, {0.11f, 0.6f, 0.5f})
                 .With(Ball({0.6f, 0.4f, 4.95f}, 0.25f))
                 .Mirrored()
                 .At(at),
             Plain(0x140c0c))
      .Add(Limb({1, 1.1f, 3.4f}, 0.42f, {2.9f, 2.5f, 0.4f}, 0.3f).Mirrored().At(at), scales, 0.35f);
}

Creature Cobra() {
  const Paint scales = Scaly(0x4c7850, 0x14241c, 0.9f).Shiny(0.25f);
  const Paint belly = Mottled(0xdcd098, 0xb0a068, 2).Striped(0x4c4020, kUp * 1.3f, 0.16f);
  const std::vector<Knot> spine = {{{0, -4, 0}, 4},      {{0, 5, 2}, 3.9f},   {{0, 13, 1}, 3.5f},
                                   {{0, 20, -2}, 3.1f},  {{0, 27, -3}, 2.7f}, {{0, 33, -1.5f}, 2.4f},
                                   {{0, 36.5f, 1.5f}, 2}};
  Beast beast;
  beast.skeleton.Add("Bip001 Pelvis", Skeleton::kNone, {0, 3, 1.5f});
  std::vector<Knot> coil;
  // Seventeen knots wind 432 degrees, or 1.2 turns. On the way the coil widens from 6 to 12.7,
  // sinks from 3 to about 1.1 and thins from 3.3 to about 0.5. It all hangs on the pelvis, so it
  // moves as one piece.
  for (int i = 0; i <= 16; ++i) {
    coil.push_back({FromEuler({0, 150 + 27.f * i, 0}) * kForward * (6 + 0.42f * i) + kUp * (3 - 0.12f * i),
                    3.3f - 0.011f * i * i});
  }
  beast.trunk.On(0).Add(Chain(coil), scales).Add(Chain({spine[0], spine[1]}), scales);
  // Knots 1 to 5 become bones 1 to 5, each carrying the stretch up to the next knot. Parent `i -
  // 1` and On(i) rely on the pelvis being bone 0 and on no other bone being added in between.
  for (size_t i = 1; i + 1 < spine.size(); ++i) {
    beast.neck.push_back(beast.skeleton.Add(fmt::format("Bip001 Spine{}", i), i - 1, spine[i].position));
    beast.trunk.On(i).Add(Chain({spine[i], spine[i + 1]}), scales);
  }
  beast.head = beast.skeleton.Add("Bip001 Head", beast.neck.back(), spine.back().position);
  beast.jaw = beast.skeleton.Add("Bip001 Jaw", beast.head, spine.back().position + Vec3(0, -0.4f, 1.2f));
  // Takes in the pelvis, the neck and the head; the jaw comes after the head and is left out.
  for (int bone = 0; bone <= beast.head; ++bone) beast.hitBones.push_back(bone);

  const Shape hood = Egg({2.6f, 29.5f, -2}, {5.6f, 8.3f, 1.2f}, {8, -18, -8}).Mirrored();
  beast.trunk.On(4)
      .Add(hood, scales, 1.2f)
      .Add(Fangs({7.2f, 27, -0.6f}, {10, 27.6f, 0.4f}, 0.6f, {0.1f, 2.8f, 0.35f}, 3), Ivory(), 0.2f)
      .Stain(Egg({4.6f, 29.8f, 0}, {2.3f, 5.4f, 2.4f}).Mirrored(),
             Mottled(0xb03020, 0x601418, 1).Striped(0x280c10, {-0.5f, 1.3f, 0}, 0.2f), 0.3f)
      .Stain(Egg({4.8f, 30.5f, 0}, {1.1f, 1.7f, 3}).Mirrored(), Luminous(0x90f020, 0xf0ff80));
  // A thinner copy of the body, moved forward, marks where the belly paint goes. At the first knot
  // a radius of 4 becomes 2.88 and the centre moves 3.2, so it pokes out in front but stays inside
  // at the sides and back.
  std::vector<Knot> front = spine;
  for (Knot& knot : front) knot = {knot.position + kForward * knot.radius * 0.8f, knot.radius * 0.72f};
  beast.trunk.Coat(Chain(front), 0.12f, belly).Stain(Ball({0, 37.4f, 3}, 1.9f), Gore());
  Gouge(beast.trunk, Touch(beast.trunk, {2, 15, 0}, -kForward), 1.5f);
  Soil(beast.trunk, 2, 0.14f);
  SculptCobraHead(beast, scales);
  beast.rearing = {.neck = {-26, 0, 0}, .head = {8, 0, 0}, .jaw = 18};
  // Neck and head turn opposite ways, so the head makes up for the neck's bend and keeps facing
  // its target.
  beast.striking = {.neck = {55, 0, 0}, .head = {-58, 0, 0}, .jaw = 22};
  beast.dead = {
      .body = {0, -1.2f, 0}, .bodyTurn = {0, 40, 0}, .neck = {150, 0, 35}, .head = {-110, 0, 0}, .jaw = -15};
  return beast.Finish(2.3f, 0, 0, 3600);
}

}  // namespace

std::vector<Kind> Crawlers() {
  return {{"Zibaozhizhu", BlastSpider},
          {"Boss_xiaozhizhu", Widow},
          {"Dazhizhuzhaohuan", Broodmother},
          {"yanjingshe", Cobra}};
}

}  // namespace forge::creatures
