#pragma once

#include <string>
#include <vector>

#include "engine/core/Picture.h"

namespace forge {

/// Labelled pictures in a grid of equal cells.
class ContactSheet {
 public:
  static constexpr engine::Color kBackground{0.27f, 0.29f, 0.32f, 1};

  ContactSheet(glm::ivec2 cell, int columns) : cell_(cell), columns_(columns) {}

  /// A picture that is larger than a cell is reduced to fit.
  void Add(const engine::Picture& picture, const std::string& label);
  /// Throws when nothing was added.
  engine::Picture Compose() const;

 private:
  glm::ivec2 cell_;
  int columns_;
  std::vector<engine::Picture> cells_;
};

}  // namespace forge
