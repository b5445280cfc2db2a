#pragma once
// The spray switch: while it is open the water jet, its collider and its hiss are on; closed,
// all are off. Holding the switch opens it (`DownFire(true)`), letting go closes it.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class FireFlighting;
class ToyPlay;
struct ToyFinger;

class Toggle : public eng::Component {
  ENG_COMPONENT(Toggle)
 public:
  ToyPlay* play = nullptr;
  bool isOpen = false;
  eng::Ref<eng::SpriteRenderer> smoke;  // the jet
  eng::Ref<eng::GameObject> col;        // the jet's trigger, tagged "Smoke"
  eng::audio::ClipPtr sound;            // the jet's hiss, looped while open
  eng::audio::ClipPtr clickDown, clickUp;
  eng::Ref<FireFlighting> fireFlighting;
  eng::Ref<eng::Transform> cap;  // the switch's cap, pushed in (away from the camera) while held
  float capTravel = 0.12f;

  void DownFire(bool bl);
  bool spraying() const { return static_cast<bool>(loop_); }
  // The finger holding the switch, so it does not also steer the nozzle; none: INT_MIN.
  int finger() const { return finger_; }

  // The switch's touch.
  void Press(const ToyFinger& f);
  void Release(const ToyFinger& f);

  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void setShown(bool on);
  eng::Ref<eng::AudioSource> loop_;
  eng::TweenHandle capTween_;
  float capRest_ = 0;
  bool capKnown_ = false;
  bool shown_ = true;
  int finger_;
};

}  // namespace calmora
