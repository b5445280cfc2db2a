#pragma once
// Cuts a mesh in two along a plane (in the mesh's own space). Triangles crossing the plane are
// split, their new corners blended along the cut edge (normals, UVs, colours), and every
// sub-mesh stays a sub-mesh of both pieces. The cut face of each piece is closed: every closed
// loop of the section is found, holes within outlines are told apart by nesting, and each
// outline with its holes is ear-clipped, so concave and holed sections close properly. The caps
// face out of their piece, take UVs from their place on the plane and go in a sub-mesh of their
// own (appended last unless `capSubMesh` names one), so they can have a material of their own.
// Degenerate and sliver triangles are dropped. Tangents and blend shapes are not carried over.
// Its working room is kept per thread between calls, so a run of cuts (a fracture) allocates
// little beyond the pieces it hands back.
#include "engine/core/math/plane.h"
#include "engine/render/mesh.h"

namespace eng {

struct SliceOptions {
  bool caps = true;
  int capSubMesh = -1;     // the sub-mesh the caps go into; -1: a new one after the others
  float capUvScale = 1;    // cap UVs are 0.5 + plane coordinates times this
};

struct SliceResult {
  bool cut = false;  // false: the plane missed (every triangle on one side); the pieces are empty
  int capLoops = 0;  // closed loops found in the section (outlines and holes)
};

// `positive` gets the part on the side the plane's normal points to.
SliceResult sliceMesh(const Mesh& mesh, const Plane& plane, Mesh& positive, Mesh& negative,
                      const SliceOptions& options = {});

}  // namespace eng
