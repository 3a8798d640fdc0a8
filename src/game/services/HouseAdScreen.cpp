/*
 * Plays a timed slide show: Open resets the clock and draws the first frame, then each Advance
 * adds time and either redraws or hides the screen.
 */
#include "game/services/HouseAdScreen.h"

#include "engine/scene/FieldVisitor.h"
#include "game/core/Numbers.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kGrowthPerSecond = 0.025f;

}  // namespace

void HouseAdScreen::Fields(engine::FieldVisitor& field) {
  VISIT_FIELDS(field, seconds, slides, countdown, progress, close);
}

void HouseAdScreen::Open() {
  elapsed = 0;
  close->clicked.Set([this] { engine::Hide(this); });
  engine::Show(this);
  Draw();
}

void HouseAdScreen::Advance(float deltaSeconds) {
  if (!IsOpen()) return;
  elapsed += deltaSeconds;
  RanToItsEnd() ? engine::Hide(this) : Draw();
}

void HouseAdScreen::Draw() {
  countdown->text = std::to_string(ToInt(std::ceil(seconds - elapsed)));
  progress->SetValue(elapsed / seconds);
  const float share = seconds / static_cast<float>(slides.size());
  for (size_t i = 0; i < slides.size(); ++i) {
    const float age = elapsed - share * static_cast<float>(i);
    // A slide outlasts its share by the fade, so the next has something to cover: with 5 seconds
    // and two slides, the second starts at 2.5 and the first leaves at 2.8.
    engine::Show(slides[i], age >= 0 && age < share + kFadeSeconds);
    slides[i]->alpha = i == 0 ? 1 : engine::Clamp01(age / kFadeSeconds);
    slides[i]->Owner().SetLocalScale(1 + age * kGrowthPerSecond);
  }
}

}  // namespace game
