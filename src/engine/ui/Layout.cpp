/*
 * Sizes and places the active children of an object in a row, a column or a grid. Apply works from
 * the inside out: SizeChildren settles each child, nested layouts included, then the container may
 * be fitted to them, and only then are positions worked out from its final room. Axis 0 is x and
 * axis 1 is y, with y up, so columns and grid rows count down from the top edge.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/RunningList.h"

namespace engine {

void Layout::Fields(FieldVisitor& field) {
  field("kind", kind);
  field("align", align);
  field("spacing", spacing);
  field("padding", padding);
  field("cell", cell);
  field("columns", columns);
  field("fitContent", fitContent);
  field("fitTexts", fitTexts);
}

void Layout::Apply() {
  const std::vector<Rectangle*> children = SizeChildren();
  if (kind == LayoutKind::Grid) return PlaceInGrid(children);
  PlaceInLine(children, kind == LayoutKind::Row ? 0 : 1);
}

void Layout::ApplyAll() {
  for (const Ref<Layout>& layout : RunningList<Layout>::All()) {
    // One that is the child of another is applied along with it.
    const Ref<Object> parent = layout->Owner().Parent();
    const Ref<Layout> outer = parent ? parent->Get<Layout>() : nullptr;
    if (!outer || !outer->IsRunning()) layout->Apply();
  }
}

void Layout::Enabled() {
  Rectangle::Of(Owner());
  RunningList<Layout>::Add(*this);
}

void Layout::Disabled() { RunningList<Layout>::Remove(*this); }

std::vector<Rectangle*> Layout::SizeChildren() const {
  std::vector<Rectangle*> children;
  for (const auto& child : Owner().ChildList()) {
    Rectangle* area = child->IsActive() ? child->Get<Rectangle>().Get() : nullptr;
    if (!area) continue;
    if (kind == LayoutKind::Grid) area->SetSize(cell);
    if (kind == LayoutKind::Row && fitTexts) {
      if (const Ref<Text> text = child->Get<Text>()) area->SetLength(text->PreferredSize().x, 0);
    }
    // The inner layout may fit its own rectangle to its content, so it has to run before this one
    // reads the child's size.
    if (const Ref<Layout> inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Apply();
    children.push_back(area);
  }
  return children;
}

void Layout::PlaceInLine(const std::vector<Rectangle*>& children, int axis) const {
  std::vector<Vec2> sizes;
  // Starts one spacing short, as there is a gap only between children: three of 100 with spacing
  // 10 make -10 + 3 * 110 = 320.
  float length = children.empty() ? 0 : -spacing[axis];
  for (const Rectangle* child : children) length += sizes.emplace_back(child->Size())[axis] + spacing[axis];
  FitTo(length, axis);

  // Read after FitTo, which may have resized the rectangle.
  const Rect room = Room();
  const Rect line = Aligned(Vec2(length), room, align);
  const int across = 1 - axis;
  float used = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    // Fitting has changed a child that stretches with its parent.
    children[i]->SetSize(sizes[i]);
    // In a column the child's lower edge is wanted, so its own height is taken off as well.
    children[i]->PlaceFrom(axis == 0 ? line.min.x + used : line.max.y - used - sizes[i].y, axis);
    children[i]->PlaceFrom(Aligned(sizes[i], room, align).min[across], across);
    used += sizes[i][axis] + spacing[axis];
  }
}

void Layout::PlaceInGrid(const std::vector<Rectangle*>& children) const {
  const int count = static_cast<int>(children.size());
  // At least 1, so that the division below never meets zero.
  const Vec2 pitch = glm::max(cell + spacing, 1.f);
  // One spacing is added because the last cell needs none after it: a room of 430 with cells of
  // 100 and spacing 10 gives 440 / 110 = 4.
  const int fitting = std::max(1, static_cast<int>((Room().Size().x + spacing.x) / pitch.x));
  const int perRow = columns > 0 ? columns : fitting;
  // The row count rounds up: 5 children at 4 per row give (5 + 3) / 4 = 2 rows.
  const Vec2 size =
      glm::max(Vec2(std::min(count, perRow), (count + perRow - 1) / perRow) * pitch - spacing, 0.f);
  FitTo(size.y, 1);

  const Rect grid = Aligned(size, Room(), align);
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = Vec2(i % perRow, i / perRow) * pitch;
    children[i]->PlaceFrom(grid.min.x + corner.x, 0);
    children[i]->PlaceFrom(grid.max.y - corner.y - cell.y, 1);
  }
}

Rect Layout::Room() const {
  const Rect area = Rectangle::Of(Owner()).LocalArea();
  // Padding is left, top, right, bottom, so the low corner takes items 0 and 3.
  return {area.min + Vec2(padding[0], padding[3]), area.max - Vec2(padding[2], padding[1])};
}

void Layout::FitTo(float length, int axis) const {
  // Items axis and axis + 2 are the opposite sides: left and right for 0, top and bottom for 1.
  if (fitContent) Rectangle::Of(Owner()).SetLength(length + padding[axis] + padding[axis + 2], axis);
}

}  // namespace engine
