#include "Fog.glsl"

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
in float vFog;
out vec4 oColor;

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
  oColor = Fogged(color, vFog);
}
