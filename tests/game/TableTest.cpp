/*
 * Checks how CSV text becomes typed records, how stage rows become waves of enemies, and whether
 * the shipped tables agree with each other. The first tests parse small texts written in place and
 * need no running game. The later ones boot it, because the managers they query serve the data
 * that the game loaded.
 */
#include "game/data/Table.h"

#include <set>

#include "engine/core/Files.h"
#include "game/core/GameDefines.h"
#include "game/core/ResourceMananger.h"
#include "game/data/LayoutBuilder.h"
#include "support/GameTest.h"
#include "support/ResourceMirror.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<ZombiesData> Enemies(const std::string& text) {
  return Table("ZombiesData", text).Records<ZombiesData>();
}

TEST(TableTest, CellsFillTheMembersThatTheHeaderNames) {
  // Spaces around a cell are dropped, a leading plus and an exponent are accepted (-2.5e1 is -25),
  // the unknown column raises no fault and the blank line gives no record. The last row stops
  // after its ID, so its other members keep their defaults.
  const auto rows =
      Enemies("ID,Unknown, Hp,Speed,AttackType,Special\r\n 7 ,x,9,-2.5e1, Long ,12\r\n\r\n+8\r\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ID, 7);
  EXPECT_EQ(rows[0].Hp, 0);
  EXPECT_EQ(rows[0].Speed, -25);
  EXPECT_EQ(rows[0].AttackType, AttackType::Long);
  EXPECT_EQ(static_cast<int>(rows[0].Special), 12);
  EXPECT_EQ(rows[1].ID, 8);
  EXPECT_EQ(rows[1].AttackType, AttackType::Near);
}

TEST(TableTest, AFaultNamesTheTableAndTheLine) {
  for (const char* row : {"1,2", "2,1,Near,4", "2.5", "3000000000", "2,", "2,nan", "2,1,near", " "}) {
    EXPECT_THAT([row] { Enemies(std::string("ID,Hp,AttackType\n1,1\n") + row); },
                ThrowsMessage<engine::ContentError>(HasSubstr("ZombiesData:3: ")))
        << row;
  }
  EXPECT_THROW(Enemies("ID,Hp,Hp\n1,2,3"), engine::ContentError);
}

TEST(LayoutTest, AWaveIsCorrectedOnceAndBossesComeLast) {
  const auto enemies = Enemies(
      "ID,ATK,Level,Boos_Critters\n3,30,A,Critters\n4,40,B,Critters\n5,50,C,Critters\n"
      "6,30,D,Critters\n9,500,A,Boss");
  engine::RandomStream random(1);
  LayoutBuilder builder(enemies, random);
  // One correction per wave. 3, 4 and 5 have ATK 30 + 40 + 50 = 120, so 3 goes and 90 remains. 3
  // and 4 make 70, so 3 is repeated to reach 100. 3 and 6 make 60 and become 90: the enemy added
  // comes from the wave itself, although 4 would fit exactly. An empty wave stays empty.
  const std::tuple<std::vector<int>, int, std::vector<int>> cases[] = {{{3, 4, 5}, 100, {4, 5}},
                                                                       {{3, 4}, 100, {3, 4, 3}},
                                                                       {{3, 6}, 100, {3, 6, 6}},
                                                                       {{3, 4}, 70, {3, 4}},
                                                                       {{}, 50, {}}};
  for (auto [critters, budget, expected] : cases) {
    builder.Correct(critters, budget);
    EXPECT_EQ(critters, expected);
  }

  const auto stages = [](const char* row) {
    return Table("", std::string("ID,Wave,WaveCount,Level,BossLevel,BossCount\n") + row)
        .Records<WaveDataStage>();
  };
  // Critters 3 and 4 spend exactly 70 (30 + 40), so no correction applies. The two bosses join the
  // last wave only, after its critters.
  const std::string json = builder.LoadData(stages("7,70,2,AB,A,2")).ToJson();
  EXPECT_EQ(json, R"({"listLevelDatas":[{"Level":7,"waveDatas":[{"wave":0,"zombiesIdList":[3,4]},)"
                  R"({"wave":1,"zombiesIdList":[3,4,9,9]}]}]})"
                  "\n");
  EXPECT_EQ(Class::LevelData::FromJson(json).ToJson(), json);
  // A level letter without a matching enemy is a fault wherever it stands, even for a boss count
  // of 0. So is a row that names no critter level.
  for (const char* broken : {"1,70,1,AE,A,0", "1,70,1,,A,0", "1,70,1,A,Z,1", "1,70,1,A,Z,0", "1,70,1,A,AZ,1"})
    EXPECT_ANY_THROW(builder.LoadData(stages(broken)));
}

using ShippedTablesTest = GameTest;

TEST_F(ShippedTablesTest, ABrokenTableStopsTheStartAndLeavesTheSave) {
  EnterLobby();
  driver->Application().Quit();
  const std::filesystem::path file = GameDefines::SAVEDATA_FILENAME();
  // Read after Quit and before Kill, as the reference for what the failed start must leave
  // untouched.
  const std::string save = engine::ReadFile(file);
  Kill();

  options.resources = MirrorShippedResources(folder / "resources", {"Datas"});
  engine::WriteFile(options.resources / "Datas/SkillData.csv", "ID,CD\n1,soon");
  EXPECT_THAT([this] { Boot(); },
              ThrowsMessage<engine::FatalError>(HasSubstr("Datas/SkillData.csv:2: \"soon\"")));
  EXPECT_EQ(engine::ReadFile(file), save);
}

TEST_F(ShippedTablesTest, EveryRowThatTheGameLooksUpIsThere) {
  Boot();
  std::set<int> stars;
  for (const WeaponType gun : engine::AllOf<WeaponType>()) {
    const Row<GunData> row = GunDataManager::GetGunInfo(static_cast<int>(gun));
    EXPECT_EQ(row->WeaponType, gun);
    EXPECT_GE(DamageDataManager::GetDamageInfo(gun)->Head, DamageDataManager::GetDamageInfo(gun)->Leg);
    stars.insert(row->Star);
  }
  EXPECT_THAT(stars, ElementsAre(1, 2, 3, 4));
  for (const SkillType skill : engine::AllOf<SkillType>()) {
    const int id = SkillDataManager::GetSkillInfo(skill)->ID;
    EXPECT_EQ(id, static_cast<int>(skill));
    // The texts of the Skill group are offset by three: skill 1 takes its name from entry 4.
    EXPECT_EQ(SkillDataManager::GetSkillInfo(id)->Name,
              LanguageDataManager::Group("Skill").at(id + 3)->English);
  }
  // Starts at 2, so no experience row is demanded for level 1.
  for (int level = 2; level <= kMaxPlayerLevel; ++level) EXPECT_GT(ExpDataManager::GetExpInfo(level)->Exp, 0);
  for (int day = 1; day <= 30; ++day)
    EXPECT_LE(SignInDataManager::GetSignInInfo(day)->RewardType, RewardType::Box3);
  for (int prize = 1; prize <= 13; ++prize) EXPECT_GT(PrizeDataManager::GetPrizeInfo(prize)->Num, 0);
  EXPECT_TRUE(DiffDataManager::GetDiffInfo(1) && PlayerDataManager::GetPlayerInfo());

  const MyGame& tables = MyGame::Instance();
  // Skill ids count from 1, so the number of skill rows is itself a valid id.
  for (const EquipData& item : tables.m_equipDatas)
    EXPECT_LE(item.SkillID, std::ssize(tables.m_equipskillDatas));
  std::set<std::string> groups;
  for (const LanguageData& text : tables.m_languageDatas) groups.insert(text.Panel);
  EXPECT_EQ(groups.size(), 24u);
  for (const DBMusic clip : engine::AllOf<DBMusic>()) {
    // An equality, so it also fails if One should ever gain a clip.
    EXPECT_EQ(ResourceMananger::GetAudioClip(clip) != nullptr, clip != DBMusic::One) << engine::NameOf(clip);
  }
}

TEST_F(ShippedTablesTest, TheCampaignBringsEveryEnemyAndBattlefield) {
  Boot();
  std::set<int> met, battlefields;
  // Follows CommonID from enemy to enemy until it is 0 or leads to one already met, which also
  // ends a loop in the data.
  const auto meet = [&met](int id) {
    while (id != 0 && met.insert(id).second) id = ZombiesDataMananger::GetHerdData(id)->CommonID;
  };
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const Row<WaveDataStage> row = ZombiesDataMananger::GetWaveData(stage);
    battlefields.insert(row->WaveType);
    EXPECT_TRUE(0 < row->Bronze && row->Bronze < row->Silver && row->Silver < row->Gold) << stage;
    const Class::ListLevelData* level = Hub().Get().Find(stage);
    // Asserted rather than expected, because the loop below reads through the pointer.
    ASSERT_TRUE(level && std::ssize(level->waveDatas) == row->WaveCount) << stage;
    for (const Class::waveData& wave : level->waveDatas) {
      EXPECT_FALSE(wave.zombiesIdList.empty()) << stage;
      for (const int id : wave.zombiesIdList) meet(id);
    }
  }
  EXPECT_THAT(battlefields, ElementsAre(1, 2, 3, 4, 5));
  for (const DBEnemy enemy : engine::AllOf<DBEnemy>()) {
    EXPECT_EQ(ZombiesDataMananger::GetHerdData(enemy)->ID, static_cast<int>(enemy));
    EXPECT_TRUE(met.contains(static_cast<int>(enemy))) << engine::NameOf(enemy);
  }
}

}  // namespace
}  // namespace game
