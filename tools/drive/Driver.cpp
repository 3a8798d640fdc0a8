/*
 * Runs the game frame by frame under a simulated clock and gives scripts and bots their eyes and
 * fingers. Step(), the Until family and the touches advance time through Frame(), which calls the
 * beforeFrame hook first. Positions go out and come in as window pixels with y downwards, while
 * the engine's screen has y upwards; ToWindow() stands between the two. Requests that cannot be
 * met, such as a hidden target or an unknown panel, throw with a message, whereas running out of
 * time returns false.
 */
#include "drive/Driver.h"

#include "drive/Targets.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/GameDefines.h"
#include "game/core/Tag.h"
#include "game/enemies/ReadWave.h"
#include "game/hub/MediumManager.h"
#include "game/ui/UIManager.h"

namespace drive {
namespace {

using engine::Input;
using engine::Interface;
using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Apart from the fingers that scripts number themselves.
constexpr int kTappingFinger = 900;

std::chrono::microseconds Microseconds(double seconds) {
  return std::chrono::microseconds(std::llround(seconds * 1e6));
}

// Reads a local time and finds the moment in UTC. The offset depends on the moment sought, so it
// is looked up twice, first for a rough guess. If clocks go from +1 to +2 at 01:00 UTC, local
// 01:30 is first guessed as 23:30 UTC the day before; the offset there is +1, which gives the
// right 00:30.
engine::Clock::Moment MomentAt(const std::string& localTime) {
  const std::optional<game::DateTime> parsed = game::DateTime::Parse(localTime);
  if (!parsed) throw std::runtime_error("\"" + localTime + "\" is not a time such as 2030-01-01T12:00:00");
  const double wallSeconds = parsed->SecondsSince(game::DateTime::FromDate(1970, 1, 1));
  const engine::Clock::Moment asIfUtc(Microseconds(wallSeconds));
  return asIfUtc - engine::Clock::UtcOffset(asIfUtc - engine::Clock::UtcOffset(asIfUtc));
}

// Rounds to the nearest frame, so less than half a frame runs none.
long FramesIn(float seconds) { return std::lround(seconds / engine::Application::kFrameSeconds); }

// On a screen of 1000 by 2000 shown in a window of 500 by 1000, the point (250, 1500) has shares
// 0.25 and 0.75 and lands on (125, 250).
Vec2 ToWindow(Vec2 screenPoint) {
  const Vec2 share = screenPoint / Vec2(engine::Screen::Size());
  return Vec2(share.x, 1 - share.y) * Vec2(engine::Screen::WindowSize());
}

game::UIPanelType PanelTypeNamed(const std::string& name) {
  const auto type = engine::ParseEnum<game::UIPanelType>(name);
  if (!type) throw std::runtime_error("there is no panel type " + name);
  return *type;
}

void RequireLobby() {
  if (engine::Scenes::CurrentName() != game::kMainScene)
    throw std::runtime_error("the game is not in the lobby");
}

}  // namespace

Driver::Driver(const Options& options)
    : game_(options, {.resources = options.resources,
                      .window = options.window,
                      .sound = options.sound,
                      .seed = options.seed}),
      windowed_(options.window) {
  // The clock is set before the game starts, so that nothing in the start reads the real time. A
  // malformed time throws here, before Start().
  engine::Clock::Simulate(MomentAt(options.clock));
  game_.Start();
}

void Driver::Frame() {
  // Goes first so that touches made by the hook are in place for the frame about to run.
  if (beforeFrame) beforeFrame();
  game_.RunFrame();
}

void Driver::Step(float seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is checked before the first frame and again after the last: 3 frames allow 4
  // checks, and one that already holds costs no frame.
  for (long frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

bool Driver::UntilScene(const std::string& prefix, float seconds) {
  return Until([&] { return engine::Scenes::CurrentName().starts_with(prefix); }, seconds);
}

bool Driver::UntilTop(const std::string& panelType, float seconds) {
  // The name is resolved once, outside the loop, so an unknown panel throws at once instead of
  // waiting out the time.
  const auto isOnTop = [type = PanelTypeNamed(panelType)] {
    const std::vector<game::UIPanelType> stack = game::UIManager::Instance().StackedTypes();
    return !stack.empty() && stack.back() == type;
  };
  return Until(isOnTop, seconds);
}

void Driver::MoveClock(double seconds) {
  constexpr double kTenThousandYears = 3.2e11;
  const double sinceEpoch = std::chrono::duration<double>(engine::Clock::Now().time_since_epoch()).count();
  // Checked in doubles before the conversion, since 3.2e11 seconds make 3.2e17 microseconds, which
  // 64 bits still hold, and much larger values would overflow. The negated comparison also turns
  // away NaN, for which every comparison is false.
  if (!(std::abs(sinceEpoch + seconds) < kTenThousandYears))
    throw std::runtime_error("the clock does not go that far");
  engine::Clock::Shift(Microseconds(seconds));
}

bool Driver::Live(float seconds) {
  if (!windowed_) throw std::runtime_error("only a driver started with --window runs live");
  // Hands over to the game's own loop rather than going through Frame().
  return game_.RunInRealTime(seconds);
}

std::vector<std::string> Driver::Stack() const {
  std::vector<std::string> names;
  for (const game::UIPanelType type : game::UIManager::Instance().StackedTypes())
    names.push_back(engine::NameOf(type));
  return names;
}

std::vector<Driver::Widget> Driver::Widgets() const {
  std::vector<Widget> widgets;
  for (const Interface::Widget& widget : Interface::Widgets()) {
    // With y upwards, the top left corner is the least x and the greatest y. The size is the
    // difference of two converted corners, so it comes out positive.
    const Vec2 topLeft = ToWindow({widget.area.min.x, widget.area.max.y});
    const Vec2 size = ToWindow({widget.area.max.x, widget.area.min.y}) - topLeft;
    widgets.push_back(
        {PathOf(*widget.object), widget.text, glm::round(engine::Vec4(topLeft, size)), widget.pressable});
  }
  return widgets;
}

std::vector<Driver::EnemyView> Driver::Enemies() const {
  const auto player = game::CharacterControllerr::Instance();
  // Outside a battle there is no player or no wave, and the list is empty.
  if (!player || !game::ReadWave::_readWave) return {};
  const engine::Camera& eye = *player->FpsCamera;
  const auto onWindow = [&](engine::Vec3 point) {
    return glm::ivec2(glm::round(ToWindow(engine::Vec2(eye.WorldToScreen(point)))));
  };
  std::vector<EnemyView> views;
  for (const Ref<game::ZombiesBasic>& enemy : game::ReadWave::_readWave->Living()) {
    const engine::Vec3 feet = enemy->Owner().Position();
    // An enemy without a zone of the given tag reports its feet instead.
    engine::Vec3 head = feet, body = feet;
    for (const Ref<engine::Collider>& zone : enemy->Owner().GetAllBelow<engine::Collider>()) {
      const engine::Vec3 centre = zone->Owner().ToWorld(zone->center);
      if (zone->Owner().Tag() == game::Tag::Head) head = centre;
      if (zone->Owner().Tag() == game::Tag::middle) body = centre;
    }
    // The depth tells whether the body is ahead of the eye; a point behind it can also project
    // onto the window, so the positions alone do not settle that.
    views.push_back({onWindow(head), onWindow(body), glm::distance(feet, player->Owner().Position()),
                     eye.WorldToScreen(body).z > 0});
  }
  return views;
}

Ref<Object> Driver::Find(const std::string& target) const { return FindTarget(target); }

std::string Driver::Read(const std::string& target) const {
  const Ref<Object> object = Find(target);
  std::vector<Ref<engine::Text>> texts = object->GetAllBelow<engine::Text>();
  // Texts that are switched off are left out, unless the object itself is not live: then they all
  // stay, so that a closed panel can still be read.
  if (object->IsLive()) std::erase_if(texts, [](const auto& text) { return !text->Owner().IsLive(); });
  if (texts.empty()) throw std::runtime_error(target + " has no text");
  return texts.front()->text;
}

bool Driver::IsVisible(const std::string& target) const { return Interface::IsVisible(*Find(target)); }

void Driver::Shot(const std::filesystem::path& file) {
  engine::WriteFile(file, game_.TakePicture().EncodePng());
}

Vec2 Driver::Aim(const engine::AnyObject& target) const {
  const Ref<engine::Rectangle> rectangle = target->Get<engine::Rectangle>();
  if (!rectangle || !Interface::IsVisible(*target)) throw std::runtime_error(PathOf(*target) + " is hidden");
  const Vec2 center = rectangle->ScreenArea().Center();
  // Visible is not enough: another object may lie over the centre and take the press, and the
  // message names it when there is one.
  if (!Interface::IsPressable(*target)) {
    const Ref<Object> cover = Interface::HitAt(center);
    throw std::runtime_error(PathOf(*target) +
                             (cover ? " is covered by " + PathOf(*cover) : " takes no presses"));
  }
  return ToWindow(center);
}

void Driver::Tap(const engine::AnyObject& target) {
  const Vec2 position = Aim(target);
  // A drag of no length: with 0 seconds the loop is skipped, leaving one frame with the finger
  // down and one after it lifts.
  Drag(position, position, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::FingerDown(kTappingFinger, from);
  Frame();
  // Counts from 1 so that the last step lands on the end: 4 frames visit 1/4, 2/4, 3/4 and 4/4 of
  // the way.
  for (long frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    Input::FingerMoved(kTappingFinger,
                       engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Frame();
  }
  Input::FingerUp(kTappingFinger, to);
  Frame();
}

void Driver::Push(const std::string& panelType) {
  RequireLobby();
  game::UIManager::Instance().PushPanel(PanelTypeNamed(panelType));
  Frame();
}

void Driver::StartBattle(int stage, bool hero) {
  RequireLobby();
  // Checked before the hub is touched, so an unknown stage leaves its settings as they were.
  if (!game::ZombiesDataMananger::GetWaveData(stage))
    throw std::runtime_error("there is no stage " + std::to_string(stage));
  game::Hub().SelectWave = stage;
  game::Hub().now_Mode = hero ? game::ModeType::Hero : game::ModeType::Mission;
  game::Hub()._gamestarttime = game::DateTime::Now();
  // The hub's choices are set before the loading scene is asked for. A single frame follows, so a
  // caller that needs the battle itself has to wait for it, for example with UntilScene().
  game::UIManager::Instance().LoadScene(game::kLoadingScene);
  Frame();
}

}  // namespace drive
