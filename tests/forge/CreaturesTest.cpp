/*
 * Builds each body named in the enemy table and checks that its clips exist, that its feet keep up
 * with its speed and that its head can be hit. ForEachKind sets body and player for one row at a
 * time, and Hold freezes a clip at a chosen phase so that positions can be measured. ClipsOf works
 * out from a row's columns which clips are needed, and the checks of clips and feet both rely on
 * it.
 */
#include <fmt/core.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Physics.h"
#include "game/data/Table.h"
#include "game/data/records/ZombiesData.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using game::AnimatorType;
using game::SpecialEnemy;
using game::ZombiesData;
using Names = std::vector<std::string>;

// The number is not padded, so Baotousiwang_0 with a count of 2 gives Baotousiwang_01 and
// Baotousiwang_02.
void AddNumbered(Names& names, const char* stem, int count) {
  for (int number = 1; number <= count; ++number) names.push_back(fmt::format("{}{}", stem, number));
}

bool Flies(const ZombiesData& row) { return row.Flight_Walk == game::GameEnum::Flight_Walk::Flight; }

Names DeathClips() {
  Names clips = {"Death_Shooting_1"};
  AddNumbered(clips, "Death_From_Stroke_", 4);
  AddNumbered(clips, "Baotousiwang_0", 2);
  return clips;
}

/// What the clip banks, the abilities and the weapon can ask of this kind.
Names ClipsOf(const ZombiesData& row) {
  // A flying kind is listed with this one clip only, so the tests must not ask it for an idle or a
  // death clip.
  if (Flies(row)) return {"Fly"};
  Names clips = DeathClips();
  const auto add = [&clips](bool needed, Names names) {
    if (needed) clips.insert(clips.end(), names.begin(), names.end());
  };
  for (const auto& [stem, count] : {std::pair{"Idle_", 5}, {"Sleep_", 5}, {"Shout_", 3}, {"Fanu_", 2}})
    AddNumbered(clips, stem, count);
  add(true, {"Attack_M_1", "Daigongjizhuangtai", "Get_hit_1", "Get_Hit_L_1", "Get_Hit_R_1", "Jitui_1",
             "WalkCollide_01"});
  add(row.Speed > 0, {"Walk_1", "Walk_2", "Run_1", "Run_2", "Run_3", "Run_4", "Run_5"});
  add(row.SpecialProbability < 10, {"Daijipaxia", "Paxing", "Paxingdaiji", "Paxingda", "Paxingsiwang"});
  add(row.Special == SpecialEnemy::Destruction, {"Zibao_01"});
  add(row.Special == SpecialEnemy::Cure, {"Cure_01"});
  add(row.Special == SpecialEnemy::Resurgence, {"Daijidunxia", "Dunxiadaiji", "Dunxiazhanqi"});
  add(row.Special == SpecialEnemy::PenHuo, {"Penhuo"});
  add(row.Special == SpecialEnemy::Snake, {"Born"});
  add(row.DBEnemy == game::DBEnemy::Zibaozhizhu, {"Tiaochu"});
  add(row.DBEnemy == game::DBEnemy::Boss_Ganshiren2 || row.DBEnemy == game::DBEnemy::Boss_Ganshiren3,
      {"Jump_1"});
  add(row.WeaponID == 500004, {"AttackCddft_M_1", "AttackCddft_L_1", "AttackCddft_R_1"});
  for (const AnimatorType clip :
       {row.LongAttackAni, row.SummonAni, row.weaponIdel, row.weaponWalk, row.weaponRun, row.weaponAttack}) {
    // NameOf is called for None as well; the flag only keeps the name out of the list.
    add(clip != AnimatorType::None, {NameOf(clip)});
  }
  return clips;
}

class CreaturesTest : public EngineTest {
 protected:
  /// Runs the check on each row of the enemy table, with `body` its only body in the scene.
  void ForEachKind(const std::function<void(const ZombiesData&)>& check,
                   const std::string& folder = "Prefabs/Enemy/Bodies/") {
    const game::Table table("ZombiesData", ReadFile(ShippedResources() / "Datas/ZombiesData.csv"));
    const std::vector<ZombiesData> rows = table.Records<ZombiesData>();
    ASSERT_EQ(rows.size(), 58u);
    for (const ZombiesData& row : rows) {
      SCOPED_TRACE(NameOf(row.DBEnemy));
      body = Template::Instantiate(folder + NameOf(row.DBEnemy));
      player = body->GetBelow<ClipPlayer>();
      check(row);
      body->Destroy();
      RunFrames();
    }
  }

  void Hold(const std::string& clip, float phase) {
    ClipState& state = *player->Find(clip);
    player->Play(clip);
    // A speed of 0 keeps the time where it is put, and Wrap::Hold lets phase 1 show the last pose
    // rather than the first. The frame then poses the body.
    state.wrap = Wrap::Hold;
    state.speed = 0;
    state.time = phase * state.Length();
    RunFrames();
  }

  /// While a foot is on the ground it must move back as fast as the body goes forward.
  void ExpectFirmFooting(const std::string& clip, float speed, const Object& foot, float groundY) {
    constexpr int kSamples = 20;
    float slid = 0;
    int planted = 0;
    // The way that the body covers between two samples: at a speed of 100 a clip of 1 second gives
    // 5.
    const float stepLength = speed * player->Find(clip)->Length() / kSamples;
    // The first sample has no earlier one; a start this high keeps it from counting as planted.
    Vec3 last(kUnlimited);
    for (int sample = 0; sample <= kSamples; ++sample) {
      Hold(clip, float(sample) / kSamples);
      const Vec3 now = foot.Position();
      if (std::max(now.y, last.y) < groundY + 0.1f) {
        ++planted;
        // The clip plays on the spot, so a firm foot is found one stepLength further back;
        // whatever differs from that is slip.
        slid += glm::distance(now, last - kForward * stepLength);
      }
      last = now;
    }
    // Without this check a foot that never comes down would pass, as both sides of the next one
    // would be 0.
    EXPECT_GE(planted, kSamples / 4) << clip << ' ' << foot.Name();
    // On average 4% of a step may be lost: 10 planted samples with steps of 5 allow 2 in all.
    EXPECT_LE(slid, 0.04f * planted * stepLength) << clip << ' ' << foot.Name();
  }

  Ref<Object> body;
  Ref<ClipPlayer> player;
};

TEST_F(CreaturesTest, EveryKindHasTheClipsThatItCanBeAskedFor) {
  ForEachKind([this](const ZombiesData& row) {
    for (const std::string& clip : ClipsOf(row)) EXPECT_TRUE(player->Find(clip)) << clip;
  });
}

TEST_F(CreaturesTest, FeetDoNotSlideAtTheTablesSpeeds) {
  ForEachKind([this](const ZombiesData& row) {
    if (row.Speed == 0) return;
    const Ref<Object> foot =
        body->Search("Bip001 R Foot") ? body->Search("Bip001 R Foot") : body->Search("Leg R1 Hand");
    // Read before a clip is held, since the clips move the foot.
    const float groundY = foot->Position().y;
    for (const std::string& clip : ClipsOf(row)) {
      const bool walks = clip.starts_with("Walk_") || clip.starts_with("weaponWalk");
      const bool runs = clip.starts_with("Run_") || clip.starts_with("weaponRun");
      if (walks || runs) ExpectFirmFooting(clip, walks ? row.Speed : row.RunSpeed, *foot, groundY);
    }
  });
}

TEST_F(CreaturesTest, AShotAtTheHeadIsAHeadShotAndTheDeadLieDown) {
  ForEachKind([this](const ZombiesData& row) {
    Hold(Flies(row) ? "Fly" : "Idle_1", 0);
    const Ref<Object> crown = body->Search("Crown");
    // The ray starts 200 in front of the crown and points back at it; the Enemy layer is left out
    // so that its colliders cannot be hit first.
    const auto hit = Physics::Cast({crown->Position() + kForward * 200.f, -kForward},
                                   LayerMask::Except(LayerNamed("Enemy")));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Owner().Tag(), "Head");
    EXPECT_TRUE(body->Search("Bip001 L Foot")->Get<Collider>()) << "area effects would miss it";
    if (Flies(row)) return;

    // Read before the death clips are held: a height of 180 means that the crown must end below
    // 54.
    const float height = body->Find("sliderHp")->Position().y;
    for (const std::string& clip : DeathClips()) {
      Hold(clip, 1);
      EXPECT_GT(crown->Position().y, 0) << clip;
      EXPECT_LT(crown->Position().y, height * 0.3f) << clip;
    }
  });
}

}  // namespace
