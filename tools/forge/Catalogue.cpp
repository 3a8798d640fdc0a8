#include "forge/Catalogue.h"

#include "forge/frame/Copies.h"

namespace forge {

void AddAllJobs(Plan& plan) {
  // Jobs start in this order, so the slow families come first.
  AddCopyJobs(plan);
}

}  // namespace forge
