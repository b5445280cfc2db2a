// Built-in GLSL. Bodies only: composeShader() adds the version header and the shared preludes.
#include <array>
#include <string>

#include "engine/render/shader_source.h"

namespace eng {
namespace {

// Fixed attribute locations let one vertex layout serve every program built from this prelude.
// Bodies use these names without declaring them again. _MainTex_ST, u_CameraPos and u_Time also
// appear in the fragment prelude, and a uniform shared by both stages must agree in type, and in
// precision on GLES, or the program does not link.
constexpr const char* kVertexPrelude = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Tangent;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Proj;
uniform mat3 u_NormalMatrix;
uniform vec3 u_CameraPos;
uniform float u_Time;
uniform vec4 _MainTex_ST;
)";

// The bodies below write their result to o_Color and declare only their own extra uniforms. The
// max() in both conversions matters because pow() of a negative base is undefined in GLSL. As an
// example, toLinear turns 0.5 into about 0.22.
constexpr const char* kFragmentPrelude = R"(
layout(location = 0) out vec4 o_Color;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec3 u_CameraPos;
uniform float u_Time;
uniform vec2 u_ScreenSize;
// Cheap gamma: close enough to sRGB for lighting in linear space.
vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 toGamma(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
)";

// Shared by lit, unlit and dissolve.
constexpr const char* kMeshVertex = R"(
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;
out vec4 v_Color;
out vec3 v_ObjPos;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_ObjPos = a_Position;
  v_Normal = u_NormalMatrix * a_Normal;
  v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = a_Color;
  gl_Position = u_Proj * u_View * world;
}
)";

// Lighting used by the lit and dissolve shaders: one directional light, hemispherical ambient,
// an optional point/spot light, soft wrapped diffuse, normalised Blinn-Phong and a rim.
constexpr const char* kLighting = R"(
uniform vec3 u_LightDir;        // direction the light travels
uniform vec3 u_LightColor;      // linear, times intensity
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
uniform vec4 u_PointPosRange;   // xyz position, w range (0: no point light)
uniform vec3 u_PointColor;
uniform vec4 u_SpotDirCos;      // xyz direction, w cos(outer half angle); w <= -1: point light
uniform float u_SpotInnerCos;
uniform float _Glossiness;
uniform float _Specular;
uniform vec4 _RimColor;         // rgb, a = strength
uniform float _RimPower;
uniform float _Wrap;
uniform vec4 _EmissionColor;

vec3 lightTerm(vec3 N, vec3 V, vec3 L, vec3 radiance, vec3 albedo) {
  float ndl = dot(N, L);
  float diff = max((ndl + _Wrap) / (1.0 + _Wrap), 0.0);
  vec3 H = normalize(L + V);
  float shin = exp2(1.0 + 10.0 * clamp(_Glossiness, 0.0, 1.0));
  float spec = pow(max(dot(N, H), 0.0), shin) * (shin + 8.0) / 25.13;
  spec *= smoothstep(0.0, 0.2, ndl) * _Specular;
  return radiance * (albedo * diff + vec3(spec));
}

vec3 shade(vec3 albedo, vec3 N, vec3 worldPos) {
  vec3 V = normalize(u_CameraPos - worldPos);
  float hemi = N.y * 0.5 + 0.5;
  vec3 color = albedo * mix(u_AmbientGround, u_AmbientSky, hemi);
  color += lightTerm(N, V, -normalize(u_LightDir), u_LightColor, albedo);
  if (u_PointPosRange.w > 0.0) {
    vec3 toL = u_PointPosRange.xyz - worldPos;
    float d = length(toL);
    vec3 L = toL / max(d, 1e-4);
    float att = clamp(1.0 - (d * d) / (u_PointPosRange.w * u_PointPosRange.w), 0.0, 1.0);
    att *= att;
    if (u_SpotDirCos.w > -1.0) att *= smoothstep(u_SpotDirCos.w, u_SpotInnerCos, dot(-L, normalize(u_SpotDirCos.xyz)));
    color += lightTerm(N, V, L, u_PointColor * att, albedo);
  }
  float fres = pow(1.0 - clamp(dot(N, V), 0.0, 1.0), max(_RimPower, 0.01));
  color += toLinear(_RimColor.rgb) * _RimColor.a * fres * (0.4 + 0.6 * hemi);
  color += toLinear(_EmissionColor.rgb) * _EmissionColor.a;
  // Soft shoulder so bright highlights roll off instead of clipping.
  vec3 over = max(color - 0.8, vec3(0.0));
  return color - over + over / (1.0 + over * 2.5);
}
)";

// Calls shade() from kLighting, so that text has to precede this one. Colours are lit in linear
// space and converted back at the end, while alpha passes through unlit. Interpolation shortens
// normals, hence the normalize, and back faces flip theirs so both sides of a surface are lit as
// seen.
constexpr const char* kLitFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_ObjPos;
void main() {
  vec4 base = _Color * v_Color * texture(_MainTex, v_Uv);
  vec3 N = normalize(v_Normal);
  if (!gl_FrontFacing) N = -N;
  o_Color = vec4(toGamma(shade(toLinear(base.rgb), N, v_WorldPos)), base.a);
}
)";

// With no lighting to compute, colours are multiplied as stored, without the trip through linear
// space. The other outputs of kMeshVertex go unread, which GLSL permits; an input read here that
// the vertex shader did not write would fail to link.
constexpr const char* kUnlitFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
void main() { o_Color = _Color * v_Color * texture(_MainTex, v_Uv); }
)";

// Sprites and UI: tinted texture, straight alpha in, optionally premultiplied out.
// _ClipRect (pixels x0 y0 x1 y1, enabled when z > x) clips UI inside scroll views.
constexpr const char* kSpriteVertex = R"(
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Color = a_Color;
  gl_Position = u_Proj * u_View * u_Model * vec4(a_Position, 1.0);
}
)";

// gl_FragCoord lies at pixel centres and the upper bounds are exclusive, so a rectangle from x 10
// to 20 keeps pixels 10 to 19. When u_PremultiplyOut is on, the blend function has to expect
// colour already multiplied by alpha, or translucent pixels come out too dark.
constexpr const char* kSpriteFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform float u_PremultiplyOut;
uniform vec4 _ClipRect;
void main() {
  if (_ClipRect.z > _ClipRect.x) {
    vec2 p = gl_FragCoord.xy;
    if (p.x < _ClipRect.x || p.y < _ClipRect.y || p.x >= _ClipRect.z || p.y >= _ClipRect.w) discard;
  }
  vec4 c = _Color * v_Color * texture(_MainTex, v_Uv);
  if (u_PremultiplyOut > 0.5) c.rgb *= c.a;
  o_Color = c;
}
)";

// Text: coverage in the atlas's alpha channel, colour from the vertices and material.
constexpr const char* kTextFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform float u_PremultiplyOut;
uniform vec4 _ClipRect;
void main() {
  if (_ClipRect.z > _ClipRect.x) {
    vec2 p = gl_FragCoord.xy;
    if (p.x < _ClipRect.x || p.y < _ClipRect.y || p.x >= _ClipRect.z || p.y >= _ClipRect.w) discard;
  }
  vec4 c = _Color * v_Color;
  c.a *= texture(_MainTex, v_Uv).a;
  if (c.a <= 0.002) discard;
  if (u_PremultiplyOut > 0.5) c.rgb *= c.a;
  o_Color = c;
}
)";

// Particles: additive or alpha blending is chosen by the material's blend mode.
constexpr const char* kParticlesFragment = R"(
in vec2 v_Uv;
in vec4 v_Color;
uniform float u_PremultiplyOut;
void main() {
  vec4 c = _Color * v_Color * texture(_MainTex, v_Uv);
  if (u_PremultiplyOut > 0.5) c.rgb *= c.a;
  o_Color = c;
}
)";

// Dissolve: fragments whose noise value is below _Level vanish; a glowing band marks the edge.
constexpr const char* kDissolveFragment = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;
in vec3 v_ObjPos;
uniform float _Level;
uniform vec4 _EdgeColor;
uniform float _EdgeWidth;
uniform float _NoiseScale;
float hash3(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float valueNoise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash3(i), hash3(i + vec3(1, 0, 0)), f.x), mix(hash3(i + vec3(0, 1, 0)), hash3(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash3(i + vec3(0, 0, 1)), hash3(i + vec3(1, 0, 1)), f.x), mix(hash3(i + vec3(0, 1, 1)), hash3(i + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}
void main() {
  vec3 p = v_ObjPos * _NoiseScale;
  float n = valueNoise(p) * 0.65 + valueNoise(p * 2.3 + 7.1) * 0.35;
  // Keep n in [0, 1) so _Level 0 keeps everything and 1 removes everything.
  n = clamp(n, 0.0, 0.9999);
  if (n < _Level) discard;
  vec4 base = _Color * v_Color * texture(_MainTex, v_Uv);
  vec3 N = normalize(v_Normal);
  if (!gl_FrontFacing) N = -N;
  vec3 color = shade(toLinear(base.rgb), N, v_WorldPos);
  float edge = _Level > 0.0 ? 1.0 - smoothstep(0.0, max(_EdgeWidth, 1e-4), n - _Level) : 0.0;
  color = mix(color, toLinear(_EdgeColor.rgb) * 1.6, _EdgeColor.a * edge);
  o_Color = vec4(toGamma(color), base.a);
}
)";

// Takes clip-space corners directly and ignores the camera matrices and _MainTex_ST. Positions
// -1..1 become 0..1 and then the given part of the image: with u_UvRect (0.5, 0, 0.5, 1), x = 0
// samples at 0.75.
constexpr const char* kFullscreenVertex = R"(
uniform vec4 u_UvRect;  // part of the source image under the viewport
out vec2 v_Uv;
void main() {
  v_Uv = u_UvRect.xy + (a_Position.xy * 0.5 + 0.5) * u_UvRect.zw;
  gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

// An exact copy needs _Color to be white, since it tints the result.
constexpr const char* kCopyFragment = R"(
in vec2 v_Uv;
void main() { o_Color = texture(_MainTex, v_Uv) * _Color; }
)";

// Names must match the uniforms in kLighting exactly. Gloss 0.55 gives a highlight exponent of
// 2^6.5, about 90. Wrap 0.35 still leaves 0.35 / 1.35, about 0.26, of the diffuse light on a
// surface edge-on to it. The alpha of the rim and emission colours is their strength, so emission
// starts switched off.
void litDefaults(PropertyTable& t) {
  t.setFloat("_Glossiness", 0.55f);
  t.setFloat("_Specular", 0.35f);
  t.setVector("_RimColor", {1, 1, 1, 0.18f});
  t.setFloat("_RimPower", 3.0f);
  t.setFloat("_Wrap", 0.35f);
  t.setVector("_EmissionColor", {0, 0, 0, 0});
}

// Array positions follow the order of ShaderId, because builtinShader() indexes by the enum's
// value. A new id needs its entry at the same position and a larger array size here and there.
std::array<ShaderSource, 8> makeBuiltins() {
  std::array<ShaderSource, 8> s;
  s[0] = {"Unlit", kMeshVertex, kUnlitFragment, {}};
  // The std::string conversion is what makes the + join text, as two char pointers cannot be
  // added.
  s[1] = {"Lit", kMeshVertex, std::string(kLighting) + kLitFragment, {}};
  litDefaults(s[1].defaults);
  s[2] = {"Sprite", kSpriteVertex, kSpriteFragment, {}};
  s[3] = {"UiImage", kSpriteVertex, kSpriteFragment, {}};
  s[4] = {"Text", kSpriteVertex, kTextFragment, {}};
  // The clip rectangle is set per draw by clipped UI only; every other draw must find it off,
  // not left over from the last clipped one.
  for (std::size_t i : {2u, 3u, 4u}) s[i].defaults.setVector("_ClipRect", {0, 0, 0, 0});
  // The fragment body has no _ClipRect uniform, so this entry needs no default for it.
  s[5] = {"Particles", kSpriteVertex, kParticlesFragment, {}};
  s[6] = {"Dissolve", kMeshVertex, std::string(kLighting) + kDissolveFragment, {}};
  // Dissolve calls the same shade(), so it needs these six values too; with the four below it
  // fills 10 of the table's 16 places.
  litDefaults(s[6].defaults);
  s[6].defaults.setFloat("_Level", 0.0f);
  s[6].defaults.setVector("_EdgeColor", {1.0f, 0.62f, 0.3f, 1.0f});
  // Width of the glow in noise units above _Level. At _Level 0.5 a fragment with noise 0.54 is
  // halfway through the band and gets half the edge colour.
  s[6].defaults.setFloat("_EdgeWidth", 0.08f);
  // Multiplies the object-space position, giving about six coarse noise cells per unit; the
  // pattern therefore stays fixed to the mesh as it moves.
  s[6].defaults.setFloat("_NoiseScale", 6.0f);
  // Stands at the position of ShaderId::Custom. The empty vertex text selects the full-screen
  // vertex shader.
  s[7] = {"Copy", "", kCopyFragment, {}};
  return s;
}

}  // namespace

// The pointer stays valid because the built-in table is static.
const char* shaderName(ShaderId id) { return builtinShader(id).name.c_str(); }

// The table is built once, on the first call, and returned references last until the program
// exits. An id beyond the table falls back to Unlit.
const ShaderSource& builtinShader(ShaderId id) {
  static const std::array<ShaderSource, 8> builtins = makeBuiltins();
  auto i = static_cast<std::size_t>(id);
  return builtins[i < builtins.size() ? i : 0];
}

const std::string& fullscreenVertexShader() {
  static const std::string s = kFullscreenVertex;
  return s;
}

// The order of the pieces is fixed: GLSL wants #version before anything else, and the defines must
// precede the code that tests them. GLES also needs a float precision stated, as its fragment
// stage has no default.
std::string composeShader(GlslTarget target, ShaderStage stage, std::string_view body, std::string_view keywords) {
  std::string out = target == GlslTarget::Desktop330
                        ? "#version 330 core\n"
                        : "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
  std::size_t pos = 0;
  while (pos < keywords.size()) {
    std::size_t end = keywords.find(' ', pos);
    if (end == std::string_view::npos) end = keywords.size();
    // Skips the empty pieces that repeated or leading spaces produce. The value 1 lets bodies test
    // a keyword with either #if or #ifdef.
    if (end > pos) out.append("#define ").append(keywords.substr(pos, end - pos)).append(" 1\n");
    pos = end + 1;
  }
  out += stage == ShaderStage::Vertex ? kVertexPrelude : kFragmentPrelude;
  // Restarts line numbering so that compile errors point into the body, whatever the length of the
  // header and defines.
  out += "#line 1\n";
  out.append(body);
  return out;
}

}  // namespace eng
