#pragma once
// The cup flip: an upward flick tosses a plastic cup forward with a flip; two seconds later a
// cup lying upside down scores. Tosses are four seconds apart, the first one too.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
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
class TextMesh;
}  // namespace eng

namespace calmora {

class ToyPlay;

class FlipCup : public eng::Component {
  ENG_COMPONENT(FlipCup)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 startPos, direction;
  float dis = 0;
  eng::Ref<eng::Rigidbody> ball;  // the cup template's body
  bool isMoved = true;
  float force = 0.3f;
  float maxForce = 500;
  float timeSpawnBall = 4;
  float timeRate = 0;
  std::vector<eng::Ref<eng::GameObject>> balls;  // the cups on the table
  eng::Ref<eng::Rigidbody> ballSp;
  int score = 0;
  eng::Ref<eng::TextMesh> showPoint;
  eng::audio::ClipPtr sound;
  eng::audio::ClipPtr landSound;   // the cup knocking on the table
  eng::audio::ClipPtr scoreSound;  // a cup standing upside down
  eng::Ref<eng::GameObject> tut;
  eng::Vec3 spawnAt{0, 0, 0};
  eng::Vec3 shelfAt{0, -30, 0};  // where cups not in play wait, out of sight
  eng::Vec3 spin{5, 0, 0};  // radians per second, a forward flip

  void start() override;
  void update() override;

  // A cup lying turned close to 180 degrees about x; q and -q are the same rotation.
  static bool upsideDown(eng::Quat q);
  void spawn();
  void toss(const Flick& flick);

 private:
  eng::Routine landing(eng::Ref<eng::GameObject> cup);
  FlickReader flicks_;
  ThrowPool cups_;
  void showScore();
  int shownScore_ = -1;
};

// On each cup: knocks on the table once it has been tossed.
class FlipCupKnock : public eng::Component {
  ENG_COMPONENT(FlipCupKnock)
 public:
  eng::Ref<FlipCup> toy;
  bool tossed = false;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float lastKnock_ = -1;
};

}  // namespace calmora
