#pragma once
// The cup game's ball: a light hollow tock on every knock, louder the harder it lands, silent
// below a soft touch so a resting ball does not chatter.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class ToyPlay;

class PingPongBall : public eng::Component {
  ENG_COMPONENT(PingPongBall)
 public:
  ToyPlay* play = nullptr;
  eng::audio::ClipPtr tock;
  float quiet = 0.6f;  // impact speed below which nothing sounds

  void onCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace calmora
