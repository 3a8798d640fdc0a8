/*
 * Polls keys to cross-fade a model's animator between states, and can add to clips an event whose
 * number is logged when playback reaches it.
 */
#include "game/battle_ui/m_Debug.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/FieldVisitor.h"
#include "game/core/Numbers.h"
#include "game/data/AnimatorType.h"

namespace game {
namespace {

constexpr char kTestEvent[] = "m_DebuDe";
constexpr float kFadeSeconds = 0.1f;
constexpr std::pair<const char*, AnimatorType> kKeys[] = {
    {"A", AnimatorType::Attack}, {"B", AnimatorType::Walk_1}, {"C", AnimatorType::Run_1}};

}  // namespace

void m_Debug::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, Animator); }

void m_Debug::Frame() {
  // The keys are tested independently, so two pressed in the same frame both start a cross-fade,
  // in the table's order.
  for (const auto& [key, state] : kKeys) {
    if (engine::Input::WasKeyPressed(key)) Animator->CrossFade(engine::NameOf(state), kFadeSeconds);
  }
}

void m_Debug::DebuDe(engine::ClipPlayer& animation) {
  for (engine::ClipState& clip : animation.States()) {
    // A match anywhere in the name is enough, so "Attack10" would get the event too.
    if (engine::Contains(clip.Name(), "Attack1")) NewMethod(clip, kTestEvent, 0.2f, 10000);
  }
}

void m_Debug::NewMethod(engine::ClipState& clip, const std::string& eventName, float time, float value) {
  // Only the name is compared, so a second call with another time or value changes nothing.
  if (std::ranges::count(clip.events, eventName, &engine::ClipEvent::handler) == 0)
    clip.events.push_back({.handler = eventName, .time = time, .number = value});
}

void m_Debug::ClipEventReached(const engine::ClipEvent& event) {
  if (event.handler == kTestEvent) engine::Log::Info(ShortDecimal(event.number));
}

}  // namespace game
