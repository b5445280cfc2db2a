#pragma once
// The zapper's spawner and score: a mosquito every `timeSpawn` seconds from the left or the
// right edge at a random height, without end (from a pool made with the scene).
#include "engine/core/math/vec3.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/toys/common/body_pool_2d.h"

#include <vector>

namespace eng {
class Camera;
}

namespace calmora {

class ToyPlay;

class ElectricRacketController : public eng::Component {
  ENG_COMPONENT(ElectricRacketController)
 public:
  eng::Ref<eng::Camera> cam;
  BodyPool2D mosquitoPf;
  float timeSpawn = 1;
  eng::Vec3 posCam;  // the world point of the screen's top-right corner, on the play plane
  int score = 0;
  eng::Ref<eng::TextMesh> txtScore;
  std::vector<eng::Ref<eng::Transform>> walls;  // left, right, top, bottom: set beyond the screen's edges
  ToyPlay* play = nullptr;

  void update() override;
  void Spawn();
  void Zapped();
  // A mosquito out of play (zapped, or past the far side).
  void Remove(eng::GameObject& mosquito);

 private:
  // The screen's corner, once the camera has been fitted to the screen.
  void measure();
  bool measured_ = false;
  float sinceSpawn_ = 0;
  char scoreText_[16] = "0";
};

}  // namespace calmora
