#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// A long list of equal rows, of which only those in view exist. Public members are template fields.
class RecyclingList final : public ScrollView {
 public:
  /// `fresh` is true the first time that this row object is used.
  using Fill = std::function<void(Object& row, int index, bool fresh)>;

  void Fields(FieldVisitor& field) override;

  void Open(int count, Fill fill);
  /// Brings this row to the start of the view, as far as the list's end allows.
  void ScrollTo(int index);

  /// The inactive object that rows are copied from.
  Ref<Rectangle> row;
  float spacing = 0;

 private:
  static constexpr int kSpare = -1;

  struct Slot {
    Ref<Rectangle> area;
    int index = kSpare;
  };

  void LateFrame() override { ShowRowsInView(); }

  float Pitch() const { return row->Size()[Axis()] + spacing; }
  void ShowRowsInView();
  void ShowRow(int index);

  int count_ = 0;
  Fill fill_;
  std::vector<Slot> slots_;
};

}  // namespace engine
