#include "engine/render/mesh_fracture.h"

#include <utility>

namespace eng {

void fractureMesh(const Mesh& mesh, Random& rng, std::vector<Mesh>& out, const FractureOptions& options) {
  if (options.cascades <= 0) {
    out.push_back(mesh);
    return;
  }
  // The passes before the last cut into meshes kept between calls, so their buffers are reused;
  // only the last pass makes the fragments handed back.
  thread_local std::vector<Mesh> scratch[2];
  size_t have[2] = {0, 0};
  for (int pass = 0; pass < options.cascades; ++pass) {
    const bool first = pass == 0, last = pass + 1 == options.cascades;
    std::vector<Mesh>& from = scratch[(pass + 1) % 2];
    std::vector<Mesh>& into = scratch[pass % 2];
    const size_t sources = first ? 1 : have[(pass + 1) % 2];
    // Room for both halves of every source first: the halves are written through references.
    if (last) out.reserve(out.size() + sources * 2);
    else if (into.size() < sources * 2) into.resize(sources * 2);
    size_t made = 0;
    for (size_t i = 0; i < sources; ++i) {
      const Mesh& m = first ? mesh : from[i];
      const Vec3 lo = m.bounds().min() - Vec3{1, 1, 1} * options.margin;
      const Vec3 hi = m.bounds().max() + Vec3{1, 1, 1} * options.margin;
      const Vec3 at{rng.range(lo.x, hi.x), rng.range(lo.y, hi.y), rng.range(lo.z, hi.z)};
      Mesh& a = last ? out.emplace_back() : into[made];
      Mesh& b = last ? out.emplace_back() : into[made + 1];
      if (sliceMesh(m, Plane(rng.onUnitSphere(), at), a, b, options.caps).cut) {
        made += 2;
        continue;
      }
      // The plane missed: the fragment goes on whole.
      if (last) {
        out.pop_back();
        out.pop_back();
        if (first) out.push_back(mesh);
        else out.push_back(std::move(from[i]));
      } else {
        into[made++] = m;
      }
    }
    have[pass % 2] = made;
  }
}

}  // namespace eng
