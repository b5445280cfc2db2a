#pragma once
// Fixed-capacity name -> value table for shader properties (floats, vectors, textures).
// Writes to an existing name never allocate, so per-frame updates ("_Level" every frame) are free.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/vec4.h"
#include "engine/render/texture2d.h"

namespace eng {

// FNV-1a, usable at compile time for constant property names.
constexpr std::uint32_t propertyId(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h;
}

enum class PropertyKind : std::uint8_t { Float, Vector, Texture };

struct ShaderProperty {
  static constexpr std::size_t kMaxName = 31;
  std::uint32_t id = 0;
  PropertyKind kind = PropertyKind::Float;
  char name[kMaxName + 1] = {};  // the GLSL uniform name
  Vec4 value{};                  // Float uses x
  std::shared_ptr<Texture2D> texture;
};

class PropertyTable {
 public:
  static constexpr std::size_t kCapacity = 16;

  void setFloat(std::string_view name, float v);
  void setVector(std::string_view name, Vec4 v);
  void setColor(std::string_view name, Color c) { setVector(name, c.toVec4()); }
  void setTexture(std::string_view name, std::shared_ptr<Texture2D> tex);

  // False (and `out` untouched) when absent or of another kind.
  bool getFloat(std::string_view name, float& out) const;
  bool getVector(std::string_view name, Vec4& out) const;
  const Texture2D* getTexture(std::string_view name) const;
  bool has(std::string_view name) const { return find(propertyId(name)) != nullptr; }
  void remove(std::string_view name);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const ShaderProperty& at(std::size_t i) const { return items_[i]; }
  const ShaderProperty* find(std::uint32_t id) const;
  void clear();

 private:
  ShaderProperty* slot(std::string_view name, PropertyKind kind);

  std::array<ShaderProperty, kCapacity> items_{};
  std::size_t count_ = 0;
};

}  // namespace eng
