#include "Fog.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uEyeToClip;

out vec2 vUv;
out vec4 vColor;
out float vFog;

void main() {
  gl_Position = uEyeToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  vFog = FogAt(gl_Position.w);
}
