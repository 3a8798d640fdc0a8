uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

// A sprite that is shown a little smaller than it is stays crisp on its finer mipmap.
const float kSharpen = -0.5;

void main() {
  oColor = vColor;
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv, kSharpen);
#endif
}
