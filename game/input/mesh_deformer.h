#pragma once
// The squishy-mesh deformer driven by MeshDeformerInput; a softer fall-off than its twin.
#include "game/input/mesh_deformer_core.h"

namespace calmora {

class MeshDeformer : public MeshDeformerCore {
  ENG_COMPONENT(MeshDeformer)
 protected:
  float falloff() const override { return 2; }
};

}  // namespace calmora
