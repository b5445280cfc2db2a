#pragma once
// A round push button standing in the scene: a finger coming down on it dips its cap, clicks
// and runs `onClick` on the same frame. Toys whose controls belong in the scene (a stove's
// buttons, a counter's bell) rather than on the interface use it; hiding it is setActive(false).
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

#include <string>

namespace calmora {

class ToyPlay;
struct ToyFinger;

class PushButton : public eng::Component {
  ENG_COMPONENT(PushButton)
 public:
  ToyPlay* play = nullptr;
  eng::audio::ClipPtr click;
  eng::Ref<eng::Transform> cap;
  eng::Event<> onClick;

  void Press(const ToyFinger& finger);
};

struct PushButtonLook {
  float radius = 0.42f;
  eng::Color cap{0.95f, 0.55f, 0.42f, 1};
  eng::Color ring{0.98f, 0.96f, 0.92f, 1};
  eng::Color label{0.35f, 0.22f, 0.18f, 1};
};

// A button named `name` under parent at `pos`, its face toward -Z (the camera), with `label`
// written under it.
PushButton& makePushButton(eng::Transform& parent, const std::string& name, const std::string& label, eng::Vec3 pos,
                           ToyPlay& play, const PushButtonLook& look = {});

}  // namespace calmora
