/*
 * Holds the GLSL text for lit surfaces with shadows, a depth-only pass, particles and a
 * texture-filter warm-up, each as a vertex and fragment pair. Values pass between the two stages
 * by matching names and types, so a change to an output in one string needs the same change in its
 * partner. Attribute locations are fixed in the text and must agree with the vertex buffers. Each
 * string starts with its version line directly after the opening parenthesis, because GLSL ES
 * accepts nothing before it, not even a newline.
 */
#include "platform/render/shader_sources.h"

namespace engine::shaders {

// Positions go to world space once, and lighting, shadow lookup and projection all start from that
// result. Only the shadow lookup is pushed out along the normal, which keeps a surface from
// shadowing itself without moving what is drawn. Both sets of texture coordinates share one vec4:
// aUv (0.5, 0.5) with uTiling (2, 2, 8, 8) gives (1, 1, 4, 4).
const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uTiling;       // main xy, detail zw
uniform float uNormalBias;  // world units the shadow lookup moves off the surface
out vec3 vWorld;
out vec3 vNormal;
out vec4 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = vec4(aUv * uTiling.xy, aUv * uTiling.zw);
  vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalBias, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// Blinn-Phong in linear light with a sky/ground ambient, a soft Fresnel rim and filtered
// shadows, tone-mapped and gamma-encoded for the window.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vUv;
in vec4 vShadow;
uniform sampler2D uMain;
uniform sampler2D uDetail;
uniform sampler2DShadow uShadowMap;
uniform vec4 uBaseColor;  // linear
uniform vec3 uEmissive;
uniform vec3 uSurface;    // specular strength, shininess, detail on
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEye;
uniform vec3 uShadow;     // texel size, soft filter on, map on
out vec4 outColor;

// Where a sliver of a triangle seen edge-on, or a multisampled pixel shaded outside its
// triangle, extrapolates the uv, its change from pixel to pixel can be anything up to inf. An
// anisotropic sampler walks the footprint that change spans texel by texel (llvmpipe's does,
// uncapped), so one such pixel could take seconds. A pixel spanning more than one repeat of
// the texture takes the texture's average, from its last mip level.
vec4 Sample(sampler2D map, vec2 uv) {
  vec2 dx = dFdx(uv);
  vec2 dy = dFdy(uv);
  float spread = max(max(abs(dx.x), abs(dx.y)), max(abs(dy.x), abs(dy.y)));
  bool wild = !(spread <= 1.0) || isnan(spread);
  return texture(map, wild ? vec2(0.5) : uv, wild ? 32.0 : 0.0);
}

float Shadow() {
  if (uShadow.z < 0.5) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w;
  if (any(lessThan(p, vec3(0.0))) || any(greaterThan(p, vec3(1.0)))) return 1.0;
  // One comparison with linear filtering is a 2x2 filter already. The softer one takes two,
  // 1.5 texels apart on a diagonal that flips from pixel to pixel: each pair of neighbours
  // samples the four corners a 2x2 kernel of taps would, at half the taps, and a software
  // rasteriser pays for every tap of every pixel.
  if (uShadow.y < 0.5) return texture(uShadowMap, p);
  ivec2 cell = ivec2(gl_FragCoord.xy) & 1;
  vec2 d = vec2(0.75, cell.x == cell.y ? 0.75 : -0.75) * uShadow.x;
  return 0.5 * (texture(uShadowMap, vec3(p.xy + d, p.z)) +
                texture(uShadowMap, vec3(p.xy - d, p.z)));
}

vec3 ToneMap(vec3 x) {
  // A filmic curve (Narkowicz's fit of ACES), so highlights roll off instead of clipping.
  x *= 0.8;
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

// A software rasteriser makes each pow() a log and an exp, so the lighting's powers are spelt
// out in cheaper terms that draw the same picture.

// Gamma 1/2.2 on [0, 1] from two square roots, within 0.6 of an 8-bit step everywhere.
vec3 GammaEncode(vec3 y) {
  vec3 s = sqrt(y);
  return 1.0136527 * s + 0.0744068 * sqrt(s) + (0.0387002 * s - 0.1265418) * y;
}

// x^n for a highlight: exp2 of n times log2(x), the log from its series about 1, which is close
// where such a power is far from 0 (within 1% of its peak from a shininess of 4 up).
float HighlightPower(float x, float n) {
  float e = 1.0 - clamp(x, 0.0, 1.0);
  return exp2(-1.442695 * n * e * (1.0 + e * (0.5 + e * 0.333333)));
}

float Pow5(float x) {
  float x2 = x * x;
  return x2 * x2 * x;
}

void main() {
  vec4 albedo = Sample(uMain, vUv.xy) * uBaseColor;
  // Detail maps are grey-neutral in sRGB: 0.5 there is 0.218 linear.
  if (uSurface.z > 0.5) albedo.rgb *= Sample(uDetail, vUv.zw).rgb * 4.59;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uEye - vWorld);
  vec3 l = uLightDirection;
  vec3 h = normalize(l + v);
  float facing = dot(n, l);
  float lit = facing > 0.0 ? facing * Shadow() : 0.0;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  float shininess = uSurface.y;
  float specular = uSurface.x * HighlightPower(dot(n, h), shininess) * (shininess + 8.0) / 25.0;
  float rim = Pow5(1.0 - max(dot(n, v), 0.0)) * uSurface.x;
  vec3 color = albedo.rgb * (ambient + uLightColor * lit) + uLightColor * specular * lit
             + ambient * rim + uEmissive;
  outColor = vec4(GammaEncode(ToneMap(color)), albedo.a);
}
)";

// Fills the depth map that the lit fragment shader compares against. The two agree only if
// uShadowMatrix is this uLightMatrix followed by the scale and shift from clip space to 0 to 1, as
// FitShadow builds its pair, and if uModel is the same in both passes.
const char* const kDepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightMatrix;
void main() {
  gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0);
}
)";

// Empty because the rasteriser writes depth by itself, and ShadowMap's framebuffer has no color
// buffer to receive an output. The stage is still there since GLSL ES programs need a fragment
// shader to draw.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One instance a particle: a quad turned towards the camera in view space.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec4 aCenter;  // xyz, size
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aRotation;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  float c = cos(aRotation);
  float s = sin(aRotation);
  vec4 eye = uView * vec4(aCenter.xyz, 1.0);
  eye.xy += vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y) * aCenter.w * 0.5;
  gl_Position = uProjection * eye;
  vCorner = corner;
  vColor = aColor;
}
)";

// vCorner runs from -1 to 1 across the quad. The glow's exponential is still about 0.018 at d = 1,
// above the discard limit, so the smoothstep brings it to 0 there and no rim shows. Each star ray
// is thin across one axis and fades linearly to the quad's edge along the other. Confetti keeps
// the full width but only the middle 55% of the height. Alpha under 0.004, about one 8-bit step,
// is dropped.
const char* const kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
uniform int uShape;  // 0 glow, 1 star, 2 confetti
out vec4 outColor;
void main() {
  float a;
  vec2 p = abs(vCorner);
  if (uShape == 0) {
    float d = dot(vCorner, vCorner);
    a = exp(-d * 4.0) * (1.0 - smoothstep(0.6, 1.0, d));
  } else if (uShape == 1) {
    float core = exp(-dot(vCorner, vCorner) * 12.0);
    float rays = exp(-p.x * 18.0) * (1.0 - p.y) + exp(-p.y * 18.0) * (1.0 - p.x);
    a = clamp(core + rays, 0.0, 1.0);
  } else {
    a = step(p.y, 0.55);
  }
  a *= vColor.a;
  if (a < 0.004) discard;
  outColor = vec4(vColor.rgb, a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give corners (0, 0), (2, 0) and (0, 2), which become (-1,
// -1), (3, -1) and (-1, 3) in clip space. That one triangle covers the whole viewport, and the
// excess is clipped.
const char* const kFilterWarmUpVertex = R"(#version 300 es
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// From one pixel to the next u moves 0.37 and v only 0.01. On a 256 x 256 texture that is about 95
// texels by 2.6, a long thin footprint of the kind anisotropic filtering has to walk.
const char* const kFilterWarmUpFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
  // Steeply slanted coordinates, as a floor seen edge-on gives.
  outColor = texture(uTexture, gl_FragCoord.xy * vec2(0.37, 0.01));
}
)";

}  // namespace engine::shaders
