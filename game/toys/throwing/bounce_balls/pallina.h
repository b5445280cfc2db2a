#pragma once
// One loose ball in the box: it clicks on every impact, louder the harder it hits, and buzzes
// the phone when it meets a wall (at most one buzz every 0.1 s for the whole box).
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace calmora {

class BuzzGate;
class ToyPlay;

class Pallina : public eng::Component {
  ENG_COMPONENT(Pallina)
 public:
  ToyPlay* play = nullptr;
  float sogliaRumore = 0.8f;  // impact speed below which a hit is silent
  eng::audio::ClipPtr suono;
  eng::Ref<BuzzGate> gate;  // shared by the balls: a heap of wall hits at once is one buzz

  void onCollisionEnter2D(const eng::Collision2D& collision) override;

  // Volume of an impact at `speed`: full at 5 and above (the sound manager clamps).
  static float volumeFor(float speed) { return speed / 5; }
};

}  // namespace calmora
