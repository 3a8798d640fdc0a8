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
};

}  // namespace engine
