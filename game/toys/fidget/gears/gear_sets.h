#pragma once
// The four gear trains on the wall: each gear meshes with its parent, so its place, its ratio
// to the crank and the phase of its teeth follow from the tooth counts.
#include "engine/core/math/vec2.h"

#include <vector>

namespace calmora::gear_sets {

struct Gear {
  int teeth;
  float radius;  // pitch radius
  eng::Vec2 centre;
  float ratio;   // turns per turn of the crank, negative the other way round
  float phase;   // degrees the teeth are turned at rest so they mesh
};

struct Set {
  float module;  // tooth size: pitch radius = module x teeth / 2
  std::vector<Gear> gears;  // the first sits on the crank's pivot
};

const std::vector<Set>& all();

}  // namespace calmora::gear_sets
