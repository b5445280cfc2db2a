#pragma once
// The ripple maker: it sits on the object that follows the finger over the water and, every
// `distanzaOnde` of travel, starts a ripple from its pool there with a soft water sound. A
// finger held still makes none; with the whole pool playing, none until one finishes.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class CreatoreOnde : public eng::Component {
  ENG_COMPONENT(CreatoreOnde)
 public:
  ToyPlay* play = nullptr;
  float distanzaOnde = 0.4f;
  int numeroPool = 24;
  std::vector<eng::Ref<eng::GameObject>> poolOnde;
  eng::Ref<eng::GameObject> templateOnda;
  eng::Ref<eng::Transform> parent;
  std::vector<eng::audio::ClipPtr> suoniAcqua;
  eng::Vec3 oldPos;
  float distanza = 0;
  bool canRipple = false;

  void start() override;
  void update() override;
  int playing() const;
  // A finger coming down: a ripple where it touched, and its travel counted from there.
  void Touch();

 private:
  void startRipple();
  eng::Ref<eng::AudioSource> voice_;  // the water sound, one at a time
};

}  // namespace calmora
