#pragma once
// A pendulum that swings about its local Z axis round the angle it rests at, ticks once at each
// end of the swing and clicks every 30 seconds. It keeps its own clock, which stands still while
// the hub is paused, so the swing carries on from where it stopped instead of jumping.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class Transform;
}

namespace calmora {

class ToyPlay;

class PendulumBOMBONGTIENTRI : public eng::Component {
  ENG_COMPONENT(PendulumBOMBONGTIENTRI)
 public:
  static constexpr float kTickAt = 0.9f;        // |sin| past this is the end of a swing
  static constexpr float kSnapInterval = 30;    // seconds between clicks

  ToyPlay* play = nullptr;
  float velocita = 2.4f;  // radians of the swing's phase per second
  float angolo = 24;      // degrees either side of the rest angle
  eng::audio::ClipPtr suono;  // tick, optional
  eng::audio::ClipPtr snap;
  eng::Ref<eng::Transform> trans;
  float angoloIniziale = 0;
  bool suonato = false;

  void start() override;
  void update() override;

  double clock() const { return clock_; }

 private:
  double clock_ = 0;
  float snapTimer_ = 0;
};

}  // namespace calmora
