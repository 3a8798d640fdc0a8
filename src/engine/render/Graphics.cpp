/*
 * Passes frames to the run's one compositor, first to prepare and then to paint, and keeps the
 * statistics that painting returns until the next frame replaces them.
 */
#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Compositor.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

Graphics::Statistics Graphics::LastFrame() { return PerRun<Statistics>(); }

void Graphics::Prepare(const Overlay& overlay) { PerRun<Compositor>().Prepare(overlay); }

void Graphics::Draw() {
  PerRun<Statistics>() = PerRun<Compositor>().Paint();
  Texture::ReleaseUndrawn(Time::UnscaledNow());
}

void Graphics::HandOver() { glFlush(); }

void Graphics::Finish() { glFinish(); }

Picture Graphics::ReadBack() {
  constexpr int kChannels = 4;
  Picture picture(Screen::WindowSize().x, Screen::WindowSize().y);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  const auto row = [&](int y) { return picture.rgba.begin() + ptrdiff_t{y} * picture.width * kChannels; };
  // OpenGL's first row is the bottom one, so rows trade places with their mirror images: of 5
  // rows, 0 and 1 swap with 4 and 3, and 2 stays.
  for (int y = 0; y < picture.height / 2; ++y)
    std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  // Drawing may leave other alpha values behind, which would make the picture partly transparent.
  for (size_t alpha = kChannels - 1; alpha < picture.rgba.size(); alpha += kChannels)
    picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace engine
