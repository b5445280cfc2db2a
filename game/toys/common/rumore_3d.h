#pragma once
// The knock of a 3D object: an impact above `sogliaRumore` plays one of its sounds (louder the
// harder, random pitch 0.28) and buzzes while the object is above 0.3 (unless `noVibrazione`);
// inside a "Point" trigger an impact also raises the relax meter. A shared gate keeps a heap of
// knocks at once to one buzz.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace calmora {

class BuzzGate;
class ToyPlay;

class Rumore3D : public eng::Component {
  ENG_COMPONENT(Rumore3D)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::audio::ClipPtr> suoni;
  float sogliaRumore = 1;
  bool noVibrazione = false;
  bool isPoint = false;
  eng::Ref<BuzzGate> gate;

  void onCollisionEnter(const eng::Collision3D& collision) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;
};

}  // namespace calmora
