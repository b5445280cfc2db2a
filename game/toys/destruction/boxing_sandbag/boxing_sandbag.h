#pragma once
// The punching bag: taps on the bag's left, right or middle punch it at once, a finger swept
// across it punches too (no more often than `tempoTraColpi`). Each punch swings the bag under a
// torque, thuds, bursts at the finger, shakes the camera hard, buzzes, counts and freezes the
// game for a moment (the hit-stop). The picker chooses the bag; the counter runs on across bags.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/item_swap.h"

namespace eng {
class CameraShake;
class ParticleSystem;
class TextMesh;
}  // namespace eng

namespace calmora {

class ToyPlay;

class BoxingSandbag : public eng::Component {
  ENG_COMPONENT(BoxingSandbag)
 public:
  ToyPlay* play = nullptr;
  float tempoTraColpi = 0.25f;  // least seconds between two swipe punches
  float timerColpi = 0;
  bool canHit = true;
  float tempoHit = 0.06f;       // hit-stop length, real seconds
  float potenzaPugno = 100;
  eng::Ref<eng::Rigidbody> asta, astaX;
  eng::Ref<eng::Transform> particellaTransform;
  eng::Ref<eng::ParticleSystem> particellaTransformSystem;
  eng::audio::ClipPtr suonoPugno;
  eng::Vec2 previousToccoPosition{-1, -1};
  eng::Ref<eng::TextMesh> scrittaPugni;
  int numPugni = 0;
  int indexBox = 0;
  ItemSwap boxings;  // the bag templates, by index
  eng::Ref<eng::CameraShake> shake;

  void update() override;
  void onDestroy() override;

  // The picker's action: bag id hangs on the chain.
  void OnEarned(int id);
  void ColpitoDestraSwipe(const ToyFinger& tocco);
  void ColpitoSinistraSwipe(const ToyFinger& tocco);
  void ColpitoDestra(const ToyFinger& tocco);
  void ColpitoSinistra(const ToyFinger& tocco);
  void ColpitoCentro(const ToyFinger& tocco);
  void Resetta() { canHit = true; }
  void Hit();
  bool hitStopRunning() const { return freezing_; }

  // The bag's own touch: a press punches by where it lands, a finger sliding onto it punches
  // in the way it moves.
  void Press(const ToyFinger& tocco);
  void SlideIn(const ToyFinger& tocco);

 private:
  void punched(const ToyFinger& tocco);
  eng::Routine freeze(float seconds);
  bool freezing_ = false;
  eng::RoutineHandle freeze_;
};

}  // namespace calmora
