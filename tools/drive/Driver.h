#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/scene/Object.h"

namespace drive {

/// Plays the real game on virtual time, in a hidden window unless one is asked for. What cannot be done
/// throws.
///
/// A target is a path as `Widgets` gives it, or `Class.field`, or `Class.field[index]`; the last two may go
/// on with a path below that object: `UIShopPanel.items[2]/Upgrade`. Positions are window pixels from the top
/// left.
class Driver {
 public:
  struct Options : app::GameOptions {
    uint64_t seed = 1;
    /// Local time at the start.
    std::string clock = "2030-01-01T12:00:00";
    /// The shipped ones when empty.
    std::filesystem::path resources;
    engine::SoundOutput sound = engine::SoundOutput::Silent;
    /// Shows the game in a window, where `Live` hands it to a player.
    bool window = false;
  };

  /// Where a living enemy shows in the window, for a player outside the game; aims are in window pixels.
  struct EnemyView {
    glm::ivec2 head, body;
    float distance;
    /// False when it stands behind the eye.
    bool ahead;
  };

  struct Widget {
    std::string path;
    std::string text;
    /// x, y, width, height.
    glm::ivec4 rect;
    bool pressable;
  };

  /// Returns with the first scene loaded.
  explicit Driver(const Options& options);

  // Time

  void Frame();
  void Step(float seconds);
  /// Each is false when the time ran out first.
  bool Until(const std::function<bool()>& condition, float seconds);
  bool UntilScene(const std::string& prefix, float seconds);
  bool UntilTop(const std::string& panelType, float seconds);
  void MoveClock(double seconds);
  /// Real time in the window, with the mouse and keys in charge and no `beforeFrame`; false when the player
  /// closed the window.
  bool Live(float seconds);

  // Looking

  /// The panel types on the stack, from the bottom up.
  std::vector<std::string> Stack() const;
  std::vector<Widget> Widgets() const;
  /// Empty outside a battle.
  std::vector<EnemyView> Enemies() const;
  engine::Ref<engine::Object> Find(const std::string& target) const;
  /// The target's text, or that of the first text below it.
  std::string Read(const std::string& target) const;
  bool IsVisible(const std::string& target) const;
  void Shot(const std::filesystem::path& file);

  // Acting

  /// Where a finger reaches the target; throws when it is hidden or covered.
  engine::Vec2 Aim(const engine::AnyObject& target) const;
  /// A press and a release, over two frames.
  void Tap(const engine::AnyObject& target);
  void Tap(const std::string& target) { Tap(Find(target)); }
  void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);
  /// From the lobby.
  void Push(const std::string& panelType);
  void StartBattle(int stage, bool hero = false);

  engine::Application& Application() { return game_; }

  /// Runs before every frame; an automatic player goes here.
  std::function<void()> beforeFrame;

 private:
  app::Game game_;
  bool windowed_;
};

}  // namespace drive
