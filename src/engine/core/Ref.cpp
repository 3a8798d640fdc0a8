/*
 * Frees the count shared by a Tracked and its Refs, and words the error for an empty handle.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"

namespace engine::detail {

void Release(Lifeline* lifeline) {
  if (--lifeline->holders == 0) delete lifeline;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the star of the pointer type's name.
  name.pop_back();
  throw std::logic_error("used an empty Ref<" + name + ">: its target was never set, or is gone");
}

}  // namespace engine::detail
