#pragma once
// The scene pointer's default picker: the nearest 3D or 2D collider along the ray, through the
// physics worlds that exist (none are made for the asking). Keeps its hit lists between calls.
#include "engine/core/math/ray.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "engine/physics3d/raycast_hit.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
}

namespace eng::ui {

class PhysicsPicker {
 public:
  GameObject* operator()(const Ray& ray, Vec2 screen);

 private:
  struct Scratch {
    std::vector<RaycastHit> hits3;
    std::vector<RaycastHit2D> hits2;
  };
  std::shared_ptr<Scratch> scratch_ = std::make_shared<Scratch>();
};

}  // namespace eng::ui
