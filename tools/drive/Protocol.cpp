/*
 * Turns one line of text into calls on the driver and one line of JSON. `Execute` takes the first
 * word as the command, finds its handler in `kCommands` and passes on the rest of the line as
 * `Words`, from which the handler takes its arguments from left to right. A handler writes its
 * results into the answer, which starts as `ok: true`, and reports failure by throwing.
 */
#include "drive/Protocol.h"

#include <map>
#include <nlohmann/json.hpp>

#include "drive/Bot.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CharacterControllerr.h"
#include "game/data/IOHelper.h"
#include "game/enemies/ReadWave.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a line, taken one after another.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(engine::Trim(line)) {}

  bool Done() const { return rest_.empty(); }

  std::string Next(const std::string& what) {
    if (Done()) throw std::runtime_error("expected " + what);
    // For the last word the search gives npos, and `substr` then takes all that is left. `tap
    // Shop/Buy now` gives `tap` and leaves `Shop/Buy now`.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = engine::Trim(rest_.substr(word.size()));
    return std::string(word);
  }

  template <class T>
  T Number(const std::string& what) {
    const std::optional<T> number = engine::ParseNumber<T>(Next(what));
    if (!number) throw std::runtime_error("expected a number for " + what);
    return *number;
  }

  float Seconds() {
    constexpr float kMost = 1e6f;
    const auto seconds = Number<float>("SECONDS");
    if (seconds < 0 || seconds > kMost) throw std::runtime_error("SECONDS must lie between 0 and 1000000");
    return seconds;
  }

  // Takes all that is left, inner spaces included, so that object and file names may contain them.
  // Nothing can be taken after it, as it leaves `rest_` empty.
  std::string Rest(const std::string& what) {
    if (Done()) throw std::runtime_error("expected " + what);
    return std::string(std::exchange(rest_, {}));
  }

 private:
  // Points into the caller's line, which must outlive this object. It is trimmed at the start and
  // after each word, so empty means that no words remain.
  std::string_view rest_;
};

void Until(Driver& driver, Words& words, Json&) {
  // Declarators in one statement are initialised from left to right, so the kind is taken before
  // the name.
  const std::string kind = words.Next("scene or top"), name = words.Next("a name");
  if (kind != "scene" && kind != "top") throw std::runtime_error("expected scene or top");
  const float seconds = words.Seconds();
  // Running out of time is an error here, so the script sees `ok: false` and needs no separate
  // result.
  if (!(kind == "scene" ? driver.UntilScene(name, seconds) : driver.UntilTop(name, seconds))) {
    throw std::runtime_error("timed out waiting for " + name);
  }
}

// Without a character controller the result is a JSON null, so `battle` is in every successful
// `state` answer and tells whether a battle is on.
Json BattleState() {
  const auto player = game::CharacterControllerr::Instance();
  if (!player) return nullptr;
  // Each element is a pair that starts with a string, which makes the JSON library build an object
  // from the list and not an array.
  return {{"fortHp", player->playerdata.FortHp},
          {"fortMaxHp", player->MaxFortHp},
          {"kills", player->shotDieCout},
          {"total", player->TotalZombieCount},
          {"alive", game::ReadWave::_readWave->Living().size()},
          {"ammo", player->nowbullet},
          {"gun", player->MainWeaponId}};
}

void State(Driver& driver, Words&, Json& answer) {
  answer["scene"] = engine::Scenes::CurrentName();
  answer["stack"] = driver.Stack();
  answer["timeScale"] = engine::Time::Scale();
  answer["errors"] = engine::Errors::Count();
  answer["battle"] = BattleState();
}

void Ui(Driver& driver, Words&, Json& answer) {
  // Starting from an array gives `[]` and not null when there are no widgets. An `ordered_json`
  // object keeps its members in a vector, so adding another key to the answer could leave this
  // reference dangling.
  Json& widgets = answer["widgets"] = Json::array();
  for (const auto& [path, text, rect, pressable] : driver.Widgets()) {
    widgets.push_back({{"path", path},
                       {"text", text},
                       {"rect", {rect.x, rect.y, rect.z, rect.w}},
                       {"pressable", pressable}});
  }
}

void Enemies(Driver& driver, Words&, Json& answer) {
  Json& enemies = answer["enemies"] = Json::array();
  for (const auto& [head, body, distance, ahead] : driver.Enemies()) {
    enemies.push_back(
        {{"head", {head.x, head.y}}, {"body", {body.x, body.y}}, {"distance", distance}, {"ahead", ahead}});
  }
}

void Touch(Driver&, Words& words, Json&) {
  static const std::map<std::string, void (*)(int, engine::Vec2)> kActions = {
      {"down", engine::Input::FingerDown},
      {"move", engine::Input::FingerMoved},
      {"up", engine::Input::FingerUp}};
  const int finger = words.Number<int>("ID");
  const auto action = kActions.find(words.Next("down, move or up"));
  if (action == kActions.end()) throw std::runtime_error("expected down, move or up");
  // Braces evaluate their elements in order, so X is taken before Y; the arguments of an ordinary
  // call have no such promise. `touch 0 down 10 20` puts finger 0 down at (10, 20).
  action->second(finger, engine::Vec2{words.Number<float>("X"), words.Number<float>("Y")});
}

void Battle(Driver& driver, Words& words, Json&) {
  const int stage = words.Number<int>("STAGE");
  // The stage may stand alone. Whatever follows must be exactly `hero`: `battle 3 hero now` fails,
  // because `Rest` returns `hero now`.
  const bool hero = !words.Done();
  if (hero && words.Rest("hero") != "hero") throw std::runtime_error("expected hero, or nothing");
  driver.StartBattle(stage, hero);
}

void SwitchBot(Driver& driver, Words& words, Json&) {
  const std::string state = words.Rest("on or off");
  if (state != "on" && state != "off") throw std::runtime_error("expected on or off");
  state == "on" ? Bot::Attach(driver) : Bot::Detach(driver);
}

// Names must match exactly, case included. Words that a handler does not take are ignored: `step 1
// 2` steps one second.
const std::map<std::string, void (*)(Driver&, Words&, Json&)> kCommands = {
    {"step", [](Driver& driver, Words& words, Json&) { driver.Step(words.Seconds()); }},
    {"until", Until},
    {"state", State},
    {"save",
     [](Driver&, Words&, Json& answer) {
       // Parsed again so that the save is nested in the answer as JSON and not as one quoted
       // string.
       answer["save"] = Json::parse(game::IOHelper::SerializeObject(game::Save()));
     }},
    {"ui", Ui},
    {"enemies", Enemies},
    {"tap", [](Driver& driver, Words& words, Json&) { driver.Tap(words.Rest("TARGET")); }},
    {"read",
     [](Driver& driver, Words& words, Json& answer) { answer["text"] = driver.Read(words.Rest("TARGET")); }},
    {"touch", Touch},
    {"clock", [](Driver& driver, Words& words, Json&) { driver.MoveClock(words.Number<double>("SECONDS")); }},
    {"pause", [](Driver& driver, Words&, Json&) { driver.Application().SetPaused(true); }},
    {"resume", [](Driver& driver, Words&, Json&) { driver.Application().SetPaused(false); }},
    {"push", [](Driver& driver, Words& words, Json&) { driver.Push(words.Next("PANELTYPE")); }},
    {"battle", Battle},
    {"bot", SwitchBot},
    {"shot", [](Driver& driver, Words& words, Json&) { driver.Shot(words.Rest("FILE.png")); }},
    {"live",
     [](Driver& driver, Words& words, Json& answer) { answer["closed"] = !driver.Live(words.Seconds()); }},
};

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Json answer = {{"ok", true}};
  try {
    Words words(line);
    const std::string name = words.Next("a command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("there is no command " + name);
    command->second(driver, words, answer);
  } catch (const engine::FatalError&) {
    // This handler comes first, so that the wider ones below cannot turn a fatal error into an
    // answer.
    throw;
  } catch (const engine::ContentError& error) {
    // The game's content is essential: a command that meets a broken resource ends the run, as a frame does.
    engine::Errors::ReportContent(error.what());
    // Replaces the whole answer, so results that the handler had already written are dropped.
    answer = {{"ok", false}, {"error", error.what()}};
  } catch (const std::exception& error) {
    // Unlike the handler above, this one reports nothing to `engine::Errors`, so a mistyped
    // command alone does not make the program's exit code a failure.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line. `replace` substitutes invalid UTF-8, for which
  // the default would throw, and here that would be outside the `try`.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
