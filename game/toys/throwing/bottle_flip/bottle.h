#pragma once
// The bottle flip: an upward flick launches the bottle off its coaster with a tumble; every
// launch scores, and two seconds later a new bottle, chosen at random, stands ready.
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
class TextMesh;
}  // namespace eng

namespace calmora {

class ToyPlay;

class Bottle : public eng::Component {
  ENG_COMPONENT(Bottle)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 startPos, direction;
  float dis = 0;
  eng::Ref<eng::Rigidbody> cone;  // the flying part's body
  bool isMoved = true;
  eng::Ref<eng::GameObject> coneSp;
  float maxForce = 500;
  float force = 3;
  float timeSpawnBall = 0.5f;
  float timeRate = 0;
  std::vector<eng::Ref<eng::GameObject>> bottle2;  // templates
  eng::Ref<eng::GameObject> bottle1;               // the current bottle
  eng::Ref<eng::TextMesh> showPoint;
  int score = 0;
  eng::audio::ClipPtr sound;
  eng::audio::ClipPtr landSound;  // the bottle knocking down
  eng::Vec3 spawnAt;
  eng::Vec3 shelfAt{0, -30, 0};  // where bottles not in play wait, out of sight
  eng::Vec3 tumble{3, 3, 3};  // radians per second
  eng::Vec3 restAt{0, 0.06f, 0};  // the flying part on its coaster, in its holder

  void start() override;
  void update() override;
  void spawn();
  void launch(const Flick& flick);

 private:
  void showScore();
  eng::Routine reset(eng::Ref<eng::GameObject> bottle, int kind);
  int kind_ = 0;
  bool first_ = true;
  std::vector<ThrowPool> pools_;  // one per template
  FlickReader flicks_;
  int shownScore_ = -1;
};

// On each flying part: knocks when it lands.
class BottleKnock : public eng::Component {
  ENG_COMPONENT(BottleKnock)
 public:
  eng::Ref<Bottle> toy;
  void onCollisionEnter(const eng::Collision3D& c) override;

 private:
  float lastKnock_ = -1;
};

}  // namespace calmora
