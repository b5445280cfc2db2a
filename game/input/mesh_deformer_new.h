#pragma once
// The squishy-mesh deformer driven by MeshDeformerInputNew.
#include "game/input/mesh_deformer_core.h"

namespace calmora {

class MeshDeformerNew : public MeshDeformerCore {
  ENG_COMPONENT(MeshDeformerNew)
 protected:
  float falloff() const override { return 1; }
};

}  // namespace calmora
