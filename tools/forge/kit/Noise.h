#pragma once

#include "forge/kit/Space.h"

// Repeatable noise whose features are about one unit across: divide the position by the size you want.
namespace forge::kit {

/// A number in [0, 1) that looks unrelated to its neighbours'.
float Hash(int x, int y = 0, int z = 0);
/// Smooth, from -1 to 1. With a `period` it repeats after that many units on every axis.
float Noise(Vec3 p, int period = 0);
/// Noise with finer and fainter copies of itself on top, about -1 to 1.
float Fractal(Vec3 p, int octaves = 3, int period = 0);
/// 1 along thin wandering lines, falling to 0 at `width` from them: veins, cracks, scratches.
float Veins(Vec3 p, float width);

/// Space divided into irregular cells: scales, stones, plates.
struct Cell {
  /// From the cell's middle.
  float distance;
  /// About 0 on the border to the next cell.
  float border;
  /// The same all over one cell, in [0, 1).
  float random;
};
Cell CellAt(Vec3 p);

}  // namespace forge::kit
