#pragma once
// A soap bubble: it pulses gently, and a finger that touches it or slides onto it pops it (a
// random pop, a pulse, a quick swell and a dissolve), then it comes back from below the screen.
// Every bubble reads the toy's fingers itself, so several fingers pop several bubbles at once.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {
class CircleCollider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class Bubble : public eng::Component {
  ENG_COMPONENT(Bubble)
 public:
  static constexpr int kDroplets = 16;  // per pop

  float velocitaAnimazione = 2;  // radians per second of the pulse
  float threshold = 0;           // the dissolve level written to "_Level" (0 = whole bubble)
  float tempoAnimazione = 0.45f;
  eng::Ref<eng::CircleCollider2D> col;
  std::vector<eng::audio::ClipPtr> suoni;
  eng::Ref<eng::SpriteRenderer> _renderer;
  // The film that pulses and pops: the renderer's object, a child of the bubble, so the touch
  // area keeps its size (a collider rescaled every frame would rebuild its shape every frame).
  eng::Ref<eng::Transform> film;
  eng::Vec3 scalaIniziale{1, 1, 1};
  ToyPlay* play = nullptr;
  eng::Ref<eng::ParticleSystem> droplets;  // the toy's one spray, moved to each pop

  void start() override;
  void update() override;
  bool popping() const { return popping_; }

 private:
  bool touches(eng::Vec2 screen) const;
  void pop();
  void respawn();

  bool popping_ = false;
};

// Carries its bubble up the screen with a slow sideways sway, and back below once past the top.
class BubbleDrift : public eng::Component {
  ENG_COMPONENT(BubbleDrift)
 public:
  float speed = 0.6f;  // units per second upward
  float sway = 0.25f;  // units either side
  float phase = 0;
  float top = 6.5f;
  ToyPlay* play = nullptr;
  void update() override;

 private:
  float baseX_ = 0;
  bool started_ = false;
};

}  // namespace calmora
