/*
 * Lists a graphic's template fields, and looks up its Rectangle on first use to keep it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/FieldVisitor.h"

namespace engine {

void Graphic::Fields(FieldVisitor& field) {
  field("color", color);
  field("takesPresses", takesPresses);
}

Rectangle& Graphic::Area() const {
  if (!area_) area_ = Rectangle::Of(Owner());
  return *area_;
}

}  // namespace engine
