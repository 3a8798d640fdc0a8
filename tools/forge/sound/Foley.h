#pragma once

#include "forge/sound/Synth.h"

// Everyday noises that many recipes are made of. A `size` of 1 is the ordinary thing; larger is deeper
// and longer.
namespace forge::sound {

/// Something passing through the air.
Sound Whoosh(Synth& s, float hertz, float seconds);
Sound Rustle(Synth& s, float seconds);
Sound Rumble(Synth& s, float hertz, float seconds);
/// A steady fire, roaring around `hertz`.
Sound Flames(Synth& s, float hertz, float seconds);
Sound Explosion(Synth& s, float size);

/// Two steel parts meeting.
Sound Clack(Synth& s, float hertz);
/// One steel part sliding along another.
Sound Scrape(Synth& s, const Curve& hertz, float seconds);
Sound Knock(Synth& s, float hertz);
Sound Creak(Synth& s, const Curve& hertz, float seconds);
/// Stones and grit coming down.
Sound Rubble(Synth& s, float hertz, float seconds);
/// Many small pieces of one material ringing as they land: coins, shards, cartridges.
Sound Shower(Synth& s, Material material, float hertz, int count, float seconds);

Sound Footfall(Synth& s, float size);
Sound Splat(Synth& s, float size);
/// Bone, shell or timber giving way.
Sound Crunch(Synth& s, float hertz, float seconds);
Sound Bubbles(Synth& s, float hertz, float seconds);

/// Bells, one after another, at these semitones above `hertz`.
Sound Chimes(Synth& s, float hertz, std::initializer_list<int> semitones, float gap, float ringSeconds);
/// A chord of horns, at these semitones above `hertz`.
Sound Horns(Synth& s, float hertz, std::initializer_list<int> semitones, float seconds);

}  // namespace forge::sound
