#pragma once
// On every ball of the pool table: a pocket takes an object ball off the table (and counts it),
// a pocketed cue ball comes back to its spot; a collision clicks, except in the first half
// second after the ball was racked, while the rack settles.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class Billiard;

class BallBIA : public eng::Component {
  ENG_COMPONENT(BallBIA)
 public:
  eng::Ref<eng::Rigidbody> ballCulbe;  // the cue ball
  eng::Ref<eng::Transform> spawer;     // the cue ball's spot
  eng::Ref<Billiard> table;
  bool isPauseMusic = true;

  void start() override { hush(); }
  // Silent for the next half second (a fresh rack).
  void hush();
  void update() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float muteFor_ = 0.5f;
};

}  // namespace calmora
