/*
 * Shows a long list with a few row objects that move to whichever indices are in view. Open sets
 * the count and the length of the content, and from then on each late frame compares the scrolled
 * distance with the rows shown. A slot that leaves the view becomes spare and is reused before
 * another row is cloned.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

void RecyclingList::Fields(FieldVisitor& field) {
  ScrollView::Fields(field);
  field("row", row);
  field("spacing", spacing);
}

void RecyclingList::Open(int count, Fill fill) {
  // Pitch divides the scrolled distance later, so it must be above zero.
  if (!content || !row || Pitch() <= 0) {
    throw std::logic_error(Owner().Path() + ": give the list a `content` and a `row` that has a size");
  }
  count_ = std::max(count, 0);
  fill_ = std::move(fill);
  // Makes the rows in view be filled again, even at the same index.
  for (Slot& slot : slots_) slot.index = kSpare;
  // No spacing follows the last row: 10 rows at a pitch of 50 with a spacing of 10 take 490.
  content->SetLength(std::max(0.f, count_ * Pitch() - spacing), Axis());
  ScrollTo(0);
}

void RecyclingList::ScrollTo(int index) {
  SetScrolled(index * Pitch());
  ShowRowsInView();
}

void RecyclingList::ShowRowsInView() {
  if (!fill_) return;
  const float start = Scrolled(), end = start + content->ParentArea().Size()[Axis()];
  // Scrolled by 120 in a view of 200 with a pitch of 50, this gives rows 2 up to but not including
  // 7.
  const int first = std::max(0, static_cast<int>(std::floor(start / Pitch())));
  const int beyond = std::min(count_, static_cast<int>(std::ceil(end / Pitch())));

  std::erase_if(slots_, [](const Slot& slot) { return !slot.area; });
  for (Slot& slot : slots_) {
    if (slot.index < first || slot.index >= beyond) slot.index = kSpare;
  }
  // Looks at count_ again each time, because a fill may call Open with fewer rows.
  for (int index = first; index < std::min(beyond, count_); ++index) ShowRow(index);
  for (const Slot& slot : std::vector(slots_)) Show(slot.area, slot.index != kSpare);
}

void RecyclingList::ShowRow(int index) {
  const auto slotOf = [this](int wanted) {
    return std::find_if(slots_.begin(), slots_.end(), [&](const Slot& slot) { return slot.index == wanted; });
  };
  if (slotOf(index) != slots_.end()) return;
  const bool fresh = slotOf(kSpare) == slots_.end();
  if (fresh) slots_.push_back({Clone(row, content->Owner())});
  Slot& slot = *slotOf(kSpare);
  slot.index = index;

  Rectangle& area = *slot.area;
  const Rect list = content->LocalArea();
  const float before = index * Pitch();
  // With y up, rows go down from the top edge, and PlaceFrom wants the lower edge of the row.
  area.PlaceFrom(horizontal ? list.min.x + before : list.max.y - before - area.Size().y, Axis());
  Show(area.Owner());
  // The copy keeps the function alive if it calls Open and so replaces fill_.
  Guarded([&, fill = fill_] { fill(area.Owner(), index, fresh); });
}

}  // namespace engine
