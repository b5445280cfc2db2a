#pragma once
// Vertices a graphic produces in its own rectangle's space, before the canvas batches them.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"

#include <cstdint>
#include <vector>

namespace eng::ui {

class UiMesh {
 public:
  void clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
  }
  std::uint32_t vertex(Vec2 p, Vec2 uv, Color c = Color::white()) {
    positions.push_back(p);
    uvs.push_back(uv);
    colors.push_back(c);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Corners counter-clockwise from bottom-left.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // An axis-aligned rectangle with a UV rectangle.
  void rect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color c = Color::white()) {
    auto a = vertex(min, uvMin, c);
    auto b = vertex({max.x, min.y}, {uvMax.x, uvMin.y}, c);
    auto d = vertex(max, uvMax, c);
    auto e = vertex({min.x, max.y}, {uvMin.x, uvMax.y}, c);
    quad(a, b, d, e);
  }
  bool empty() const { return indices.empty(); }

  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
};

}  // namespace eng::ui
