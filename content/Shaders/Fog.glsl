// Where the fog starts, and one over its depth.
uniform vec2 uFogRange;
uniform vec3 uFogColor;

// Not clamped, so that it interpolates correctly across large triangles.
float FogAt(float distanceAhead) { return (distanceAhead - uFogRange.x) * uFogRange.y; }

vec4 Fogged(vec4 color, float fog) {
#ifdef FOGGED
  color.rgb = mix(color.rgb, uFogColor * color.a, clamp(fog, 0.0, 1.0));
#endif
  return color;
}
