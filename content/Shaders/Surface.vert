#include "Fog.glsl"
#include "Lighting.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;

uniform mat4 uEyeToClip;
uniform vec4 uColor;
uniform bool uDoubleSided;
// Three rows to a matrix, from the mesh to the world less the eye's position.
#ifdef SKINNED
uniform vec4 uPose[192];
#else
uniform vec4 uPose[3];
#endif

out vec2 vUv;
out vec4 vColor;
out float vFog;
#ifdef PIXEL_LIT
out vec3 vNormal;
out vec3 vToEye;
#else
out vec3 vShine;
#endif

const float kVertexSharpness = 5.0;

mat3x4 Matrix(int index) { return mat3x4(uPose[3 * index], uPose[3 * index + 1], uPose[3 * index + 2]); }

void main() {
#ifdef SKINNED
  ivec4 joints = ivec4(aJoints);
  mat3x4 pose = Matrix(joints.x) * aWeights.x + Matrix(joints.y) * aWeights.y + Matrix(joints.z) * aWeights.z +
                Matrix(joints.w) * aWeights.w;
  vec3 normal = vec4(aNormal, 0.0) * pose;
#else
  mat3x4 pose = Matrix(0);
  // Dividing by the squared scale keeps normals upright on a stretched mesh.
  vec3 stretch = pose[0].xyz * pose[0].xyz + pose[1].xyz * pose[1].xyz + pose[2].xyz * pose[2].xyz;
  vec3 normal = vec4(aNormal / (stretch + 1e-12), 0.0) * pose;
#endif
  vec3 position = vec4(aPosition, 1.0) * pose;
  gl_Position = uEyeToClip * vec4(position, 1.0);
  vUv = aUv;
  vColor = aColor * uColor;
  vFog = FogAt(gl_Position.w);

#ifdef LIT
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  vec3 toEye = normalize(-position);
  // Leaves and rags are lit alike from both sides; their backs are no outline.
  if (uDoubleSided && dot(normal, toEye) < 0.0) toEye = -toEye;
  vColor.rgb *= Diffuse(position, normal, toEye);
#endif
#if defined(PIXEL_LIT)
  vNormal = normal;
  vToEye = toEye;
#elif defined(LIT)
  vShine = Shine(normal, toEye, kVertexSharpness) * aColor.rgb;
#else
  vShine = vec3(0.0);
#endif
}
