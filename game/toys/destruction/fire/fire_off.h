#pragma once
// One fire of a house: its flames, embers and smoke are particle systems whose start lifetime
// follows `timer` (100 when it burns fully, 2 seconds of lifetime), so the flames shorten while
// the spray is on them. The spray reaches it from when a trigger tagged "Smoke" enters until any
// trigger leaves. At 0 it goes out with a hiss and a puff of steam.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace calmora {

class ToyPlay;

class FireOff : public eng::Component {
  ENG_COMPONENT(FireOff)
 public:
  static constexpr float kFull = 100;

  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::ParticleSystem>> fires;
  eng::Ref<eng::SpriteRenderer> glow;    // the warm light round the fire, fading with it
  eng::Ref<eng::ParticleSystem> steam;   // the puff when it goes out
  eng::audio::ClipPtr douse;
  float glowScale = 1.2f;
  float timer = kFull;
  bool isOnFire = false;  // the spray touches it

  bool burning() const { return timer > 0; }
  void Reignite();

  void onEnable() override;
  void update() override;
  void onTriggerEnter2D(eng::Collider2D& other) override;
  void onTriggerExit2D(eng::Collider2D& other) override;

 private:
  void showFires(bool on);
  bool shown_ = true;
};

}  // namespace calmora
