#pragma once
// How a sub-mesh is drawn: shader, colour, texture, blending and a small property table.
// Materials are shared (std::shared_ptr): editing one changes every renderer using it. A
// PropertyBlock overrides properties for a single renderer.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/render/property_table.h"
#include "engine/render/shader_source.h"
#include "engine/render/stencil.h"
#include "engine/render/texture2d.h"

namespace eng {

namespace render_queue {
constexpr int kBackground = 1000;
constexpr int kGeometry = 2000;
constexpr int kAlphaTest = 2450;
constexpr int kTransparent = 3000;  // from 2501 up: sorted back to front
constexpr int kOverlay = 4000;
constexpr int kFirstTransparent = 2501;
}  // namespace render_queue

enum class BlendMode : std::uint8_t { Opaque, Alpha, Premultiplied, Additive };
enum class CullMode : std::uint8_t { Back, Front, Off };

// Per-renderer overrides.
using PropertyBlock = PropertyTable;

class Material {
 public:
  explicit Material(ShaderId shader = ShaderId::Lit);
  // Material for a shader given at run time (post effects, special toys).
  explicit Material(std::shared_ptr<const ShaderSource> custom);

  // Switches shader and resets queue/blend/cull/depth to that shader's defaults.
  void setShader(ShaderId shader);
  ShaderId shader() const { return shader_; }
  const ShaderSource& shaderSource() const;
  const std::shared_ptr<const ShaderSource>& customShader() const { return custom_; }

  Color color = Color::white();
  std::shared_ptr<Texture2D> mainTexture;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};

  int renderQueue = render_queue::kGeometry;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthWrite = true;
  bool depthTest = true;
  bool colorWrite = true;  // false: the draw touches only depth and stencil
  StencilState stencil;
  bool transparent() const { return renderQueue >= render_queue::kFirstTransparent; }
  // Alpha blending in the transparent queue with depth writes off.
  void makeTransparent(BlendMode mode = BlendMode::Alpha);
  // An invisible mask: writes `reference` into the stencil where it draws, and nothing else.
  void makeStencilMask(std::uint8_t reference);

  PropertyTable properties;
  void setFloat(std::string_view name, float v) { properties.setFloat(name, v); }
  void setVector(std::string_view name, Vec4 v) { properties.setVector(name, v); }
  void setColor(std::string_view name, Color c) { properties.setColor(name, c); }
  void setTexture(std::string_view name, std::shared_ptr<Texture2D> t) { properties.setTexture(name, std::move(t)); }

  // Keywords become #defines of the compiled shader (up to kMaxKeywords).
  static constexpr std::size_t kMaxKeywords = 8;
  void enableKeyword(std::string_view name);
  void disableKeyword(std::string_view name);
  bool isKeywordEnabled(std::string_view name) const;
  // Space-separated names of the enabled keywords, and a value that changes with the set.
  std::string_view keywordString() const { return {keywordText_.data(), keywordLength_}; }
  std::uint32_t keywordHash() const { return propertyId(keywordString()); }

  // Unique per material, for grouping draws.
  std::uint32_t id() const { return id_; }

 private:
  void applyDefaults();
  void rebuildKeywordText();

  ShaderId shader_;
  std::shared_ptr<const ShaderSource> custom_;
  std::array<std::uint32_t, kMaxKeywords> keywordIds_{};
  std::array<std::array<char, 32>, kMaxKeywords> keywordNames_{};
  std::size_t keywordCount_ = 0;
  std::array<char, kMaxKeywords * 33> keywordText_{};
  std::size_t keywordLength_ = 0;
  std::uint32_t id_;
};

}  // namespace eng
