#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "drive/Driver.h"

namespace drive {

/// Plays the campaign as a sensible player would, by taps only: it clears the lobby's dialogs without
/// watching videos, spends what it has earned on the upgrades that it can afford, cheapest first, and
/// fights each stage with the `Bot`. It reads the record only to judge, never to change it.
class Campaigner {
 public:
  struct Battle {
    int stage = 0;
    bool won = false;
    /// Neither won nor lost in the time allowed.
    bool hung = false;
    /// Of game time, from the start button to the end of the battle.
    float seconds = 0;
    /// The least share of the fort's health that was left.
    float lowestFort = 1;
    int kills = 0, total = 0;
    /// The scene, and the enemy ids that took the field.
    std::string battlefield;
    std::set<int> kinds;
  };

  explicit Campaigner(Driver& driver) : driver_(driver) {}

  /// Until the lobby's main page is on top with nothing over it; false if it never came.
  bool ReachMainPage(float seconds = 60);
  /// Buys upgrades until nothing more is affordable; returns the buttons that it pressed.
  std::vector<std::string> SpendEarnings();
  /// Starts the stage that the lobby offers and plays it to the end, collecting on a win and going back to
  /// the lobby either way.
  Battle PlayNextStage(float mostSeconds = 900);
  /// Plays the given stage, as `battle STAGE` does, from a record made elsewhere, or only watches when idle;
  /// then back to the lobby.
  Battle PlayStage(int stage, bool idle = false, float mostSeconds = 900);

  /// What it did in the lobby, for the report.
  int Dialogs() const { return dialogs_; }
  int Waits() const { return waits_; }

 private:
  struct Offer {
    std::string tab;
    std::string button;
    int price;
  };

  bool ClearDialogs(const std::string& wanted, float seconds);
  bool AnswerTopDialog(const std::string& top);
  void OpenTab(const std::string& tab, const std::string& panel);
  void OpenBoxes();
  std::vector<Offer> Offers();
  bool Buy(const Offer& offer);
  std::optional<int> NumberIn(const std::string& target) const;
  Battle Fight(int stage, float mostSeconds, bool idle = false);

  Driver& driver_;
  std::string triedOn_;
  std::set<std::string> tried_;
  int dialogs_ = 0;
  int waits_ = 0;
};

}  // namespace drive
