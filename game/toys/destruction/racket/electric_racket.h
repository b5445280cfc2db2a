#pragma once
// The racket: it follows the first finger, its head a trigger that zaps every mosquito it meets
// while switched on. The switch flips it; at start it is flipped once, so it begins on.
#include "engine/audio/audio_clip.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"

#include <vector>

namespace eng {
class Camera;
class Collider2D;
}  // namespace eng

namespace calmora {

class ElectricRacketController;
class FlashlightBlink;
class ToyPlay;

class ElectricRacket : public eng::Component {
  ENG_COMPONENT(ElectricRacket)
 public:
  static constexpr float kBlinkSeconds = 0.1f;

  eng::Ref<ElectricRacketController> elControl;
  eng::Ref<eng::ParticleSystem> fxBoom;  // the spark, emitted where a mosquito is zapped
  float timeDestroyFx = 2;
  bool isKill = false;
  eng::Ref<eng::SpriteRenderer> onOffState;  // the switch lamp
  std::vector<eng::audio::ClipPtr> audioClips;
  int lastZap = -1;  // the zap played last, never played twice in a row
  eng::Ref<eng::Collider2D> head;
  eng::Ref<eng::Rigidbody2D> body;
  eng::Ref<FlashlightBlink> flashlight;
  eng::Ref<eng::Camera> cam;
  eng::Vec2 grip{0, -1.3f};              // the finger holds the handle, below the head
  bool held = false;  // a finger has taken it; until then it waits below the bottom edge
  ToyPlay* play = nullptr;

  void start() override;
  void update() override;
  void OnSet();
  void PressSwitch(const ToyFinger&);
  void onTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace calmora
