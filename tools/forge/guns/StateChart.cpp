#include "forge/guns/StateChart.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace forge::guns {
namespace {

using Json = nlohmann::ordered_json;

struct Way {
  std::string to;
  std::vector<std::string> when;
  float fade = 0;
  /// 1 waits for the clip's end.
  float after = 0;
};
using Ways = std::vector<Way>;

/// The states of one way of holding the gun.
struct Posture {
  /// In front of the names of its clips and of the states that the game does not know.
  std::string prefix;
  std::string fire, fireAgain;
  Way leave;
};

const Posture kPostures[] = {
    {"", "fire", "fire 0", {"Raise", {"Zoom"}, 0.05f}},
    {"Zoom", "ZoomSingleFire", "ZoomAutomaticFireLoop", {"Lower", {"!Zoom"}, 0.05f}},
};
const Way kToReload{"Reload", {"Reload"}, 0.16f};

class Chart {
 public:
  Chart(const Gun& gun, const Layout& layout, const std::vector<Move>& moves)
      : gun_(gun),
        layout_(layout),
        moves_(moves),
        throwState_(layout.isDefault ? "GrenadeThrow" : "TakeIn 0") {}

  Json Draw() {
    AddHandling();
    AddReload();
    for (const Posture& posture : kPostures) {
      if (gun_.action == Gun::Action::kBurner) {
        AddBurner(posture);
      } else if (gun_.action == Gun::Action::kSpin) {
        AddRotary(posture);
      } else {
        AddShots(posture);
      }
    }
    return {{"clips", {layout_.ModelPath()}}, {"entry", "TakeIn"}, {"states", states_}};
  }

 private:
  void AddBare(const std::string& name, const std::string& clip, const Ways& ways) {
    const Move& move = *std::ranges::find(moves_, clip, &Move::name);
    Json& state = states_[name] = {{"clip", clip}};
    if (move.playback == Clip::kLoop) state["loop"] = true;
    for (const auto& [phase, sound] : move.cues) {
      state["events"].push_back(
          {{"handler", "PlaySound"}, {"time", phase * move.seconds}, {"text", "Audio/Guns/" + sound}});
    }
    for (const Way& way : ways) {
      Json& next = state["next"].emplace_back(Json{{"to", way.to}});
      if (!way.when.empty()) next["when"] = way.when;
      if (way.fade > 0) next["fade"] = way.fade;
      if (way.after > 0) next["after"] = way.after;
    }
  }

  /// A state that a change of gun or a throw breaks off.
  void Add(const std::string& name, const std::string& clip, Ways ways) {
    ways.insert(ways.begin(), {{"PutAway", {"Exchange"}, 0.1f}, {throwState_, {"Grenade"}, 0.08f}});
    AddBare(name, clip, ways);
  }

  void AddHandling() {
    Add("TakeIn", "TakeIn", {{"Idle", {}, 0, 1}});
    AddBare("PutAway", "PutAway", {{"TakeIn", {"!Exchange"}}});
    AddBare(throwState_, "Throw", {{"TakeIn", {"!Grenade"}, 0.05f}});
    Add("Raise", "Raise", {kToReload, kPostures[1].leave, {"ZoomIdle", {}, 0, 1}});
    Add("Lower", "Lower", {kToReload, kPostures[0].leave, {"Idle", {}, 0, 1}});
  }

  /// The game fires from the idle states, so no reload may reach them before the game has ended it.
  void AddReload() {
    constexpr float kSettle = 0.15f;
    if (gun_.feed != Gun::Feed::kShells) return Add("Reload", "Reload", {{"Idle", {"!Reload"}, kSettle}});
    if (!layout_.flagsShellReload) {
      return Add("Reload", "Reload", {{"Idle", {"!Reload"}, kSettle}, {"Reload", {}, 0, 1}});
    }
    const Way done{"Idle", {"!Reload1"}, kSettle};
    Add("Reload", "Reload", {done, {"Reload", {"Reload"}, 0, 1}, {"ReloadEnd", {}, kSettle, 1}});
    states_["Reload"]["countsDown"] = "Reload";
    Add("ReloadEnd", "ReloadEnd", {done});
  }

  /// A shot's clip lasts one interval, so that the idle state, from which the game fires, comes just in time.
  void AddShots(const Posture& posture) {
    const auto& [prefix, fire, fireAgain, leave] = posture;
    const Way last = AddLastShot(posture), rest{prefix + "Idle", {"!Fire", "!FireFire"}, 0, 1};
    const std::string& second = layout_.automatic ? fireAgain : fire;
    Add(prefix + "Idle", prefix + "Idle", {last, {fire, {"Shot"}}, kToReload, leave});
    AddShot(fire, prefix + "Shot", {last, {second, {"Shot"}}, kToReload, rest});
    if (layout_.automatic) AddShot(second, prefix + "NextShot", {last, {fire, {"Shot"}}, kToReload, rest});
  }

  void AddShot(const std::string& name, const std::string& clip, const Ways& ways) {
    Add(name, clip, ways);
    states_[name]["countsDown"] = "Shot";
  }

  /// The shot that empties the gun starts the reload in the same frame, and must still be seen and heard.
  Way AddLastShot(const Posture& posture) {
    const std::string name = posture.prefix + "LastShot";
    AddShot(name, name, {{kToReload.to, kToReload.when, kToReload.fade, 1}, {"Idle", {"!Reload"}, 0.1f}});
    return {name, {"Shot", "Reload"}};
  }

  /// The game holds "Wait" while the trigger is down, and fires once the barrels are up to speed.
  void AddRotary(const Posture& posture) {
    const auto& [prefix, fire, fireAgain, leave] = posture;
    const Way last = AddLastShot(posture), shot{fireAgain, {"Shot"}}, rest{prefix + "Idle", {"!Wait"}, 0.15f};
    Add(prefix + "Idle", prefix + "Idle", {kToReload, leave, {prefix + "Start", {"Wait"}}});
    Add(prefix + "Start", prefix + "Start", {kToReload, rest, {fire, {}, 0, 1}});
    Add(fire, prefix + "Run", {last, shot, kToReload, rest});
    AddShot(fireAgain, prefix + "Shot", {last, shot, {fire, {}, 0, 1}});
  }

  /// After a reload the flame goes on with "Fire" alone, if the trigger is still down.
  void AddBurner(const Posture& posture) {
    const auto& [prefix, fire, fireAgain, leave] = posture;
    const std::string start = prefix + "Start";
    Add(prefix + "Idle", prefix + "Idle", {kToReload, leave, {start, {"Wait"}}, {start, {"Fire"}}});
    Add(start, start, {{fire, {}, 0, 1}});
    Add(fire, prefix + "Run", {kToReload, {prefix + "Idle", {"!Wait", "!Fire"}, 0.15f}});
  }

  const Gun& gun_;
  const Layout& layout_;
  const std::vector<Move>& moves_;
  const std::string throwState_;
  Json states_;
};

}  // namespace

Json StateChart(const Gun& gun, const Layout& layout, const std::vector<Move>& moves) {
  return Chart(gun, layout, moves).Draw();
}

}  // namespace forge::guns
