#include "Fog.glsl"

uniform sampler2D uTexture;
uniform sampler2D uGlowTexture;
uniform vec3 uGlow;

in vec2 vUv;
in vec4 vColor;
in float vFog;
#ifdef PIXEL_LIT
#include "Lighting.glsl"
in vec3 vNormal;
in vec3 vToEye;
#else
in vec3 vShine;
#endif
out vec4 oColor;

// Below a half, so that thin things do not waste away on their coarser mipmaps.
const float kCutoff = 0.4;
// The ground is seen at a grazing angle, where the usual mipmap is a blur.
const float kSharpen = -0.6;
const float kPixelSharpness = 9.0;

void main() {
  vec4 paint = vec4(1.0);
#ifdef TEXTURED
  paint = texture(uTexture, vUv, kSharpen);
#endif
#ifdef CUTOUT
  if (paint.a * vColor.a < kCutoff) discard;
  paint /= paint.a;
#endif

  vec3 color = paint.rgb * vColor.rgb;
#ifdef LIT
#ifdef PIXEL_LIT
  vec3 shine = Shine(normalize(vNormal), vToEye, kPixelSharpness);
#else
  vec3 shine = vShine;
#endif
  // Worn edges catch the light, and painted-in grooves stay dark.
  color += shine * min(0.3 * paint.a + 2.5 * paint.g, 1.2);
#endif
#ifdef GLOWING
  color += uGlow * texture(uGlowTexture, vUv).rgb;
#else
  color += uGlow * paint.a;
#endif

#ifdef BLENDED
  oColor = Fogged(vec4(color, paint.a) * vColor.a, vFog);
#else
  oColor = Fogged(vec4(color, 1.0), vFog);
#endif
}
