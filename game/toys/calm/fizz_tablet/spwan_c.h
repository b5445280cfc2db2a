#pragma once
// The glass of water: a press on it drops one effervescent tablet in; when the tablet has fizzed
// out the drink button shows, and drinking drains the water while a happy face comes to the rim,
// then the glass is filled again. Every frame the water's picture is as tall as its height
// marker. Fizzing and drinking run on the toy's own timers, so a popup holds them.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class GameObject;
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class CSui;
class ToyPlay;
struct ToyFinger;

class SpwanC : public eng::Component {
  ENG_COMPONENT(SpwanC)
 public:
  static constexpr float kWaterWidth = 2.72f;

  ToyPlay* play = nullptr;
  eng::Ref<eng::GameObject> c;    // the tablet template (inactive)
  eng::Ref<eng::GameObject> Tut;  // the hint
  eng::Ref<eng::SpriteRenderer> water;
  eng::Ref<eng::GameObject> faceWater;
  eng::Ref<eng::GameObject> posEndFace, posStartFace;
  eng::Ref<eng::GameObject> valueYWater;  // its local Y is the water's height
  eng::Ref<eng::GameObject> btnDrink;
  eng::Ref<eng::Collider> tapCollider;
  float timeDrink = 0;
  float waterY = 4.1f;
  float timeW = 0;  // seconds into the drink
  bool isDrink = false;
  eng::audio::ClipPtr drinkClip;
  float timeCountRelax = 0;
  float timeRelax = 1;
  bool isRelax = false;

  void start() override;
  void update() override;

  // Fills the glass again: full white water, the face away, the hint and the tap back.
  void InitC();
  // The glass's touch: a tablet when none is in.
  void Press(const ToyFinger& finger);
  // The drink button.
  void DrinkWater();
  // A tablet that has fizzed out: the drink button shows.
  void TabletDone();

  eng::GameObject* tablet() const { return tablet_.get(); }
  // The water's tint, set through its renderer's property block: a sprite's own colour would
  // rebuild its mesh (and allocate) every frame of a 20-second tint.
  eng::Color waterColor() const { return waterColor_; }
  void setWaterColor(eng::Color c);

 private:
  void followMarker();
  eng::Ref<eng::GameObject> tablet_;
  eng::Vec3 faceFrom_, faceFromScale_;
  float markerFrom_ = 0;
  eng::Color waterColor_{-1, -1, -1, -1};  // none written yet
};

}  // namespace calmora
