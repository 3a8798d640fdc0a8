/*
 * Checks the text protocol that steers the game, both inside the test's process and through the
 * built programs. Say hands one line to the protocol on the fixture's own driver and parses the
 * reply, so state carries over from line to line within a test. RunProgram instead starts a
 * separate process through the shell, and there only the files in the test's folder link one run
 * to the next.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "drive/Protocol.h"
#include "engine/core/Files.h"
#include "support/GameTest.h"

namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class DriverTest : public GameTest {
 protected:
  // The parser throws on a reply that is not valid JSON, so each use also checks the form of the
  // answer.
  Json Say(const std::string& line) { return Json::parse(drive::Execute(*driver, line)); }

  struct Outcome {
    // The exit code, or -1 if the program did not exit by itself, for instance when a signal ended
    // it.
    int status;
    std::string output;
    std::string errors;
  };

  /// Runs one of the programs, with no display, in the test's folder.
  Outcome RunProgram(const std::string& commandLine, const std::string& input = "") {
    // Input comes from a file, so the program meets the end of its input after the last line and
    // cannot wait for more. The folder also serves as the data directory, which lets a later run
    // find what an earlier one saved.
    engine::WriteFile(folder / "in", input);
    const int status = std::system(
        fmt::format(
            "cd {} && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=$PWD {}/../bin/{} <in >out 2>err",
            folder.Path().string(), engine::ShippedResources().string(), commandLine)
            .c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadFile(folder / "out"),
            engine::ReadFile(folder / "err")};
  }
};

TEST_F(DriverTest, WhatItListsCanBeReadAndTapped) {
  Boot();
  game::Hub().ShowVideo();
  Say("step 0.1");
  const Json widgets = Say("ui")["widgets"];
  const auto close =
      std::find_if(widgets.begin(), widgets.end(), [](const Json& widget) { return widget["pressable"]; });
  ASSERT_NE(close, widgets.end());
  EXPECT_GT((*close)["rect"][0], 1100);
  EXPECT_LT((*close)["rect"][1], 100);
  EXPECT_EQ(Say("read HouseAdScreen.countdown")["text"], "5");

  const std::string tap = "tap " + (*close)["path"].get<std::string>();
  EXPECT_EQ(Say(tap), Json({{"ok", true}}));
  // The first tap closed the screen, so the same path now names a widget that cannot be pressed.
  EXPECT_THAT(Say(tap)["error"].get<std::string>(), HasSubstr("is hidden"));
}

TEST_F(DriverTest, ALineThatCannotBeCarriedOutIsAnsweredAndChangesNothing) {
  Boot();
  // The byte 0xff is never valid in UTF-8, yet the answer to it has to be JSON that parses.
  for (const char* line :
       {"", "dance", "step", "step -1", "step nan", "until scene Nowhere 0.1", "until top Nothing 1",
        "tap No/Such", "read UILoginPanel.nothing", "touch 1 wave 0 0", "clock 1e300", "push UITipsPanel",
        "battle 1", "tap \xff", "live 1"}) {
    EXPECT_EQ(Say(line)["ok"], false) << line;
  }
  EXPECT_EQ(Say("state")["scene"], "LoginScene");
}

TEST_F(DriverTest, EnemiesAreToldWhereTheyShowInTheWindow) {
  Boot();
  EXPECT_EQ(Say("enemies")["enemies"], Json::array());
  EnterLobby();
  Say("bot on");
  Say("battle 1");
  Json enemies;
  // The list is assigned inside the condition, so the enemies examined below are the very ones
  // that ended the wait.
  ASSERT_TRUE(driver->Until([&] { return !(enemies = Say("enemies")["enemies"]).empty(); }, 30));
  for (const Json& enemy : enemies) {
    EXPECT_GT(enemy["distance"], 0);
    // Window coordinates grow downwards, so the higher point has the smaller y.
    if (enemy["ahead"]) EXPECT_LT(enemy["head"][1], enemy["body"][1]) << "the head shows above the chest";
  }
  const auto inSight = [](const Json& enemy) {
    const int x = enemy["body"][0], y = enemy["body"][1];
    return enemy["ahead"] && x > 0 && x < 1280 && y > 0 && y < 720;
  };
  EXPECT_TRUE(std::ranges::any_of(enemies, inSight)) << enemies.dump();
}

TEST_F(DriverTest, TheProgramAnswersEachLineAndSavesAtTheEndOfItsInput) {
  const Outcome first =
      RunProgram("drive --clock 2031-02-03T04:05:06", "until scene MainScene 5\nshot picture.png\n");
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.output, "{\"ok\":true}\n{\"ok\":true}\n");
  EXPECT_EQ(engine::Picture::Decode(engine::ReadFile(folder / "picture.png")).width, 1280);
  // A second process reads the time back, which proves that the first one saved without being told
  // to. The expected text stops after the seconds, so a fraction may follow.
  EXPECT_THAT(RunProgram("drive", "save").output, HasSubstr(R"("LastGainRewardTime":"2031-02-03T04:05:06)"));
}

TEST_F(DriverTest, AProgramThatCannotStartSaysWhyInOneLine) {
  engine::WriteFile(folder / "broken.yaml", "event_server: [");
  engine::WriteFile(folder / "unknown.yaml", "\ncolour: red");
  // Even without arguments this one must fail, because RunProgram removes both display variables
  // from the environment.
  const std::pair<const char*, const char*> cases[] = {{"varnok", "display"},
                                                       {"varnok --frobnicate", "--frobnicate"},
                                                       {"varnok --size 12x", "--size"},
                                                       {"varnok --settings broken.yaml", "broken.yaml:1"},
                                                       {"drive --settings broken.yaml", "broken.yaml:1"},
                                                       {"drive --settings unknown.yaml", "unknown.yaml:2"},
                                                       {"drive --settings missing.yaml", "missing.yaml"},
                                                       {"drive --clock noon", "noon"}};
  for (const auto& [commandLine, cause] : cases) {
    const Outcome outcome = RunProgram(commandLine);
    EXPECT_EQ(outcome.status, 1) << commandLine;
    EXPECT_THAT(outcome.errors, HasSubstr(cause));
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
  }
}

}  // namespace
