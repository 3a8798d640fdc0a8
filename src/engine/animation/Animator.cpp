/*
 * Runs a state machine over animation clips. The template's states are compiled once into nodes
 * that point directly at one another and at their clips. From then on Animate tests the current
 * node's exits each frame, enters the first that applies and advances the clip stack. Enter is the
 * one way into a state, for the entry state, transitions and CrossFade alike, so the clock and the
 * countdown are handled there.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

constexpr std::string_view kLayerPrefix = "Base Layer.";

// The result is a view into the argument and lives no longer than it does: "Base Layer.Idle" gives
// "Idle".
std::string_view WithoutLayer(std::string_view state) {
  return state.starts_with(kLayerPrefix) ? state.substr(kLayerPrefix.size()) : state;
}

}  // namespace

void Animator::Transition::Fields(FieldVisitor& field) {
  field("to", to);
  field("when", when);
  field("after", after);
  field("fade", fade);
}

void Animator::State::Fields(FieldVisitor& field) {
  field("clip", clip);
  field("speed", speed);
  field("loop", loop);
  field("events", events);
  field("next", next);
  field("countsDown", countsDown);
}

void Animator::Fields(FieldVisitor& field) {
  field("clips", clips);
  field("entry", entry);
  field("states", states);
}

// Booleans and integers share one map, so a parameter set to 5 also reads as true.
void Animator::SetBool(std::string_view name, bool value) { SetInteger(name, value); }

void Animator::SetInteger(std::string_view name, int value) { parameters_[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

// Comparing addresses is enough, since map elements stay where they are; while disabled, current_
// is null and the answer is false.
bool Animator::IsIn(std::string_view state) const {
  const auto found = nodes_.find(WithoutLayer(state));
  return found != nodes_.end() && &found->second == current_;
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const auto found = nodes_.find(WithoutLayer(state));
  if (current_ && found != nodes_.end()) Enter(found->second, seconds);
}

void Animator::Enabled() {
  parameters_.clear();
  if (states.empty()) return;
  // Only the first activation compiles, so later changes to the public fields do not reach the
  // nodes.
  if (nodes_.empty()) Compile();
  // The parameters were cleared beforehand because entering can already count one down: an entry
  // state with countsDown starts it at -1.
  Enter(nodes_.at(entry), 0);
  stack_.Pose();
}

void Animator::Disabled() {
  current_ = nullptr;
  stack_.Clear();
}

void Animator::Animate() {
  if (!current_) return;
  const auto exit = std::ranges::find_if(current_->exits, [this](const Exit& way) { return Applies(way); });
  if (exit != current_->exits.end()) Enter(*exit->to, exit->fade);
  // Comes after the transition, so a state just entered is credited with this frame at its own
  // speed.
  playedSeconds_ += Time::Delta() * current_->clip.speed;
  stack_.Advance(Time::Delta());
}

void Animator::Compile() {
  models_ = clips;
  // Built aside and moved in at the end: if something throws, nodes_ stays empty and the next
  // activation compiles again. Moving the map keeps its elements in place, so the pointers in the
  // exits stay valid.
  decltype(nodes_) nodes;
  const auto nodeNamed = [&](const std::string& name) -> Node& {
    if (!states.contains(name)) {
      throw ContentError(fmt::format("the animator of {} has no state \"{}\"", Owner().Path(), name));
    }
    // May create a node whose state has not had its turn yet; the loop below fills that same
    // element later, so states can refer to each other in any order.
    return nodes[name];
  };
  nodeNamed(entry);
  for (const auto& [name, state] : states) {
    Node& node = nodes[name];
    node.clip = {&ClipNamed(state.clip), 0, state.speed, state.loop ? Wrap::Loop : Wrap::Once, state.events};
    node.countsDown = state.countsDown;
    for (const Transition& way : state.next) {
      node.exits.push_back({&nodeNamed(way.to), std::vector<Condition>(way.when.begin(), way.when.end()),
                            way.after, way.fade});
    }
  }
  nodes_ = std::move(nodes);
}

const Clip& Animator::ClipNamed(const std::string& name) const {
  // Static because nodes keep the address of the clip they are given.
  static const Clip kRest;
  if (name.empty()) return kRest;
  for (const Asset<Model>& model : models_) {
    if (!model) continue;
    const auto found = std::ranges::find(model->Clips(), name, &Clip::name);
    if (found != model->Clips().end()) return *found;
  }
  throw ContentError(fmt::format("the animator of {} has no clip \"{}\"", Owner().Path(), name));
}

bool Animator::Applies(const Exit& exit) const {
  // The clock runs in clip time: with a clip of 2 seconds and `after` 0.8, the exit opens at 1.6,
  // which at speed 2 takes 0.8 seconds. Without conditions, time alone decides.
  return playedSeconds_ >= exit.after * current_->clip.Length() &&
         std::ranges::all_of(exit.conditions, [this](const Condition& condition) {
           return condition.HoldsFor(GetInteger(condition.Parameter()));
         });
}

void Animator::Enter(Node& node, float fadeSeconds) {
  current_ = &node;
  playedSeconds_ = 0;
  // A parameter never set counts as 0 and becomes -1; one set to 3 drops to 2. Re-entering the
  // same state counts again.
  if (!node.countsDown.empty()) --parameters_[node.countsDown];
  stack_.Restart(node.clip, fadeSeconds);
}

}  // namespace engine
