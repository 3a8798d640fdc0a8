// Dims the screen, but for a soft-edged rectangle. Its centre and half sizes are in canvas units.
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;
uniform float _CanvasScale;
uniform vec2 uScreenSize;

in vec4 vColor;
in vec2 vScreen;
out vec4 oColor;

const float kSoftEdge = 24.0;

void main() {
  vec2 point = (vScreen - uScreenSize * 0.5) / _CanvasScale;
  vec2 outside = max(abs(point - _Center.xy) - vec2(_SliderX, _SliderY), 0.0);
  oColor = vColor * smoothstep(0.0, kSoftEdge, length(outside));
}
