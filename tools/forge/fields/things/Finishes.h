#pragma once

#include <string_view>

#include "forge/fields/things/Patterns.h"
#include "forge/fields/things/Stencil.h"

namespace forge::fields {

// Materials.

Finish Flat(int hex, Matter matter = Matter::Iron);
Finish Concrete(int hex = 0x8f8c84);
Finish Masonry(int hex, Vec2 stone = {9, 3.6f});
/// Render that has come off the bricks in places.
Finish Plaster(int hex);
/// With the grain along each face's longer side, in boards of this width.
Finish Timber(int hex = 0x8a6c48, float board = 100);
/// Painted metal; `rust` is the share that has lost its paint.
Finish Steel(int hex, float rust = 0.25f);
Finish Corrugated(int hex, float rust = 0.3f, float period = 4);
Finish Burlap(int hex);
Finish Rubber();
Finish Glowing(Vec3 color);
Finish ChainLink();
/// Upright bars with spikes, between two rails.
Finish Railings(float period);
/// A girder of crossed braces, along the face's longer side.
Finish Lattice(int hex);
Finish RazorWire();
/// The stencil, stretched over the face.
Finish CutOut(Stencil stencil, int hex);

// Touches. Places are in the elevation of whichever side is being painted.

/// Stains, streaks, and splashes near the ground.
Finish::Touch Grimy(float amount = 1);
Finish::Touch Scorched(float cover);
Finish::Touch Mossy(float cover);
Finish::Touch Camouflaged();
Finish::Touch Painted(int hex, Vec2 center, Vec2 half);
Finish::Touch Doorway(float x, Vec2 size);
/// Slanting stripes between two heights.
Finish::Touch Chevrons(int hex, float bottom, float top, float period = 12);
Finish::Touch Lettered(std::string_view text, int hex, Vec2 center, float height, float glow = 0);
/// By hand, with runs.
Finish::Touch Daubed(std::string_view text, int hex, Vec2 center, float height);
/// A row of panes, some of them smashed.
Finish::Touch Glazed(Vec2 center, Vec2 pane, int count, float gap = 3, float lit = 0);
/// Confines a touch to the front and back, or to the two ends.
Finish::Touch OnSides(Finish::Touch touch);
Finish::Touch OnEnds(Finish::Touch touch);

// Touches for the ground.

Finish::Touch Puddled(float cover);
/// Scraps of paper, stones, oil and blood.
Finish::Touch Littered(float paper);

}  // namespace forge::fields
