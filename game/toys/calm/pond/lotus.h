#pragma once
// A lotus leaf drifting on the pond's slow current, some with a flower: it grows in with new
// colours, a new size and a new turn, bumps others with a sound (a hard bump also buzzes and
// raises the meter), and once it drifts out of view it is reborn where it started 0.3 s later.
// Its round body keeps one size (the middle of the leaves' sizes): only the picture grows and
// shrinks, so the shape is never rebuilt while the pond idles.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class Lotus : public eng::Component {
  ENG_COMPONENT(Lotus)
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kRebirth = 0.3f;
  static constexpr float kHardBump = 2;

  ToyPlay* play = nullptr;
  std::vector<eng::Color> coloriNinfea;
  std::vector<eng::Color> coloriFiore;
  eng::Ref<eng::GameObject> fiore;
  eng::Ref<eng::SpriteRenderer> spriteFoglia;
  eng::Ref<eng::SpriteRenderer> spriteFiore;
  eng::audio::ClipPtr suonoCollisione;
  eng::Ref<eng::Transform> trans;  // the drawn leaf, grown and turned
  eng::Vec3 posIniziale;
  eng::Vec2 corrente{0.04f, -0.22f};  // the drift, metres a second
  float radius = 1;                   // of the leaf's picture at size 1

  void start() override;
  void update() override;
  void physicsUpdate() override;
  void onCollisionEnter2D(const eng::Collision2D& collision) override;
  bool growing() const { return grow_ < kGrowSeconds; }
  bool resting() const { return away_ >= 0; }
  float size() const { return size_; }

 private:
  void Grow();
  bool inView() const;
  float grow_ = kGrowSeconds;
  float size_ = 0.5f;
  float away_ = -1;  // seconds out of view, while waiting to be reborn
};

}  // namespace calmora
