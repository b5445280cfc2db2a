#pragma once
// Turns a polyline into a ribbon mesh of triangles for line and trail renderers: two vertices
// per point, optional round corners (extra vertices on the outer side of each bend) and round
// caps, facing the camera or lying in a fixed plane. Output vertices are in world space.
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

namespace eng {

struct StripPoint {
  Vec3 position;
  float width = 0.1f;
  Color color = Color::white();
};

struct StripView {
  bool faceCamera = true;
  Vec3 cameraPosition;
  Vec3 cameraForward{0, 0, 1};
  bool orthographic = false;
  Vec3 planeNormal{0, 0, -1};  // when not facing the camera
};

class LineStripBuilder {
 public:
  // Replaces the contents of `out`. Fewer than two distinct points give an empty mesh.
  void build(std::span<const StripPoint> points, bool loop, int cornerVertices, int capVertices, const StripView& view,
             Mesh& out);
  // Room for a line of `points` points with these corners and caps, in the builder and in `out`,
  // so a line growing up to that length allocates nothing while it is rebuilt.
  void reserve(std::size_t points, int cornerVertices, int capVertices, Mesh& out);

 private:
  Vec3 viewNormal(Vec3 p, const StripView& v) const;
  std::uint32_t vertex(Vec3 p, float u, float v, Color c);
  void quad(std::uint32_t a0, std::uint32_t b0, std::uint32_t a1, std::uint32_t b1);

  std::vector<StripPoint> pts_;
  std::vector<float> dist_;
  struct Ends {
    std::uint32_t inA, inB, outA, outB;
  };
  std::vector<Ends> ends_;
  std::vector<Vec3> pos_;
  std::vector<Vec2> uv_;
  std::vector<Color> col_;
  std::vector<std::uint32_t> idx_;
};

}  // namespace eng
