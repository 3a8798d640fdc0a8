/*
 * Hides the system's pointer and moves an image on a canvas of its own to the pointer's position
 * each frame. Started builds both objects, which Frame then relies on, and Disabled brings the
 * system's pointer back.
 */
#include "game/battle_ui/ChangeMouseCursor.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/FieldVisitor.h"

namespace game {
namespace {

constexpr float kPixels = 10;
constexpr int kAboveEverything = 1000;

}  // namespace

void ChangeMouseCursor::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, mouseTexture); }

void ChangeMouseCursor::Started() {
  canvas = engine::Object::Create("CursorCanvas", Owner())->Add<engine::Canvas>();
  canvas->order = kAboveEverything;
  const engine::Ref<engine::Object> picture = engine::Object::Create("Cursor", canvas->Owner());
  picture->Add<engine::Rectangle>()->SetSize(engine::Vec2(kPixels));
  pointer = picture->Add<engine::Image>();
}

void ChangeMouseCursor::Frame() {
  engine::Screen::ShowCursor(false);
  // Matching the screen's size lets pointer positions serve as canvas positions, also after a
  // change of resolution.
  canvas->referenceSize = engine::Screen::Size();
  canvas->Fit();
  pointer->sprite = mouseTexture;
  // Half a picture right and down, so that its top left corner marks the spot.
  pointer->Owner().SetPosition({engine::Input::PointerPosition() + engine::Vec2(kPixels, -kPixels) / 2.f, 0});
}

void ChangeMouseCursor::Disabled() { engine::Screen::ShowCursor(true); }

}  // namespace game
