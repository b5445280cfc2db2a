#pragma once
// Hoop shooting: an upward flick shoots the ball at the hoop; a new ball is placed a quarter
// second later and the shot one goes 3 s after that. A button cycles the three hoop layouts.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/toys/common/flick_rule.h"
#include "game/toys/common/throw_pool.h"

#include <vector>

namespace eng {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class BallShootController : public eng::Component {
  ENG_COMPONENT(BallShootController)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 startPos, direction;
  float dis = 0;
  eng::Ref<eng::Rigidbody> ball;  // the ball template
  bool isMoved = true;
  float force = 1;
  float maxForce = 500;
  float timeSpawnBall = 0.5f;
  float timeRate = 0;
  eng::Ref<eng::Transform> ImgBtnRotate;
  std::vector<eng::Ref<eng::GameObject>> balls;  // the balls of this layout in play
  std::vector<eng::Ref<eng::GameObject>> types;  // layout templates
  eng::Ref<eng::GameObject> type;
  int index = 0;
  eng::Ref<eng::Rigidbody> ballSp;
  eng::audio::ClipPtr swish;
  eng::audio::ClipPtr netSound;  // a ball dropping through the net
  eng::Vec3 layoutAt{0, 0, 6.5f};
  eng::Vec3 ballAt{0, 0.5f, 0};
  eng::Vec3 shelfAt{0, -30, 0};  // where balls not in play wait, out of sight

  void start() override;
  void update() override;
  void NextLevel();
  void spawnBall();
  void shoot(const Flick& flick);
  void basket();  // a ball fell through the hoop

 private:
  void createLayout();
  FlickReader flicks_;
  eng::Routine cleanUp(eng::Ref<eng::GameObject> shot, unsigned turn);
  ThrowPool pool_;
};

// On each ball: bounces sound; the shot flag.
class BallShoot : public eng::Component {
  ENG_COMPONENT(BallShoot)
 public:
  bool isAddForce = false;
  eng::audio::ClipPtr dropBall;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float last_ = -1;
};

// The trigger under a hoop's rim: a shot ball falling through it is a basket.
class HoopNet : public eng::Component {
  ENG_COMPONENT(HoopNet)
 public:
  eng::Ref<BallShootController> toy;
  eng::Ref<eng::Transform> net;  // swings when a ball drops through
  void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace calmora
