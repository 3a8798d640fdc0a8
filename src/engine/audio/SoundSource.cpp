/*
 * Keeps one playing of a sound in `voice_`: Play fills it, Tune refreshes its gain, direction and
 * loop flag from the fields, and Advance moves its clock and clears it at the end. Silence is an
 * empty `voice_`. Tune reads through `sound`, so one must be set.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundListener.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void SoundSource::Fields(FieldVisitor& field) {
  field("sound", sound);
  field("volume", volume);
  field("pitch", pitch);
  field("loop", loop);
  field("playWhenEnabled", playWhenEnabled);
  field("spatial", spatial);
  field("minDistance", minDistance);
  field("maxDistance", maxDistance);
  field("rollOff", rollOff);
}

void SoundSource::Play() {
  if (!IsEnabled() || !Owner().IsLive()) return;
  voice_ = {.sound = sound};
  Audio::Follow(*this);
}

void SoundSource::Stop() { voice_ = {}; }

bool SoundSource::IsPlaying() const { return sound && voice_.sound == sound; }

void SoundSource::Enabled() {
  if (playWhenEnabled) Play();
}

Voice& SoundSource::Tune() {
  const bool placed = spatial && !sound->IsStereo();
  const Vec3 place = placed ? SoundListener::Locate(Owner().Position()) : Vec3(0);
  voice_.gain = Clamp01(volume) * GainAt(glm::length(place));
  voice_.direction = Normalized(place);
  voice_.loop = loop;
  return voice_;
}

// By default, 150 away gives 75 / 150 = 0.5 for Inverse, while Linear falls to 0 at `maxDistance`.
// A `maxDistance` not above `minDistance` returns 1 before either division.
float SoundSource::GainAt(float distance) const {
  distance = std::min(distance, maxDistance);
  if (distance <= minDistance) return 1;
  return rollOff == RollOff::Linear ? (maxDistance - distance) / (maxDistance - minDistance)
                                    : minDistance / distance;
}

void SoundSource::Advance(float seconds) {
  if (!IsPlaying()) return Stop();
  voice_.pitch = std::max(pitch, kLowestPitch);
  voice_.seconds += seconds * voice_.pitch;
  const float length = sound->Length();
  if (voice_.seconds < length) return;
  // A sound of zero length stops even when looping, since fmod by 0 gives NaN.
  if (!loop || length == 0) return Stop();
  // Keeps the overshoot: 2.3 seconds into a 2 second loop goes on at 0.3.
  voice_.seconds = std::fmod(voice_.seconds, length);
}

}  // namespace engine
