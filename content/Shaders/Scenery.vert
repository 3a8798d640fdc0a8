#include "Fog.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;

uniform mat4 uEyeToClip;
uniform vec4 uPose[3];

out vec2 vUv;
// The fog, and the most of it that there may be.
out vec2 vFog;

// What towers above the fog stays a silhouette, however thick that is.
const float kThinningByHeight = 0.0007;

void main() {
  vec3 position = vec4(aPosition, 1.0) * mat3x4(uPose[0], uPose[1], uPose[2]);
  gl_Position = uEyeToClip * vec4(position, 1.0);
  vUv = aUv;
  vFog = vec2(FogAt(gl_Position.w), 0.97 - position.y * kThinningByHeight);
}
