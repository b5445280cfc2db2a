#pragma once
// The hub's side of a running toy, on the toy scene's root (the scaffold adds it): the toy's
// voices, its fingers, its figures and picker for ToyPlay. While the toy is paused its fingers
// stop and its looping sounds fall silent; when the toy goes, its sounds stop and the
// multi-touch setting is put back.
#include "engine/scene/component.h"
#include "game/input/toy_fingers.h"

#include <vector>

namespace eng {
class AudioSource;
}

namespace calmora {

class DesignPicker;
class ToyFigures;
class ToyPlay;

class ToySession : public eng::Component {
  ENG_COMPONENT(ToySession)
 public:
  static constexpr int kVoices = 8;

  ToyPlay* play = nullptr;
  eng::Ref<ToyFigures> figures;
  eng::Ref<DesignPicker> picker;
  std::vector<eng::Ref<eng::AudioSource>> voices;

  // Makes the voices; the scaffold calls it while building.
  void makeVoices();

  void onEnable() override;
  void onDisable() override;
  void update() override;

  const ToyFingers& fingers() const { return fingers_; }
  eng::AudioSource* freeVoice();
  void setMultiTouch(bool on);

 private:
  void setLoopsPaused(bool paused);
  void stopAll();

  ToyFingers fingers_;
  bool wasPaused_ = false;
  bool savedMultiTouch_ = true;
  bool multiTouchChanged_ = false;
  int nextVoice_ = 0;
};

}  // namespace calmora
