/*
 * Draws SVG text with librsvg onto a Cairo surface and converts the result to a Picture with
 * straight alpha. Library objects are held by owners that release them on each way out, including
 * exceptions, and GLib errors become runtime errors. A separate pass spreads visible colours into
 * clear pixels; it works on a finished picture and leaves its alpha alone.
 */
#include "forge/sprites/Svg.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace forge {
namespace {

using engine::Picture;

constexpr double kLargestSide = 8192;

// The release function is part of the type, so an owner is made from a bare pointer and stores
// nothing else.
template <auto Release>
struct Releaser {
  void operator()(auto* thing) const { Release(thing); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Takes ownership of the error, which is freed as the exception leaves. Its message is copied
// first and cut at the first line break; without one it stays whole.
[[noreturn]] void Throw(GError* error) {
  const Owned<GError, g_error_free> owner(error);
  const std::string message = error->message;
  throw std::runtime_error(message.substr(0, message.find('\n')));
}

/// Cairo's pixels are premultiplied ARGB words.
Picture ToPicture(cairo_surface_t* surface) {
  // Cairo may still hold pending drawing, which must reach memory before the pixels are read
  // directly.
  cairo_surface_flush(surface);
  Picture picture(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  // Rows are a stride apart, which may be more than four bytes times the width.
  for (int y = 0; y < picture.height; ++y, row += cairo_image_surface_get_stride(surface)) {
    for (int x = 0; x < picture.width; ++x) {
      // The word is in the machine's own byte order, so copying it whole lets the shifts below
      // find the channels on either kind of machine.
      uint32_t word;
      std::memcpy(&word, row + x * sizeof word, sizeof word);
      // Dividing by alpha undoes the premultiplication: red 64 under alpha 128 becomes 0.5. A
      // clear pixel is skipped, as it would divide by zero.
      const float alpha = word >> 24;
      if (alpha == 0) continue;
      picture.Set(
          x, y,
          {(word >> 16 & 0xff) / alpha, (word >> 8 & 0xff) / alpha, (word & 0xff) / alpha, alpha / 255});
    }
  }
  return picture;
}

}  // namespace

Picture DrawSvg(std::string_view document) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  if (!svg) Throw(error);
  RsvgRectangle view{};
  // The size cannot be had in pixels when it is given as a percentage, for example. `view` keeps
  // its origin at zero and then serves as the area to draw into.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &view.width, &view.height) ||
      std::min(view.width, view.height) < 1 || std::max(view.width, view.height) > kLargestSide) {
    throw std::runtime_error("give the <svg> element a width and a height of 1 to 8192 pixels");
  }
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(view.width), std::lround(view.height)));
  const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
  if (!rsvg_handle_render_document(svg.get(), context.get(), &view, &error)) Throw(error);
  return ToPicture(surface.get());
}

// Spreads outward from the visible pixels breadth first, so a clear pixel takes its colour from
// the one fewest steps away along rows and columns. With no visible pixel the queue stays empty
// and nothing changes.
void BleedColor(Picture& picture) {
  std::vector<bool> colored(picture.width * picture.height);
  std::vector<glm::ivec2> queue;
  const auto reach = [&](glm::ivec2 pixel) {
    colored[pixel.y * picture.width + pixel.x] = true;
    queue.push_back(pixel);
  };
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a > 0) reach({x, y});
    }
  }
  const glm::ivec2 last(picture.width - 1, picture.height - 1);
  // Goes by index because reach() appends to the queue during the loop and may move its storage.
  for (size_t next = 0; next < queue.size(); ++next) {
    const glm::ivec2 from = queue[next];
    for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
      // A step over the edge is clamped back to the pixel it came from, which is already coloured
      // and therefore skipped.
      const glm::ivec2 to = glm::clamp(from + step, glm::ivec2(0), last);
      if (colored[to.y * picture.width + to.x]) continue;
      picture.Set(to.x, to.y, picture.At(from.x, from.y).WithAlpha(0));
      reach(to);
    }
  }
}

}  // namespace forge
