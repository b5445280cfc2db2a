#pragma once
// The salt shaker: every frame the phone shakes (the shared shake filter) it pours a grain of
// the chosen salt from its cap, rattles, and raises the relax meter once per 0.3 s of shaking.
// A grain lands on the dish below and is gone 2 s after it appeared. A press on the shaker
// gives it a short shake by hand, for a player without a phone.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "game/input/shake_filter.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class SaltShaker : public eng::Component, public ShakeFilter {
  ENG_COMPONENT(SaltShaker)
 public:
  static constexpr float kGrainLife = 2;  // seconds
  static constexpr float kCapTop = 1.2f;  // the cap's top in the shaker's model, upright

  ToyPlay* play = nullptr;
  float timerShake = 0;
  float timeLax = 0.3f;
  std::vector<eng::audio::ClipPtr> sound;                   // rattles, taken in turn
  std::vector<std::shared_ptr<eng::Material>> salts;        // per design, the grains' look
  std::shared_ptr<eng::Material> saltid;                    // the grains' look in use
  eng::Ref<eng::Transform> salt;                            // the shaker's body
  std::vector<std::shared_ptr<eng::Material>> sprites;      // per design, the glass's tint
  std::vector<std::shared_ptr<eng::Material>> fills;        // per design, the salt seen inside
  eng::Ref<eng::MeshRenderer> glass, fill;
  eng::Ref<eng::GameObject> iconTut;
  std::vector<eng::Ref<eng::MeshRenderer>> grains;          // the pool poured from
  float dishY = -3;                                         // where grains come to rest

  void start() override;
  void update() override;
  void ShowDesign(int id);
  void SpawnSalt();
  void Press(const ToyFinger&);
  int grainsShown() const;

 private:
  struct Grain {
    eng::Vec3 position, velocity;
    float age = kGrainLife;  // at or past its life: hidden
    float rest = 0;          // how far above the dish it settles (a little heap)
  };
  void shakeFrame(float dt);
  void moveGrains(float dt);
  std::vector<Grain> state_;
  size_t next_ = 0;
  float sinceSound_ = 1;   // a rattle at most this often, so repeats do not drone
  float wobble_ = 0;       // how hard the shaker jiggles, easing off
  size_t nextSound_ = 0;
  eng::Vec3 rest_;
};

}  // namespace calmora
