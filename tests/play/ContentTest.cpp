/*
 * Checks that every shipped template loads, and that a damaged resource stops the game with a
 * single line naming the file at fault. For each Damage entry the second test mirrors the
 * resources, breaks one file in the mirror, plays from the start into a battle and examines the
 * error that ended the run.
 */
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "game/core/GameDefines.h"
#include "support/GameTest.h"
#include "support/ResourceMirror.h"

namespace {

using testing::HasSubstr;

using ContentTest = GameTest;

TEST_F(ContentTest, EveryTemplateLoads) {
  Boot();
  const std::filesystem::path root = engine::ShippedResources();
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs")) {
    if (entry.path().extension() != ".yaml") continue;
    ++count;
    // Templates are requested by their path below the root without its extension, such as
    // "Prefabs/Enemy/luren1".
    EXPECT_NO_THROW(engine::Resources::Require<engine::Template>(
        entry.path().lexically_relative(root).replace_extension()));
  }
  // Keeps the test from passing when the folder holds no templates.
  EXPECT_GT(count, 0);
}

/// One shipped file, and what becomes of it.
struct Damage {
  // Relative to the resource root, with forward slashes as in the expected messages.
  std::string file;
  /// From the shipped text to the broken one; none removes the file.
  std::function<std::optional<std::string>(const std::string&)> change;
  /// What the line that ends the game must say.
  std::string told;
};

// Having no value differs from having an empty text: only the former leaves the file missing.
std::optional<std::string> Removed(const std::string&) { return std::nullopt; }
std::optional<std::string> Emptied(const std::string&) { return ""; }
std::optional<std::string> HeaderOnly(const std::string& table) {
  return table.substr(0, table.find('\n') + 1);
}
// The header is line one, so the second row is line three. In "a\\n1\\n2\\n3\\n" secondRow is 4,
// and the result is "a\\n1\\n3\\n". The row to drop has to end in a line break.
std::optional<std::string> WithoutSecondRow(const std::string& table) {
  const size_t secondRow = table.find('\n', table.find('\n') + 1) + 1;
  return table.substr(0, secondRow) + table.substr(table.find('\n', secondRow) + 1);
}

// The test framework finds this by argument type, so it must stay in the namespace of Damage.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file << ": " << damage.told; }

// The index keeps names apart when a file is damaged in several ways, as in "UIMainPanel0" and
// "UIMainPanel1". Other characters are dropped because the framework accepts only letters, digits
// and underscores in test names.
std::string NameOf(const testing::TestParamInfo<Damage>& info) {
  std::string name = std::filesystem::path(info.param.file).stem().string() + std::to_string(info.index);
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

class DamagedContentTest : public GameTest, public testing::WithParamInterface<Damage> {
 protected:
  /// From the start through a battle and its first picture, or until the game ends; what ended it. Either
  /// error ends the program with its message.
  std::string PlayUntilItStops() {
    try {
      Boot();
      driver->UntilScene("MainScene", 5);
      driver->Step(1.1f);
      driver->Tap("UIMainContentPanel.btn_StartGame");
      driver->UntilScene(game::kBattleScene, 10);
      driver->Step(1);
      driver->Application().TakePicture();
    } catch (const engine::FatalError& error) {
      return error.what();
    } catch (const engine::ContentError& error) {
      return error.what();
    }
    // Reached only when neither error was thrown; the caller then reports the scene at which the
    // game still was.
    return "";
  }
};

TEST_P(DamagedContentTest, StopsTheGameWithOneLineThatNamesTheFile) {
  const Damage& damage = GetParam();
  // The mirror must be in the options before PlayUntilItStops boots the game, or the damage would
  // go unnoticed.
  options.resources = MirrorShippedResources(folder / "resources", {damage.file});
  const std::filesystem::path file = options.resources / damage.file;
  // Read before the removal, since each change starts from the shipped text.
  const std::optional<std::string> broken = damage.change(engine::ReadFile(file));
  std::filesystem::remove(file);
  if (broken) engine::WriteFile(file, *broken);

  const std::string line = PlayUntilItStops();
  EXPECT_THAT(line, HasSubstr(damage.told)) << "the game went on, at " << engine::Scenes::CurrentName();
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

// The expected texts differ with the fault: a missing file is named in quotes, and text that
// cannot be parsed adds the line number. The bare panel and the empty stage list are well-formed,
// so they must be caught by a check on content after parsing.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedContentTest,
    testing::Values(
        Damage{"Prefabs/UIPanelType/UIMainPanel.yaml", Emptied, "Prefabs/UIPanelType/UIMainPanel.yaml:1: "},
        Damage{"Prefabs/UIPanelType/UIMainPanel.yaml", Removed, "\"Prefabs/UIPanelType/UIMainPanel.yaml\""},
        Damage{"Prefabs/UIPanelType/UIMainPanel.yaml", [](auto&) { return "name: Bare\n"; },
               "Prefabs/UIPanelType/UIMainPanel.yaml has no panel"},
        Damage{"Datas/WaveDataStage.csv", Emptied, "Datas/WaveDataStage.csv:1: "},
        Damage{"Datas/WaveDataStage.csv", HeaderOnly, "Datas/WaveDataStage.csv has no row whose ID is 1"},
        Damage{"Datas/GunData.csv", WithoutSecondRow, "Datas/GunData.csv has no row whose ID is 2"},
        Damage{"Theme/theme.yaml", Emptied, "Theme/theme.yaml:1: "},
        Damage{"settings.yaml", Emptied, "settings.yaml:1: "},
        Damage{"Scenes/MainScene.yaml", Emptied, "Scenes/MainScene.yaml:1: "},
        Damage{"Audio/Click.wav", Removed, "\"Audio/Click.wav\""},
        Damage{"Audio/Click.wav", Emptied, "Audio/Click.wav: "},
        Damage{"AssetsBundle/zombies.json", [](auto&) { return R"({"listLevelDatas":[]})"; },
               "AssetsBundle/zombies.json has no stage 1"},
        Damage{"Prefabs/Enemy/luren1.yaml", Removed, "\"Prefabs/Enemy/luren1.yaml\""},
        Damage{"Models/Enemy/luren1.glb", Emptied, "Models/Enemy/luren1.glb: "},
        Damage{"Theme/Panel.png", Emptied, "Theme/Panel.png: "},
        Damage{"Fonts/Body.otf", Emptied, "Fonts/Body.otf: "},
        Damage{"Shaders/Overlay.frag", Emptied, "Shaders/Overlay.frag: "}),
    NameOf);

}  // namespace
