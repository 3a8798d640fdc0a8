#include "Fog.glsl"

uniform sampler2D uTexture;

in vec2 vUv;
in vec2 vFog;
out vec4 oColor;

const float kThinnestFog = 0.72;

void main() {
  // The texels were laid out to match the pixels as seen from the fort, so they need no mipmaps.
  vec4 paint = textureLod(uTexture, vUv, 0.0);
#ifndef BLENDED
  // Mist and mirrored sky are left see-through, to take on whatever colour the fog has.
  paint = vec4(paint.rgb + uFogColor * (1.0 - paint.a), 1.0);
#endif
  oColor = Fogged(paint, min(vFog.x, max(vFog.y, kThinnestFog)));
}
