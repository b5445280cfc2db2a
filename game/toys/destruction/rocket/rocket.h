#pragma once
// Fireworks: every finger that comes down launches a rocket from below the screen at its X,
// along one of the curved paths that is free (a path rests 2 s after a launch); the rocket
// faces along its path, eases up it over 3 s and bursts into sparks at its end. Rockets come
// from a small pool, so however fast the taps come the sky never holds more than the pool. A
// rocket out of the air waits parked below the screen; its flight is worked out here each frame
// on curves built once, so a launch makes nothing.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_path.h"

#include <memory>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class Texture2D;
}  // namespace eng

namespace calmora {

class ToyPlay;

// One curved path: its waypoints (local, from the launch point up) and whether a rocket used
// it in the last 2 s.
class SplineRk : public eng::Component {
  ENG_COMPONENT(SplineRk)
 public:
  std::vector<eng::Vec3> waypoints;
  bool isMove = false;
  void Use();  // in use for 2 s
  void update() override;

 private:
  float rest_ = 0;
};

// On each rocket: marks it as in flight, for the pool.
class DestroyRK : public eng::Component {
  ENG_COMPONENT(DestroyRK)
 public:
  bool isCanDestroy = false;  // flying; put back in the pool when its burst goes off
  eng::Ref<eng::ParticleSystem> burst;
  // Its curve for each path, the waypoints set once; `flying` is the one in use, `t` its time.
  std::vector<eng::TweenPath> curves;
  int flying = -1;
  float t = 0;
};

class Rocket : public eng::Component {
  ENG_COMPONENT(Rocket)
 public:
  static constexpr float kFlight = 3;
  static constexpr float kStartY = -7.5f;  // below the screen's bottom

  ToyPlay* play = nullptr;
  std::vector<std::shared_ptr<eng::Material>> texture2Ds;  // rocket papers
  std::vector<eng::Ref<eng::GameObject>> rockets;  // the pool, each with a DestroyRK
  eng::Ref<eng::Camera> cam;
  float posX = 0;
  eng::audio::ClipPtr sound, bang;
  std::vector<eng::Ref<SplineRk>> splineRks;
  int noMoveCount = 0;

  void start() override;
  void update() override;
  void SpawnRoket();

 private:
  void fly(eng::GameObject& rocket, DestroyRK& d, float dt);
  void explode(eng::GameObject& rocket);
  void park(eng::GameObject& rocket);

  std::vector<eng::Vec3> pathHomes_;  // where each path sat when the curves were made
};

}  // namespace calmora
