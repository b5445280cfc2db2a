#include "engine/render/mesh_fracture.h"

#include <utility>

namespace eng {

void fractureMesh(const Mesh& mesh, Random& rng, std::vector<Mesh>& out, const FractureOptions& options) {
  std::vector<Mesh> current;
  current.push_back(mesh);
  std::vector<Mesh> next;
  for (int pass = 0; pass < options.cascades; ++pass) {
    next.clear();
    next.reserve(current.size() * 2);
    for (Mesh& m : current) {
      const Vec3 lo = m.bounds().min() - Vec3{1, 1, 1} * options.margin;
      const Vec3 hi = m.bounds().max() + Vec3{1, 1, 1} * options.margin;
      const Vec3 at{rng.range(lo.x, hi.x), rng.range(lo.y, hi.y), rng.range(lo.z, hi.z)};
      Mesh a, b;
      if (sliceMesh(m, Plane(rng.onUnitSphere(), at), a, b, options.caps).cut) {
        next.push_back(std::move(a));
        next.push_back(std::move(b));
      } else {
        next.push_back(std::move(m));
      }
    }
    current.swap(next);
  }
  for (Mesh& m : current) out.push_back(std::move(m));
}

}  // namespace eng
