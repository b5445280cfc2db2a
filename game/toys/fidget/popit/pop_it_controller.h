#pragma once
// The pop-it toy's controller, one per toy scene. It keeps one board in play (a copy of the
// chosen design's template), counts the bubbles left on the face turned to the camera, tilts the
// board toward each pop and, when the face is cleared, turns the board over and arms the other
// face. The design picker chooses the board; the model offer counts each cleared face.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/sched/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/toys/fidget/popit/item_pop_it_controller.h"

#include <vector>

namespace calmora {

class ToyPlay;

class PopItController : public eng::Component {
  ENG_COMPONENT(PopItController)
 public:
  static constexpr float kTurnDelay = 0.5f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kArmDelay = 0.1f;
  static constexpr float kTiltDegrees = 6.0f;
  static constexpr float kTiltSeconds = 0.1f;

  std::vector<eng::Ref<ItemPopItController>> items;  // one inactive template per design
  eng::Ref<ItemPopItController> itemPopIt;            // the board in play
  ToyPlay* play = nullptr;
  int countNode = 0;
  bool isDisableClick = false;
  bool isFace2 = false;
  std::vector<eng::audio::ClipPtr> nodeClicks;
  int lastClick = -1;  // the variant played last, never played twice in a row

  // The picker's action for a chosen design: the board of design id comes into play.
  void ShowDesign(int id);
  // Arms the face turned to the camera.
  void Init();
  // A bubble popped.
  void CheckPop(eng::Transform& posCheck);

  bool turnPending() const { return turn_.running(); }
  int design() const { return design_; }

 private:
  eng::Routine arm();
  eng::Routine turn();
  void playClick();

  eng::RoutineHandle arm_, turn_;
  eng::TweenHandle tilt_, rotation_;
  int design_ = -1;
};

}  // namespace calmora
