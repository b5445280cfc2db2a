#pragma once
// The cracked fortune cookie: each time it is shown, its buttons wait for the opening animation
// to end and then appear (the enjoy button growing in), and the crack sounds after 0.6 s.
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/sched/routine.h"

#include <memory>

namespace eng::ui {
class Button;
}

namespace calmora {

class PopUpCrackEnjoy : public eng::Component {
  ENG_COMPONENT(PopUpCrackEnjoy)
 public:
  static constexpr float kCrackDelay = 0.6f;
  static constexpr float kGrowSeconds = 0.2f;

  eng::Ref<eng::ui::Button> btnEnjoy;
  eng::Ref<eng::ui::Button> btnClose;
  std::shared_ptr<eng::AnimationClip> openCookiesClip;
  eng::audio::ClipPtr CrackClip;

  void onEnable() override;
  // Bound to both buttons.
  void Close();

 private:
  eng::Routine revealButtons(float after);
  eng::Routine crackSound();
};

}  // namespace calmora
