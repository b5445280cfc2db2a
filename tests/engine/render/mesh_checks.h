#pragma once
// Checks on closed meshes shared by the cutting tests.
#include "engine/render/mesh.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace eng::mesh_checks {

// Six times the volume a closed mesh encloses, positive when its faces look out (the
// engine's winding: the outward normal of (a, b, c) is cross(c - a, b - a)).
inline float volume6(const Mesh& m) {
  float v = 0;
  for (size_t t = 0; t + 2 < m.indices().size(); t += 3) {
    const Vec3 a = m.positions()[m.indices()[t]], b = m.positions()[m.indices()[t + 1]],
               c = m.positions()[m.indices()[t + 2]];
    v += dot(a, cross(c, b));
  }
  return v;
}

// Every edge, welded by position, borders an even number of triangles: the piece has no hole
// (two of its faces may still meet along an edge).
inline int openEdges(const Mesh& m) {
  auto key = [](Vec3 p) {
    return std::tuple{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<std::pair<decltype(key({})), decltype(key({}))>, int> edges;
  for (size_t t = 0; t + 2 < m.indices().size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      auto a = key(m.positions()[m.indices()[t + k]]), b = key(m.positions()[m.indices()[t + (k + 1) % 3]]);
      if (b < a) std::swap(a, b);
      ++edges[{a, b}];
    }
  int open = 0;
  for (const auto& [e, n] : edges) open += n % 2 != 0;
  return open;
}

}  // namespace eng::mesh_checks
