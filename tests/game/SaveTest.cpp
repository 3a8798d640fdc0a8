/*
 * Checks how the record of progress is written, read, repaired and recovered. The fixture plants
 * files in the data folder, starts the game and looks at the record in memory, the files left on
 * disk and what was printed or shown. Save holds the current record and Save.bak an earlier one;
 * quitting, pausing and SaveManager::Save write them. Kill ends the game, after which a test can
 * plant the next file and boot again.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <csignal>
#include <functional>

#include "engine/Application.h"
#include "engine/core/Files.h"
#include "game/data/IOHelper.h"
#include "game/data/SaveManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// No file may grow past a few hundred bytes, as on a full disk. It also stops root, which a folder without
/// write permission does not.
class FullDisk {
 public:
  FullDisk() {
    // Going past the limit sends SIGXFSZ, which would end the process; ignored, it lets the write
    // fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered. Without privileges, a lowered hard limit could not be raised
    // again by the destructor.
    const rlimit full{1000, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // A copy would lift the limit when it goes, while the original still stands for a full disk.
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

class SaveTest : public GameTest {
 protected:
  fs::path File(const std::string& name = "Save") const { return options.dataDirectory / "Data" / name; }

  /// Goes through the openssl program, so that the format is checked by something other than our own code.
  std::string Openssl(const char* direction, std::string_view input) const {
    constexpr char kKeyInHex[] = "7062776e716864746b726d76637a67736a6661656c6f75697962746e77716872";
    engine::WriteFile(folder / "in", input);
    // -a -A means Base64 on a single line, and -K takes the raw key, so neither a salt nor a
    // password enters. The files in and out are overwritten by the next call.
    const std::string command =
        fmt::format("cd {} && openssl enc {} -aes-256-ecb -a -A -K {} -in in -out out",
                    folder.Path().string(), direction, kKeyInHex);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return engine::ReadFile(folder / "out");
  }

  /// The cause that the window gives in each notice that progress cannot be saved.
  std::vector<std::string> ToldCauses() const {
    const std::vector<drive::Driver::Widget> widgets = driver->Widgets();
    std::vector<std::string> causes;
    // The cause is the widget right after the title. i + 1 is compared because size() - 1 would
    // wrap round on an empty list.
    for (size_t i = 0; i + 1 < widgets.size(); ++i)
      if (widgets[i].text == "Progress cannot be saved") causes.push_back(widgets[i + 1].text);
    return causes;
  }

  std::vector<std::string> Pressable() const {
    std::vector<std::string> paths;
    for (const drive::Driver::Widget& widget : driver->Widgets())
      if (widget.pressable) paths.push_back(widget.path);
    return paths;
  }

  // Pausing writes the save, so this triggers one without leaving the scene.
  void PauseAndResume() {
    for (const bool paused : {true, false}) driver->Application().SetPaused(paused);
  }

  /// Boots from a record such as an older version wrote: it gets the keys that every record holds where it
  /// lacks them, with their first values.
  void BootFrom(std::string_view json) {
    nlohmann::json record = nlohmann::json::parse(json);
    const nlohmann::json first =
        nlohmann::json::parse(IOHelper::SerializeObject(SaveData::GetDefaultSaveData()));
    // Keys given by the test stay untouched, even with values out of range: those are for the
    // repair to handle.
    for (const std::string_view key : SaveData::kKeysOfEveryRecord)
      if (!record.contains(key)) record[std::string(key)] = first[std::string(key)];
    engine::WriteFile(File(), Openssl("-e", record.dump()));
    Boot();
  }

  /// Boots and quits twice, so that the file and its backup both hold a record with this much money; then
  /// ends the game.
  void SaveTwiceWithMoney(int money) {
    Boot();
    Save().PlayerMoney = money;
    // The first quit writes the money over the default record, which becomes the backup; the
    // second brings a record with the money into the backup as well.
    Restart();
    Restart();
    Kill();
  }

  /// Boots, and gives what the start printed.
  std::string BootAndListen() {
    testing::internal::CaptureStderr();
    Boot();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(SaveTest, AFirstLaunchWritesTheDefaultRecordInTheFilesFormat) {
  Boot();
  const std::string json = Openssl("-d", engine::ReadFile(File()));
  // Key order and number style count here, such as 1.0 for a whole float, since the start and the
  // end are compared as text.
  EXPECT_THAT(
      json,
      testing::StartsWith(
          R"({"BGMMute":false,"AudioMute":false,"ShockOff":false,"BgmVolume":1.0,"EffectVolume":1.0,"wave":1,"mainWeaponID":2,"subWeaponID":1,"Mouselimit":0.3,"PlayerMoney":0,"PlayerWeaponList":[],)"));
  EXPECT_THAT(json, HasSubstr(R"("LastSignInTime":"2000-01-01T00:00:00",)"));
  EXPECT_THAT(json, HasSubstr(R"("PlayerAvatar":0,"playerProp":null,"BoxList":[],)"));
  EXPECT_THAT(
      json,
      testing::EndsWith(
          R"("NowMissionTarget":null,"FullTiLiTime":"0001-01-01T00:00:00","Player_TiLi":0,"LastGetTimeMoney":"0001-01-01T00:00:00","LastGetTimeCoins":"0001-01-01T00:00:00"})"));

  EXPECT_THAT(Save().SkillPool, ElementsAre(7, 9, 0));
  EXPECT_THAT(Save().SkillCardNumList, ElementsAre(0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0));
  EXPECT_THAT(Save().PlayerName, testing::MatchesRegex("PLAYER [A-Y]{2}[0-8]{3}"));
  // In the file this is still year 1; the running game has already set it from its clock.
  EXPECT_EQ(Save().LastGetTimeMoney.Year(), 2030);
  EXPECT_EQ(Save().WaveDiffNormal, 1);
}

TEST_F(SaveTest, ARecordSurvivesARestartInAnyTimeZone) {
  // POSIX counts the offset westwards, so -5:30 means 5:30 ahead of UTC. tzset makes the running
  // process take the new zone.
  setenv("TZ", "EAST-5:30", 1);
  tzset();
  Boot();
  // Adding up 0.04 in float ends one step below 0.2f, and it takes nine digits to bring exactly
  // this value back.
  Save().playerProp.Bullet = 0.04f + 0.04f + 0.04f + 0.04f + 0.04f;
  Save().PlayerName = "\"Zoë\"";
  Save().LastSignInTime = DateTime::Now().AddSeconds(0.25);
  const std::string before = IOHelper::SerializeObject(Save());
  EXPECT_THAT(before, HasSubstr(R"("LastSignInTime":"2030-01-01T12:00:00.266667+05:30")"));
  EXPECT_THAT(before, HasSubstr(R"("Bullet":0.199999988,"SkillCd":0.0,)"));
  Restart();
  EXPECT_EQ(IOHelper::SerializeObject(Save()), before);

  setenv("TZ", "UTC0", 1);
  tzset();
  Restart();
  EXPECT_EQ(Save().LastSignInTime.ToString(), "2030-01-01T06:30:00.266667+00:00");
}

TEST_F(SaveTest, TheRepairPadsListsAndBringsIndexesIntoRange) {
  // A number beyond its range goes to the nearer end: wave 9999 becomes 496 and mainWeaponID -4
  // becomes 1. PropLevel is null and must still come out as a full list.
  BootFrom(
      R"({"Future":1,"wave":9999,"mainWeaponID":-4,"PlayerLevel":500,"PlayerAvatar":12,"PlayerMoney":1e30,
    "FightPower":-7,"WeaponLevelList":[12,10,-1],"SkillPool":[99],"BoxList":[9,2],"BoxReduceTime":[5],
    "GunsKillNumList":[3],"HeroSkills":[{"ID":40,"Num":2}],"HeroGuns":[{"Bullet":8}],"EquipSaveDatas":[{"ID":11}],
    "PropLevel":null,"AddWeaponPowerLevel":[51]})");
  const SaveData& save = Save();
  EXPECT_THAT((std::vector{save.wave, save.mainWeaponID, save.PlayerLevel, save.PlayerAvatar,
                           save.PlayerMoney, save.FightPower}),
              ElementsAre(496, 1, 101, 11, INT_MAX, 0));
  EXPECT_THAT((std::vector{save.WeaponLevelList[0], save.WeaponLevelList[2], save.AddWeaponPowerLevel[0],
                           save.GunsKillNumList[0], save.HeroSkills[0].ID, save.HeroSkills[7].ID,
                           save.HeroGuns[0].Bullet, save.HeroGuns[26].v1}),
              ElementsAre(10, 0, 50, 3, 11, 11, 8, 27));
  // 99 comes down to 11, and the places the stored list lacks are filled from the default list 7,
  // 9, 0.
  EXPECT_THAT(save.SkillPool, ElementsAre(11, 9, 0));
  EXPECT_THAT(save.BoxList, ElementsAre(3, 2, 0));
  EXPECT_THAT(save.BoxReduceTime, ElementsAre(5, 0, 0, 0));
  EXPECT_THAT((std::vector{save.GunsKillNumList.size(), save.EquipSaveDatas.size(), save.PropLevel.size(),
                           save.HeroSNumList.size()}),
              ElementsAre(27, 44, 5, 495));
  SkipEntryDialogs();
  EnterLobby();
}

TEST_F(SaveTest, TheRepairBringsWhatNoPlayGivesIntoTheRangeOfPlayAndLeavesTheRest) {
  struct Case {
    const char* key;
    const char* stored;
    /// What it reads after the repair, as far as a list goes; empty where it stays.
    const char* repaired = "";
  };
  // LastAddRankPower 900 comes down to 150, which is the FightPower of the same record, so those
  // two cases belong together.
  const Case cases[] = {
      {"WaveDiffNormal", "-1", "0.7"},
      {"WaveDiff", "3.4e38", "1.3"},
      {"Mouselimit", "-3.4e38", "0.0"},
      {"SkillPool", "[1,2,3,4,5]", "[1,2,3]"},
      {"SkillLevelList", "[10,0,0,0,0,0,0,0,0,0,0,4]", "[10,0,0,0,0,0,0,0,0,0,0]"},
      {"BoxList", "[3,3,3,0]", "[3,3,3]"},
      {"MissionSNumList", "[4,-1,3]", "[3,0,3]"},
      {"NextMissionTarget", "[0,-3,2]", "[1,1,2,1,1]"},
      {"SignInStatus", "[1,0,7,-9]", "[1,0,1,-1]"},
      {"ReviveGoldCoins", "-1000000000", "0"},
      {"FightPower", "150"},
      {"LastAddRankPower", "900", "150"},
      {"GetGoldVip", "7", "6"},
      {"GetSilverVip", "494"},
      {"QualityLevel", "9", "3"},
      {"EnterWeaponPanel", "-2", "0"},
      {"Player_TiLi", "21", "20"},
      {"playerProp",
       R"({"DpsPower":-2.0,"Bullet":-1.0,"SkillCd":3.4e38,"Defence":0.0,"Money":0.8000001,"Energy":0.0,"Hp":0.5})",
       R"({"DpsPower":0.0,"Bullet":0.0,"SkillCd":0.8000001,"Defence":0.0,"Money":0.8000001,"Energy":0.0,"Hp":0.5})"},
      {"EquipSaveDatas", R"([{"ID":110},{"ID":237},{"ID":-31}])",
       R"([{"ID":111,"Property1":0.0,"Property2":0.0,"Property3":0.0,"Property4":0.0},
           {"ID":235,"Property1":0.0,"Property2":0.0,"Property3":0.0,"Property4":0.0},
           {"ID":0,"Property1":0.0,"Property2":0.0,"Property3":0.0,"Property4":0.0}])"},
      {"HeroGuns", R"([{"ID":1,"Bullet":-5}])", R"([{"ID":1,"Bullet":0,"v1":0,"v2":0}])"},
  };
  std::string stored;
  for (const Case& c : cases)
    stored += fmt::format("{}\"{}\":{}", stored.empty() ? "" : ",", c.key, c.stored);
  BootFrom('{' + stored + '}');

  using Json = nlohmann::json;
  const Json repaired = Json::parse(IOHelper::SerializeObject(Save()));
  for (const Case& c : cases) {
    const Json expected = Json::parse(*c.repaired ? c.repaired : c.stored);
    Json read = repaired[c.key];
    // The repair pads lists to their full length, so the tail past the expected entries is cut off
    // here and the sizes are checked below. min keeps the start of the erased range inside a list
    // that came out too short.
    if (read.is_array()) read.erase(read.begin() + std::min(read.size(), expected.size()), read.end());
    EXPECT_EQ(read, expected) << c.key;
  }
  const SaveData& save = Save();
  EXPECT_THAT((std::vector{save.SkillPool.size(), save.SkillLevelList.size(), save.BoxList.size(),
                           save.MissionSNumList.size(), save.SignInStatus.size(), save.EquipSaveDatas.size(),
                           save.HeroGuns.size()}),
              ElementsAre(3, 11, 3, 495, 30, 44, 27));
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheBackupTakesOver) {
  SaveTwiceWithMoney(77);
  const std::string good = engine::ReadFile(File());
  std::string flipped = good;
  // Character 100 of the Base64 text belongs to byte 75, in the fifth AES block. ECB confines the
  // damage to that block, bytes 65 to 80 counted from 1, so decryption succeeds and it is the JSON
  // parser that stops, at byte 65.
  flipped[100] = flipped[100] == 'A' ? 'B' : 'A';
  // 64 characters decode to 48 bytes, three whole blocks, so it is the absent padding that gives
  // the cut away.
  const std::pair<std::string, std::string> damaged[] = {
      {"", "it is empty"},
      {good.substr(0, good.size() / 2), "the AES data is damaged, or the key is wrong"},
      {good.substr(0, 64), "the AES data is damaged, or the key is wrong"},
      {flipped, "the record's JSON is malformed at byte 65"},
      {"not base64!", "the text is not Base64"},
      {Openssl("-e", R"({"wave":"three","mainWeaponID":2,"PlayerLevel":4})"), "a number is something else"},
      {Openssl("-e", "[1]"), "a record is not an object"},
      {Openssl("-e", R"({"wave":3,"mainWeaponID":2,"PlayerLevel":4,"LastSignInTime":"2030-13-01T00:00:00"})"),
       "a date is malformed"},
      {Openssl("-e", R"({"wave":3,"mainWeaponID":2,)"), "the record's JSON breaks off after byte 27"},
      // Odd records, which an older save never is: it may lack the keys that came later, not these.
      {Openssl("-e", "{}"), "the record has no wave"},
      {Openssl("-e", R"({"wave":3,"mainWeaponID":2,"PlayerMoney":90})"), "the record has no PlayerLevel"}};
  int number = 0;
  for (const auto& [bytes, cause] : damaged) {
    fs::remove(File());
    engine::WriteFile(File(), bytes);
    EXPECT_THAT(BootAndListen(),
                HasSubstr(fmt::format("Save cannot be used ({}); it is kept as Save.damaged-{}; "
                                      "going on from the backup of the save",
                                      cause, ++number)));
    EXPECT_EQ(Save().PlayerMoney, 77);
    // This save must not push the unusable record into the backup, which still has to read 77
    // afterwards.
    ASSERT_TRUE(SaveManager::Save());
    EXPECT_EQ(engine::ReadFile(File("Save.damaged-" + std::to_string(number))), bytes);
    EXPECT_EQ(IOHelper::GetData(File("Save.bak"))->PlayerMoney, 77);
    Kill();
  }

  // With both files unusable the game begins anew, and the backup is set aside under its own count
  // from 1.
  for (const char* name : {"Save", "Save.bak"}) engine::WriteFile(File(name), "gone");
  Boot();
  EXPECT_EQ(Save().PlayerMoney, 0);
  EXPECT_TRUE(fs::exists(File("Save.bak.damaged-1")));
}

TEST_F(SaveTest, AMissingFileIsTakenFromTheBackupWhichStays) {
  SaveTwiceWithMoney(77);
  fs::remove(File());
  EXPECT_THAT(BootAndListen(), HasSubstr("Save is missing; going on from the backup of the save"));
  EXPECT_EQ(Save().PlayerMoney, 77);
  Save().PlayerMoney = 78;
  Restart();
  EXPECT_EQ(Save().PlayerMoney, 78);
  // No file stood in the place of Save to become the backup when 78 was saved, so the old backup
  // stays.
  EXPECT_EQ(IOHelper::GetData(File("Save.bak"))->PlayerMoney, 77);
}

TEST_F(SaveTest, WhatIsNotARegularFileOfARecordsSizeIsSetAsideUnread) {
  SaveTwiceWithMoney(77);
  // Base64 makes 4 characters of 3 bytes, so 800,000 letters grow to about 1,067,000 and pass
  // 1,048,576. The record is otherwise valid, so a game that read it would show its 5 instead of
  // 77.
  const std::string large = Openssl(
      "-e", fmt::format(R"({{"wave":3,"mainWeaponID":2,"PlayerLevel":4,"PlayerMoney":5,"PlayerName":"{}"}})",
                        std::string(800'000, 'A')));
  // Opening a pipe without a writer blocks, and /dev/zero never ends, so the kind of file has to
  // be known before reading.
  const std::pair<const char*, std::function<void(const fs::path&)>> entries[] = {
      {"a named pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"larger than 1048576 bytes", [&](const fs::path& at) { engine::WriteFile(at, large); }}};
  int number = 0;
  for (const auto& [kind, make] : entries) {
    // Counted once per kind, because Save and Save.bak each number their own set-aside files.
    ++number;
    for (const char* name : {"Save", "Save.bak"}) {
      SCOPED_TRACE(fmt::format("{} as {}", kind, name));
      fs::remove(File(name));
      make(File(name));
      // symlink_status looks at the entry itself, where following the link would report the
      // device. The type is kept to show that the very entry was moved aside.
      const fs::file_type made = fs::symlink_status(File(name)).type();
      // The file is read at the start, and the backup when the file is saved.
      const std::string said = BootAndListen();
      testing::internal::CaptureStderr();
      ASSERT_TRUE(SaveManager::Save());
      const std::string aside = fmt::format("{}.damaged-{}", name, number);
      EXPECT_THAT(
          said + testing::internal::GetCapturedStderr(),
          HasSubstr(fmt::format("{} cannot be used (it is {}); it is kept as {}", name, kind, aside)));
      EXPECT_EQ(Save().PlayerMoney, 77);
      EXPECT_EQ(fs::symlink_status(File(aside)).type(), made);
      EXPECT_EQ(IOHelper::GetData(File("Save.bak"))->PlayerMoney, 77);
      Kill();
    }
  }
}

TEST_F(SaveTest, AFullDiskIsReportedAndLeavesTheOldSave) {
  Boot();
  Save().PlayerMoney = 5;
  driver->Application().SetPaused(true);
  Save().PlayerMoney = 6;

  testing::internal::CaptureStderr();
  // The lambda ends the limit as soon as the save returns, before the captured text is read and
  // the game boots again.
  const bool saved = [] {
    const FullDisk full;
    return SaveManager::Save();
  }();

  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not be saved"));
  EXPECT_FALSE(saved);
  Boot();
  EXPECT_EQ(Save().PlayerMoney, 5);
}

TEST_F(SaveTest, TheWindowSaysOnceWhySavingFailsAndPlayGoesOn) {
  // A file where the data folder should be: not even the first launch can write its record.
  engine::WriteFile(options.dataDirectory / "Data", "");
  EnterLobby();
  EXPECT_THAT(ToldCauses(), ElementsAre("The data folder cannot be made"));
  // Taken while the notice is up, to compare with the list once it has gone: the notice must
  // neither add nor cover a button.
  const std::vector<std::string> pressable = Pressable();
  // Failing again is no news.
  PauseAndResume();
  driver->Step(6);
  EXPECT_THAT(ToldCauses(), testing::IsEmpty());
  EXPECT_EQ(Pressable(), pressable);

  // Once a save has worked, the next failure is told again, and in a battle too.
  fs::remove(options.dataDirectory / "Data");
  ASSERT_TRUE(SaveManager::Save());
  driver->StartBattle(1);
  ASSERT_TRUE(driver->UntilTop("UISelectPanel", 20));
  driver->Step(0.5f);
  const std::vector<std::string> inBattle = Pressable();
  {
    const FullDisk full;
    PauseAndResume();
  }
  driver->Step(0.5f);
  EXPECT_THAT(ToldCauses(), ElementsAre("The disk is full"));
  EXPECT_EQ(Pressable(), inBattle);
  driver->Step(6);
  EXPECT_THAT(ToldCauses(), testing::IsEmpty());
  EXPECT_THAT(driver->Stack(), ElementsAre("UIGamemPanel", "UISelectPanel"));
}

TEST_F(SaveTest, LosingTheDisplayEndsTheRunAsAQuitDoes) {
  Boot();
  Save().PlayerMoney = 77;
  // EXPECT_EXIT runs the call in a child process. This process has not saved the 77 itself, so
  // finding it in the file shows that the child wrote it before ending.
  EXPECT_EXIT(engine::Application::EndWithoutDisplay("the connection to the display was lost"),
              testing::ExitedWithCode(1), testing::EndsWith(": the connection to the display was lost\n"));
  EXPECT_EQ(IOHelper::GetData(File())->PlayerMoney, 77);
}

TEST_F(SaveTest, AKeyOfTheWrongLengthStopsTheStartWithoutBeingShown) {
  // The setting must be in place before Boot, which reads it. The error has to name the setting
  // but not its value, since that would put a key into logs.
  engine::WriteFile(options.settings = folder / "settings.yaml", "save_key: hunter2");
  EXPECT_THAT([this] { Boot(); }, testing::ThrowsMessage<engine::FatalError>(
                                      AllOf(HasSubstr("save_key"), Not(HasSubstr("hunter2")))));
}

}  // namespace
}  // namespace game
