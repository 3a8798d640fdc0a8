uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
// Relative to the eye, with one over the range. Lights that are not in use are black.
uniform vec4 uLightPlaces[3];
uniform vec4 uLightColors[3];
uniform float uGloss;

// Light reaches a little way round a body, which hides how few vertices it has.
const float kWrap = 0.15;
const float kRim = 0.55;

float Facing(vec3 normal, vec3 toLight) { return max(dot(normal, toLight) + kWrap, 0.0) / (1.0 + kWrap); }

float Grazing(vec3 normal, vec3 toEye) {
  float away = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  return away * away * away;
}

vec3 PointLight(int index, vec3 position, vec3 normal) {
  vec3 toLight = uLightPlaces[index].xyz - position;
  float away = length(toLight) + 1e-4;
  float reach = max(1.0 - away * uLightPlaces[index].w, 0.0);
  // Lamps and fires hang low over the ground, which would otherwise get next to nothing.
  return uLightColors[index].rgb * reach * reach * (0.3 + 0.7 * Facing(normal, toLight / away));
}

// The light that the surface's colour is multiplied by.
vec3 Diffuse(vec3 position, vec3 normal, vec3 toEye) {
  vec3 light = mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5) + uSunColor * Facing(normal, uSunDirection);
  // The rim lifts upright outlines off the background, most of all against the sun. The ground, which is
  // always seen at a grazing angle, gets none.
  vec3 behind = uSkyLight + uSunColor * max(-dot(toEye, uSunDirection), 0.0);
  light += behind * (kRim * Grazing(normal, toEye) * (1.0 - normal.y * normal.y));
  return light + PointLight(0, position, normal) + PointLight(1, position, normal) +
         PointLight(2, position, normal);
}

// The sun's highlight and the sky's sheen, which are added.
vec3 Shine(vec3 normal, vec3 toEye, float sharpness) {
  vec3 mirrored = reflect(-toEye, normal);
  // A cheap curve that is close to a power.
  float aligned = max(dot(mirrored, uSunDirection), 0.0);
  float highlight = aligned / (sharpness - aligned * (sharpness - 1.0));
  vec3 sky = uSkyLight * smoothstep(-0.15, 0.45, mirrored.y) * (0.16 + 0.5 * Grazing(normal, toEye));
  return (uSunColor * (0.7 * highlight * highlight) + sky) * uGloss;
}
