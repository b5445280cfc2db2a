#pragma once
// GLSL written once for desktop GL 3.3 core and GLES 3.0: bodies use the common subset and get
// a version/precision header (plus one #define per enabled keyword) prepended when compiled.
//
// Conventions every shader may use:
//   attributes  a_Position(0) a_Normal(1) a_Uv(2) a_Color(3) a_Tangent(4)
//   matrices    u_Model u_View u_Proj u_NormalMatrix(mat3), u_CameraPos, u_Time, u_ScreenSize
//   material    _Color (vec4), _MainTex (sampler2D), _MainTex_ST (xy scale, zw offset), others by name
//   post effect _MainTex is the rendered image, v_Uv its coordinates (default vertex shader),
//               u_TexelSize (1/width, 1/height of _MainTex)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/property_table.h"

namespace eng {

enum class ShaderId : std::uint8_t { Unlit, Lit, Sprite, UiImage, Text, Particles, Dissolve, Custom };
const char* shaderName(ShaderId id);

enum class GlslTarget : std::uint8_t { Desktop330, Gles300 };
enum class ShaderStage : std::uint8_t { Vertex, Fragment };

struct ShaderSource {
  std::string name;
  std::string vertex;    // empty: the full-screen vertex shader of post effects
  std::string fragment;
  // Values uniforms take when neither the material nor a property block sets them.
  PropertyTable defaults;
};

// Built-in sources (Custom gives the post-effect copy shader).
const ShaderSource& builtinShader(ShaderId id);
// Vertex shader for full-screen passes: a_Position in clip space, v_Uv 0..1.
const std::string& fullscreenVertexShader();

// Header + keyword defines + shared helpers + body. `keywords` is a space-separated list.
std::string composeShader(GlslTarget target, ShaderStage stage, std::string_view body, std::string_view keywords = {});

}  // namespace eng
