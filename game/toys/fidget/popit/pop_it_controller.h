#pragma once
// The pop-it toy's controller, one per toy scene. It keeps one board in play (a copy of the
// chosen design's template), counts the bubbles left on the face turned to the camera, tilts the
// board toward each pop and, when the face is cleared, turns the board over and arms the other
// face. The design picker chooses the board; the model offer counts each cleared face.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/sched/routine.h"
#include "engine/tween/tween_handle.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/services/single_instance.h"
#include "game/toys/fidget/popit/item_pop_it_controller.h"

#include <vector>

namespace calmora {

class PopItController : public eng::Component, public SingleInstance<PopItController> {
  ENG_COMPONENT(PopItController)
 public:
  static constexpr float kTurnDelay = 0.5f;
  static constexpr float kTurnSeconds = 1.0f;
  static constexpr float kArmDelay = 0.1f;
  static constexpr float kTiltDegrees = 6.0f;
  static constexpr float kTiltSeconds = 0.1f;

  std::vector<eng::Ref<ItemPopItController>> items;  // one inactive template per design
  eng::Ref<DesignPicker> picker;                      // holds the badges (iconRewards)
  eng::Ref<ItemPopItController> itemPopIt;            // the board in play
  eng::Ref<ToyFigures> figures;
  int countNode = 0;
  bool isDisbleClick = false;
  bool isFace2 = false;
  std::vector<eng::audio::ClipPtr> nodeClicks;

  void onCreate() override { registerInstance(this); }
  void onDestroy() override { unregisterInstance(this); }

  // Bound to the picker's buttons; both go through the shared picker.
  void OnClickChooseItem(int id);
  void OnEarned(int id);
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
