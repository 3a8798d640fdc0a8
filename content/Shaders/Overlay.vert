layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform vec2 uScreenSize;

out vec2 vUv;
out vec4 vColor;
// Pixels of the Screen, from its bottom left.
out vec2 vScreen;

void main() {
  vUv = aUv;
  vColor = aColor;
  vScreen = aPosition.xy;
  gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
