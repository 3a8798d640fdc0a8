// Stretches the cameras' picture over the window, with their effects.
uniform sampler2D uTexture;
uniform float uGrey;
uniform float uDistortion;
uniform vec3 uWhite;

in vec2 vUv;
out vec4 oColor;

const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
// At a distortion of -2 the corners show what lay a fifth further in.
const float kLensStrength = 0.28;

void main() {
#ifdef EFFECTS
  vec2 offset = vUv - 0.5;
  float squared = dot(offset, offset);
  vec3 color = texture(uTexture, 0.5 + offset * (1.0 + kLensStrength * uDistortion * squared * sqrt(squared))).rgb;
  color = mix(color, vec3(dot(color, kLuminance)), uGrey);
  // The veil lets even black burn out.
  vec3 veil = max(1.0 - 2.0 * uWhite, 0.0);
  oColor = vec4(color * 0.5 / max(uWhite, 0.01) + veil * veil, 1.0);
#else
  oColor = texture(uTexture, vUv);
#endif
}
