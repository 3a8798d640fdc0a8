#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "drive/Driver.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"
#include "support/TemporaryFolder.h"

/// A number that a long run sets through the environment, such as its minutes or its seed.
inline int FromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? engine::ParseNumber<int>(text).value() : otherwise;
}

/// A range such as "1-495" that a long run sets through the environment; nothing when it is not set.
inline std::optional<std::pair<int, int>> RangeFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (!text) return std::nullopt;
  const std::string_view range(text);
  const size_t dash = range.find('-');
  const auto first = engine::ParseNumber<int>(range.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : engine::ParseNumber<int>(range.substr(dash + 1));
  if (!first || !last) throw std::invalid_argument(std::string(name) + " takes a range such as 1-495");
  return std::pair(*first, *last);
}

/// The whole game on the shipped content, with a data directory of its own. An error that escapes a callback
/// fails the test.
class GameTest : public testing::Test {
 protected:
  GameTest() { options.dataDirectory = folder / "data"; }
  ~GameTest() override { Kill(); }

  /// To the title screen, with the record loaded and repaired: the moment to change `game::Save()`.
  void Boot() {
    Kill();
    driver.emplace(options);
  }

  /// Boots if need be, and waits for the lobby's cover to lift. Beyond stage 3 the entry dialogs follow,
  /// unless `SkipEntryDialogs` was called.
  void EnterLobby() {
    if (!driver) Boot();
    ASSERT_TRUE(driver->UntilScene("MainScene", 5));
    driver->Step(1.1f);
  }

  void SkipEntryDialogs() {
    game::Hub().OpenFirstPanel.fill(true);
    game::Save().needToShowMark = false;
  }

  /// Quits in the ordinary way, which saves, and boots again.
  void Restart() {
    driver->Application().Quit();
    Boot();
  }

  /// Ends the game without saving.
  void Kill() {
    if (driver) EXPECT_EQ(engine::Errors::Count(), 0) << engine::Errors::Last();
    driver.reset();
  }

  /// Taps, and gives a panel the time to open or close.
  void Tap(const std::string& target) {
    driver->Tap(target);
    driver->Step(0.2f);
  }

  /// The type of the top panel; empty for an empty stack.
  std::string Top() const { return driver->Stack().empty() ? "" : driver->Stack().back(); }

  /// The two ways out of a rewarded video that has just begun.
  void WatchVideo() {
    ASSERT_TRUE(driver->IsVisible("HouseAds.video"));
    driver->Step(5.1f);
  }
  void CloseVideo() { Tap("HouseAdScreen.close"); }

  TemporaryFolder folder;
  drive::Driver::Options options;
  std::optional<drive::Driver> driver;
};
