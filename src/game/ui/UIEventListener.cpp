/*
 * Finds or adds the control's listener and gives the matching signal a wrapper around the action.
 * The wrapper drops the object that the signal passes, so callers can bind plain functions without
 * arguments.
 */
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

void Bind(UIEventListener::UIEventProxy& event, std::function<void()> action) {
  event.Set([action = std::move(action)](engine::Object&) { action(); });
}

}  // namespace

void BindClick(const engine::AnyObject& control, std::function<void()> action) {
  Bind(UIEventListener::GET(control).OnClick, std::move(action));
}

void BindPress(const engine::AnyObject& control, std::function<void()> action) {
  Bind(UIEventListener::GET(control).OnMouseDown, std::move(action));
}

void BindRelease(const engine::AnyObject& control, std::function<void()> action) {
  Bind(UIEventListener::GET(control).OnMouseUp, std::move(action));
}

}  // namespace game
