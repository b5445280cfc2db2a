#pragma once
// One mosquito: it flies in from a side edge in short random hops across the screen; a
// "Wall" beyond the far edge, or a zap, puts it back in its pool.
#include "engine/core/math/vec3.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace calmora {

class ElectricRacketController;
class ToyPlay;

class Mosquito : public eng::Component {
  ENG_COMPONENT(Mosquito)
 public:
  eng::Vec3 posMove;
  bool isMoveRight = false;
  float timeMove = 0.3f;
  float minX = 0.2f, maxX = 1, minY = -1, maxY = 1;
  eng::Ref<eng::SpriteRenderer> sprite;
  eng::Ref<ElectricRacketController> controller;
  bool flying = false;  // in play and not zapped
  ToyPlay* play = nullptr;

  // Sets off from `at` toward the other side.
  void Launch(eng::Vec3 at, bool moveRight);
  void update() override;
  void onTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void hop();
  eng::Vec3 from_;
  float hopTime_ = 0;
};

}  // namespace calmora
