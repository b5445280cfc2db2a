#pragma once
// A streak of light on the water: it glides from where it started to `posFinale` over
// `velocita` seconds, again and again, fading in and out so the jump back is never seen.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class SpriteRenderer;
}

namespace calmora {

class ToyPlay;

class RiflessoAcqua : public eng::Component {
  ENG_COMPONENT(RiflessoAcqua)
 public:
  ToyPlay* play = nullptr;
  eng::Vec3 posIniziale;
  eng::Vec3 posFinale;
  float velocita = 9;
  float strength = 0.35f;  // its brightest alpha
  float phase = 0;         // 0..1: where in its glide it starts, so streaks do not move as one
  eng::Ref<eng::SpriteRenderer> sprite;

  void start() override;
  void update() override;

 private:
  float t_ = 0;
};

}  // namespace calmora
