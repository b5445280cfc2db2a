#pragma once
// The logo's light: a halo of its colour behind it that flares at each bounce and eases back, a
// faint comet tail, and a spray of sparks from the wall it touched in the colour it turns.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class Dvd;

class LogoGlow : public eng::Component {
  ENG_COMPONENT(LogoGlow)
 public:
  eng::Ref<Dvd> logo;
  eng::Ref<eng::SpriteRenderer> halo;
  eng::Ref<eng::TrailRenderer> trail;
  eng::Ref<eng::ParticleSystem> sparks;
  float haloScale = 3.4f;   // the halo's width at rest, in world units
  float haloAlpha = 0.42f;
  float flareSeconds = 0.45f;
  int sparksPerBounce = 16;

  void update() override;
  void onCollisionEnter2D(const eng::Collision2D& c) override;

  // 0 at rest, 1 at the moment of a bounce.
  float flare() const { return flare_; }

 private:
  void tint(eng::Color c);
  int shownIndex_ = -1;
  float flare_ = 0;
  eng::Vec2 contact_;
  bool touched_ = false;
};

}  // namespace calmora
