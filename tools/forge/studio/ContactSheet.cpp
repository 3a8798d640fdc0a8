/*
 * Collects pictures as cells of one size, each with a strip for its label below, and then copies
 * them into one sheet. Reduction, centring and labelling happen as a picture is added, so the
 * source picture need not be kept. Composing only places the finished cells row by row, in the
 * order they were added.
 */
#include "forge/studio/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

namespace forge {
namespace {

using namespace engine;

constexpr int kLabelHeight = 14;
constexpr int kGap = 2;
constexpr Color kFrame{0.08f, 0.08f, 0.09f, 1};
constexpr Color kInk{1, 0.85f, 0.5f, 1};

/// The mean of a square of the picture's pixels, each laid over the background.
Color MeanOver(const Picture& picture, Vec2 corner, float side) {
  const glm::ivec2 last(picture.width - 1, picture.height - 1);
  const glm::ivec2 from = glm::min(glm::ivec2(corner), last);
  // Covers at least one pixel and stays inside the picture. With a side of 2.5, the square at 0
  // takes pixels 0 and 1 and the one at 2.5 takes 2 to 4, so neighbours neither overlap nor leave
  // gaps.
  const glm::ivec2 to = glm::clamp(glm::ivec2(corner + side) - 1, from, last);
  Color mean;
  float count = 0;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const Color pixel = picture.At(x, y);
      // A running mean: the n-th pixel weighs 1/n. The first replaces the initial value entirely,
      // and 0.2 followed by 0.6 gives 0.2 + 0.4 / 2 = 0.4.
      mean = Lerp(mean, Lerp(ContactSheet::kBackground, pixel.WithAlpha(1), pixel.a), 1 / ++count);
    }
  }
  return mean;
}

// `below` is exclusive. The right and bottom are trimmed to the picture, but `from` must not be
// negative.
void Fill(Picture& picture, glm::ivec2 from, glm::ivec2 below, Color color) {
  for (int y = from.y; y < std::min(below.y, picture.height); ++y) {
    for (int x = from.x; x < std::min(below.x, picture.width); ++x) picture.Set(x, y, color);
  }
}

void Write(Picture& picture, std::string text, Vec2 corner) {
  // Matches the 16-byte vertex that stb_easy_font writes: three floats and a colour. The colour is
  // ignored in favour of kInk.
  struct Corner {
    float x, y, z;
    uint32_t color;
  };
  constexpr size_t kMostCornersOfALetter = 64;
  std::replace_if(
      text.begin(), text.end(), [](char letter) { return letter < ' ' || letter > '~'; }, '?');
  std::vector<Corner> corners(text.size() * kMostCornersOfALetter);
  const int strokes = stb_easy_font_print(corner.x, corner.y, text.data(), nullptr, corners.data(),
                                          static_cast<int>(corners.size() * sizeof(Corner)));
  for (int i = 0; i < strokes; ++i) {
    // The font draws strokes as rectangles of four corners each; the first and third lie opposite
    // one another.
    const Corner &from = corners[4 * i], &to = corners[4 * i + 2];
    Fill(picture, {from.x, from.y}, {to.x, to.y}, kInk);
  }
}

}  // namespace

void ContactSheet::Add(const Picture& picture, const std::string& label) {
  Picture& cell = cells_.emplace_back(cell_.x, cell_.y + kLabelHeight, kFrame);
  Fill(cell, {0, 0}, cell_, kBackground);
  const Vec2 size(picture.width, picture.height);
  // At least 1, so small pictures are not enlarged. An 800x300 picture in a 200x100 cell is
  // reduced by max(1, 4, 3) = 4 to 200x75 and starts 12 pixels down.
  const float reduction = std::max({1.f, size.x / cell_.x, size.y / cell_.y});
  // The lower bound keeps a very thin picture at least one pixel thick.
  const glm::ivec2 shown = glm::clamp(glm::ivec2(size / reduction), glm::ivec2(1), cell_);
  const glm::ivec2 corner = (cell_ - shown) / 2;
  for (int y = 0; y < shown.y; ++y) {
    for (int x = 0; x < shown.x; ++x) {
      cell.Set(corner.x + x, corner.y + y, MeanOver(picture, Vec2(x, y) * reduction, reduction));
    }
  }
  Write(cell, label, {kGap, cell_.y + kGap + 1});
}

Picture ContactSheet::Compose() const {
  if (cells_.empty()) throw std::runtime_error("there is nothing to show");
  const int count = static_cast<int>(cells_.size());
  const glm::ivec2 pitch = glm::ivec2(cells_[0].width, cells_[0].height) + kGap;
  // Gaps lie between cells but not round the sheet. Five cells 100 wide in 3 columns make (4 / 3 +
  // 1) = 2 rows and a width of 3 * 102 - 2 = 304.
  Picture sheet(std::min(count, columns_) * pitch.x - kGap, ((count - 1) / columns_ + 1) * pitch.y - kGap,
                kFrame);
  for (int i = 0; i < count; ++i) {
    const glm::ivec2 corner = glm::ivec2(i % columns_, i / columns_) * pitch;
    for (int y = 0; y < cells_[i].height; ++y) {
      for (int x = 0; x < cells_[i].width; ++x) sheet.Set(corner.x + x, corner.y + y, cells_[i].At(x, y));
    }
  }
  return sheet;
}

}  // namespace forge
