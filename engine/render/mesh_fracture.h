#pragma once
// Breaks a mesh into fragments by cascades of random plane cuts: in each pass every fragment is
// cut by a plane whose normal is a uniformly random direction and which passes through a point
// drawn uniformly within the fragment's bounds grown by `margin`, and is replaced by its two
// halves (a plane that misses leaves the fragment whole). Each fragment is closed by its caps
// (mesh_slice.h); by default the caps join the first sub-mesh, so a fragment is the same
// material inside and out.
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_slice.h"

#include <vector>

namespace eng {

struct FractureOptions {
  int cascades = 3;        // up to 2^cascades fragments
  float margin = 0.5f;     // the bounds the cut points are drawn from, grown by this each way
  SliceOptions caps{.caps = true, .capSubMesh = 0, .capUvScale = 1};
};

// Appends the fragments to `out` (the whole mesh when nothing cut it); `mesh` must not be one of
// `out`'s own, as `out` grows while it is read.
void fractureMesh(const Mesh& mesh, Random& rng, std::vector<Mesh>& out, const FractureOptions& options = {});

}  // namespace eng
