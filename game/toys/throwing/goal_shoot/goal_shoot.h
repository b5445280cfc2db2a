#pragma once
// The penalty kick: an upward flick kicks the ball at the goal; every entry into the goal mouth
// scores and counts toward the play quota. The next ball is placed a quarter second after a kick,
// and the kicked one goes 3 s after that.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/toys/common/flick_rule.h"
#include "game/toys/common/throw_pool.h"

namespace eng {
class GameObject;
class Rigidbody;
class TextMesh;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class GoalShoot : public eng::Component {
  ENG_COMPONENT(GoalShoot)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 startPos, direction;
  float dis = 0;
  float force = 1.2f;
  float maxForce = 500;
  float timeSpawnBall = 0.5f;
  float timeRate = 0;
  eng::Ref<eng::GameObject> ballPf;
  eng::Ref<eng::Rigidbody> ballSp;
  bool isMoved = true;
  int score = 0;
  eng::Ref<eng::TextMesh> showPoint;
  eng::Vec3 posSpawnNew{0, 0.3f, -12.5f};
  eng::audio::ClipPtr kickBall;
  eng::audio::ClipPtr cheer;  // the goal
  eng::Ref<eng::Transform> net;  // ripples on a goal
  eng::Vec3 shelfAt{0, -30, 0};  // where balls not in play wait, out of sight

  void start() override;
  void update() override;
  void spawn();
  void kick(const Flick& flick);
  void goal();

 private:
  eng::Routine cleanUp(eng::Ref<eng::GameObject> shot, unsigned turn);
  ThrowPool pool_;
  int shown_ = -1;
  FlickReader flicks_;
};

class BallShootGoal : public eng::Component {
  ENG_COMPONENT(BallShootGoal)
 public:
  eng::Ref<GoalShoot> goalShoot;
  bool isAddForce = false;
  bool scored = false;  // this kick has scored: a ball rolling about in the net scores once
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float last_ = -1;
};

}  // namespace calmora
