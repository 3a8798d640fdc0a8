/*
 * Answers what is under a point, what can be seen and what can be pressed, across all canvases,
 * and runs the interface's steps of a frame. Hit tests walk canvases and children backwards, the
 * reverse of painting, so the topmost object is found first. Surroundings carry clip, fading and
 * press permission down each branch. A canvas nested below another is skipped in these walks,
 * because the loop over Canvas::All() visits it by itself. Finger state and selection live in the
 * PointerRouter of the run, which Dispatch feeds.
 */
#include "engine/ui/Interface.h"

#include "engine/core/PerRun.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

bool IsControl(const Object& object) {
  return Audience<PointerListener>::On(object).Host() || Audience<DragListener>::On(object).Host();
}

/// A control takes presses on its graphic, or on its bare rectangle when it has none.
bool TakesPress(const Object& object, Vec2 point) {
  const Ref<Rectangle> area = object.Get<Rectangle>();
  if (!area || !area->Contains(point)) return false;
  if (const auto* graphic = RunningOn<Graphic>(object)) return graphic->takesPresses || IsControl(object);
  // A graphic that is present but not running blocks the bare rectangle, so a control whose
  // graphic is switched off takes no press.
  return !object.Get<Graphic>() && IsControl(object);
}

bool FilterPasses(const Object& object, Vec2 point) {
  // Stays false without a running filter, so the object is tested as usual. When it is true,
  // HitWithin skips the object and all its children.
  bool passes = false;
  if (const auto* filter = RunningOn<PressFilter>(object))
    Guarded([&] { passes = !filter->TakesPress(point); });
  return passes;
}

Ref<Object> HitWithin(Object& object, const Surroundings& above, Vec2 point) {
  const std::optional<Surroundings> surroundings = above.Enter(object);
  if (!surroundings || !surroundings->clip.Contains(point) || FilterPasses(object, point)) return {};
  // Later children are painted over earlier ones, and all of them over their parent, so the object
  // itself is tried last.
  for (int i = object.ChildCount() - 1; i >= 0; --i) {
    Object& child = *object.ChildList()[i];
    if (!child.IsLive() || IsCanvas(child)) continue;
    if (Ref<Object> hit = HitWithin(child, *surroundings, point)) return hit;
  }
  return surroundings->takesPresses && TakesPress(object, point) ? &object : nullptr;
}

Rect ScreenAreaOf(const Object& object) {
  if (const Ref<Rectangle> area = object.Get<Rectangle>()) return area->ScreenArea();
  // Without a Rectangle the area is a single point, which IsVisible treats separately.
  return {object.Position(), object.Position()};
}

/// The words of the first text on or below the object that can be read.
std::string Caption(const Object& object) {
  const auto* text = RunningOn<Text>(object);
  std::string caption = text && text->color.a > 0 ? text->PlainText() : "";
  for (const auto& child : object.ChildList()) {
    // Depth first, and the search stops at the first caption that is not empty; an object's own
    // text goes before its children's.
    if (caption.empty() && child->IsLive()) caption = Caption(*child);
  }
  return caption;
}

void CollectWidgets(Object& object, std::vector<Interface::Widget>& widgets) {
  // An object without surroundings ends the walk for its whole branch.
  if (!Surroundings::Of(object)) return;
  const auto* text = RunningOn<Text>(object);
  const bool isWidget =
      Audience<PointerListener>::On(object).Host() || (text && text->color.a > 0 && !text->text.empty());
  if (isWidget && Interface::IsVisible(object)) {
    widgets.push_back({object, Caption(object), ScreenAreaOf(object), Interface::IsPressable(object)});
  }
  for (const auto& child : object.ChildList()) {
    if (!IsCanvas(*child)) CollectWidgets(*child, widgets);
  }
}

}  // namespace

Ref<Object> Interface::HitAt(Vec2 screenPoint) {
  const std::vector<Ref<Canvas>> canvases = Canvas::All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Ref<Object> hit = HitWithin((*canvas)->Owner(), Surroundings(), screenPoint)) return hit;
  }
  return {};
}

bool Interface::IsOverInterface(int finger) { return PerRun<PointerRouter>().IsOverInterface(finger); }

Ref<Object> Interface::Selected() { return PerRun<PointerRouter>().Selected(); }

std::vector<Interface::Widget> Interface::Widgets() {
  std::vector<Widget> widgets;
  for (const Ref<Canvas>& canvas : Canvas::All()) CollectWidgets(canvas->Owner(), widgets);
  return widgets;
}

bool Interface::IsVisible(const Object& object) {
  const std::optional<Surroundings> surroundings = Surroundings::Of(object);
  if (!surroundings) return false;
  const Rect area = ScreenAreaOf(object);
  // An empty area overlaps nothing, so its centre is tested instead.
  return IsEmpty(area) ? surroundings->clip.Contains(area.Center())
                       : !IsEmpty(Overlap(area, surroundings->clip));
}

bool Interface::IsPressable(const Object& object) {
  if (!IsVisible(object)) return false;
  const Ref<Object> handler = Audience<PointerListener>::Above(HitAt(ScreenAreaOf(object).Center())).Host();
  if (!handler) return false;
  const Ref<Object> own = Audience<PointerListener>::On(object).Host();
  // A control must receive the press itself, even when it lies inside another control. Anything
  // else, such as a label in a button, passes when the press reaches the control above it.
  return handler == (own ? own : Audience<PointerListener>::Above(object.Parent()).Host());
}

void Interface::Dispatch() { PerRun<PointerRouter>().Dispatch(); }

void Interface::Arrange() {
  // Canvases go first, because layouts measure rectangles that can depend on the canvas size.
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->Fit();
  Guarded(Layout::ApplyAll);
}

void Interface::Paint(Overlay& overlay) {
  // Has to come before the first canvas is painted: from then on the overlay points into the
  // sheets.
  PerRun<GlyphAtlas>().Trim();
  for (const Ref<Canvas>& canvas : Canvas::All()) Painter::Paint(*canvas, overlay);
}

}  // namespace engine
