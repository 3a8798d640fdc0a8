#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/ClipStack.h"
#include "engine/animation/Condition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace engine {

class Model;

/// A state machine that plays clips on the objects below its own, steered by parameters, on scaled time. Each
/// activation starts it afresh, in the `entry` state with all parameters 0. Public members are template
/// fields.
///
///     Animator:
///       clips: [Models/Guns/Pistol]
///       entry: Idle
///       states:
///         Idle:
///           clip: idle
///           loop: true
///           next: [{to: Fire, when: [Fire, "!Zoom", "Reload < 1"], fade: 0.05}]
///         Fire:
///           clip: fire
///           events: [{handler: PlaySound, time: 0, text: Audio/Shot}]
///           next: [{to: Idle, after: 1}]
class Animator final : public Component {
 public:
  struct Transition {
    void Fields(FieldVisitor& field);

    std::string to;
    /// All must hold: `Name`, `!Name`, or `Name` with `<`, `>`, `==` or `!=` and a whole number.
    std::vector<std::string> when;
    /// How many times the state's clip must have played, such as 0.8.
    float after = 0;
    /// Seconds. The new state is the current one from the start of the fade.
    float fade = 0;
  };

  struct State {
    void Fields(FieldVisitor& field);

    /// Without one, the objects rest.
    std::string clip;
    float speed = 1;
    bool loop = false;
    std::vector<ClipEvent> events;
    /// The first that applies is taken, one a frame at most. A state may lead to itself.
    std::vector<Transition> next;
    /// An integer parameter that falls by one each time the state is entered, for counted rounds.
    std::string countsDown;
  };

  void Fields(FieldVisitor& field) override;

  /// A parameter exists by being used; true is 1.
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;

  /// The current state's name may be given with "Base Layer." before it.
  bool IsIn(std::string_view state) const;
  /// Does nothing for a state that it lacks.
  void CrossFade(std::string_view state, float seconds);

  std::vector<Asset<Model>> clips;
  std::string entry;
  std::map<std::string, State> states;

 private:
  struct Node;

  /// A transition, ready to be tested.
  struct Exit {
    Node* to;
    std::vector<Condition> conditions;
    float after;
    float fade;
  };

  /// A state, ready to be played.
  struct Node {
    ClipState clip;
    std::vector<Exit> exits;
    std::string countsDown;
  };

  void Enabled() override;
  void Disabled() override;
  void Animate() override;

  /// Throws a ContentError for a state, clip or condition that makes no sense.
  void Compile();
  const Clip& ClipNamed(const std::string& name) const;
  bool Applies(const Exit& exit) const;
  void Enter(Node& node, float fadeSeconds);

  /// The models that the nodes point into.
  std::vector<Asset<Model>> models_;
  std::map<std::string, Node, std::less<>> nodes_;
  std::map<std::string, int, std::less<>> parameters_;
  Node* current_ = nullptr;
  /// Of the current state's clip, all rounds together.
  float playedSeconds_ = 0;
  ClipStack stack_{*this};
};

}  // namespace engine
