/*
 * Blends the samples of several clips into one value for each channel and writes it to the
 * objects. Bind ties a clip's tracks to channels, one per pair of object and property, and notes
 * the value a new channel starts with. Pose mixes the samples in order, bottom first, and uses
 * that rest value wherever a clip has no track. Channels are never removed, so their indices stay
 * valid in every binding.
 */
#include "engine/animation/Rig.h"

namespace engine {
namespace {

using Property = Clip::Track::Property;

/// Rotations go the short way round, and are left to be normalised once, when they are set.
Vec4 Mix(Property property, Vec4 from, Vec4 to, float t) {
  return Lerp(from, property == Property::Rotation && glm::dot(from, to) < 0 ? -to : to, t);
}

}  // namespace

Vec4 Rig::Cursor::Read(float time) {
  const std::vector<float>& times = track->times;
  // The key is kept from the last read, so playing forward need not search from the start; an
  // earlier time, as after a loop, starts over.
  if (time < times[key]) key = 0;
  while (key + 1 < times.size() && times[key + 1] <= time) ++key;
  if (key + 1 == times.size() || time <= times[key] || track->stepped) return track->values[key];
  // Keys at 1 and 3 with time 1.5 give t = 0.25.
  const float t = (time - times[key]) / (times[key + 1] - times[key]);
  return Mix(track->property, track->values[key], track->values[key + 1], t);
}

Vec4 Rig::Channel::Get() const {
  if (property == Property::Position) return {object->LocalPosition(), 0};
  if (property == Property::Scale) return {object->LocalScale(), 0};
  const Quat rotation = object->LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Rig::Channel::Set(Vec4 value) const {
  Object* target = object.Get();
  if (!target) return;
  switch (property) {
    case Property::Position: return target->SetLocalPosition(value);
    case Property::Scale: return target->SetLocalScale(Vec3(value));
    case Property::Rotation: return target->SetLocalRotation(glm::normalize(Quat(value.w, Vec3(value))));
  }
}

Rig::Binding& Rig::Bind(const Clip& clip, const Object& root) {
  const auto [entry, added] = bindings_.try_emplace(&clip);
  Binding& binding = entry->second;
  if (!added) return binding;
  for (const Clip::Track& track : clip.tracks) {
    const Ref<Object> object = root.Search(track.node);
    if (!object || track.times.empty()) continue;
    const size_t channel = ChannelOf(object, track.property);
    // A channel may have been added just now, so the binding grows to match. One bound earlier
    // stays shorter, which is why Pose checks its size.
    binding.resize(channels_.size());
    binding[channel].track = &track;
  }
  return binding;
}

size_t Rig::ChannelOf(const Ref<Object>& object, Property property) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].property == property && channels_[i].object == object) return i;
  }
  Channel& channel = channels_.emplace_back(Channel{object, property});
  channel.rest = channel.Get();
  return channels_.size() - 1;
}

void Rig::Pose(std::span<const Sample> samples) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& channel = channels_[i];
    Vec4 value = channel.rest;
    bool keyed = false;
    for (const auto& [binding, time, weight] : samples) {
      const bool hasTrack = i < binding->size() && (*binding)[i].track;
      const Vec4 own = hasTrack ? (*binding)[i].Read(time) : channel.rest;
      value = weight == 1 ? own : Mix(channel.property, value, own, weight);
      keyed |= hasTrack;
    }
    // A channel that is no longer keyed is set once more, back to its rest value, and then left
    // alone so that other code can move the object.
    if (keyed || channel.displaced) channel.Set(value);
    channel.displaced = keyed;
  }
}

}  // namespace engine
