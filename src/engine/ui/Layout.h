#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/ui/Text.h"

namespace engine {

NAMED_ENUM(LayoutKind, Row, Column, Grid);

/// While it is enabled, places its object's active children in their order, at the end of each frame. Public
/// members are template fields.
class Layout final : public Component {
 public:
  void Fields(FieldVisitor& field) override;

  /// Places them now.
  void Apply();
  /// Applies those that are running.
  static void ApplyAll();

  LayoutKind kind = LayoutKind::Row;
  TextAlign align = TextAlign::Center;
  Vec2 spacing;
  /// Left, top, right, bottom.
  Vec4 padding;
  /// A grid's cell; 0 columns means as many as fit.
  Vec2 cell{100};
  int columns = 0;
  /// Sizes its own rectangle to its children: a row's width, a column's or grid's height.
  bool fitContent = false;
  /// In a row, a child that is a text is as wide as its words.
  bool fitTexts = false;

 private:
  void Assembled() override { Rectangle::Of(Owner()); }
  void Enabled() override;
  void Disabled() override;

  /// The rectangles of the active children, each at the size that it is to have.
  std::vector<Rectangle*> SizeChildren() const;
  void PlaceInLine(const std::vector<Rectangle*>& children, int axis) const;
  void PlaceInGrid(const std::vector<Rectangle*>& children) const;
  /// Its area without the padding.
  Rect Room() const;
  void FitTo(float length, int axis) const;
};

}  // namespace engine
