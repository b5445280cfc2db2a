#pragma once
// Moves an object under the first finger at a fixed z, with a buzz and a sound while it moves.
#include "engine/audio/audio_clip.h"
#include "engine/render/components/camera.h"
#include "engine/scene/component.h"

namespace calmora {

class TrascinaOggetto : public eng::Component {
  ENG_COMPONENT(TrascinaOggetto)
 public:
  eng::Ref<eng::Transform> oggetto;
  float z = 0;
  eng::Ref<eng::Camera> teleCamera;
  float vibrazione = 0;  // above 0: vibrate while the finger moves
  eng::audio::ClipPtr audioclip;

  void start() override;
  void update() override;
};

}  // namespace calmora
