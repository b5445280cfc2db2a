#pragma once
// The shell game: a ball under one of three cups, a canned shuffle per level (five levels, each
// faster and longer, in a cycle) and a tap on the cup that hides it. The shuffle clips call
// DisableCol at their start, SoundSwap at every swap and EnableCol at their end.
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "game/input/toy_finger.h"

#include <array>
#include <memory>
#include <vector>

namespace calmora {

class OpenCup;
class ToyPlay;

class SwapCup : public eng::Component {
  ENG_COMPONENT(SwapCup)
 public:
  static constexpr int kLevels = 5;

  std::vector<std::shared_ptr<eng::AnimationClip>> swapCup;  // one shuffle per level
  eng::Ref<eng::Animator> anim;                               // taken from this object at start
  eng::audio::ClipPtr sound;
  std::array<eng::Ref<OpenCup>, 3> cups;
  eng::Ref<eng::GameObject> buttonRs, buttonNextLv;
  eng::Ref<eng::TextMesh> level;
  int index = 0;
  ToyPlay* play = nullptr;

  // The shuffles' events and the buttons.
  static void registerOperations();
  void start() override;
  void update() override;
  void SwapCups();
  void DisableCol();
  void SoundSwap();
  void EnableCol();
  void PressButton(const ToyFinger&);

  void setCollidersEnabled(bool on);

 private:
  char levelText_[24] = "Level: 1";
};

// The object holding the cups and the ball; switched off and on, its animation starts over.
class FindballController : public eng::Component {
  ENG_COMPONENT(FindballController)
 public:
  eng::Ref<eng::GameObject> cuproot;
};

// One cup: a tap lifts it away; under "Cup2" is the ball.
class OpenCup : public eng::Component {
  ENG_COMPONENT(OpenCup)
 public:
  eng::Ref<eng::GameObject> buttonRs, buttonNextLv;
  eng::Ref<SwapCup> swapCup;
  eng::audio::ClipPtr sound;
  eng::Ref<FindballController> findballController;
  ToyPlay* play = nullptr;
  bool choosable = false;  // its collider is on: the shuffle has ended and no cup was chosen

  void Tap(const ToyFinger&);
};

}  // namespace calmora
