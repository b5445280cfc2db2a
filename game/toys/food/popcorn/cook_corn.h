#pragma once
// The pot: cooking plays its "Popcorn" animation; at the animation's cue the corn pops, one
// piece thrown out every frame for 3 s; at the end the pot shows its full load and the reset
// button empties everything for the next batch.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/toys/common/body_pool_2d.h"

#include <vector>

namespace eng {
class Animator;
}

namespace calmora {

class Popcorn;
class ToyPlay;

class CookCorn : public eng::Component {
  ENG_COMPONENT(CookCorn)
 public:
  static constexpr float kCookSeconds = 5.9f;
  static constexpr float kPopSeconds = 3;

  ToyPlay* play = nullptr;
  eng::Ref<eng::Animator> anim;
  // The full load shown at the end; thrown pieces copy a uniformly chosen one's look.
  std::vector<eng::Ref<eng::GameObject>> popcorn;
  eng::Ref<Popcorn> popcornSc;
  eng::audio::ClipPtr sound1, sound2;
  bool popcornX = false;
  // Where thrown pieces come from.
  eng::Vec2 popFrom{0, -0.15f};

  // Makes the piece pools, one per look: `looks` inactive templates with 2D bodies.
  void fillPools(const std::vector<eng::Ref<eng::GameObject>>& looks, int perLook);
  // Which look each full-load piece wears.
  std::vector<int> lookOf;

  void start() override;
  void update() override;

  void Cook();
  void PopcornX();
  void SoundOpen();
  void ResetCook();

  int pops() const;
  bool cooking() const { return cooking_; }

 private:
  void showFull(bool shown);
  void finishCook();
  void throwPiece();
  std::vector<BodyPool2D> pools_;
  bool cooking_ = false;
  float popLeft_ = 0;
  float cookLeft_ = 0;
};

}  // namespace calmora
