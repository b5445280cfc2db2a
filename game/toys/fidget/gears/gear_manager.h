#pragma once
// The crank and its train of gears: the handle is a 2D body on a hinge at the pivot, turned by a
// finger; its angle from the top drives every gear of the set shown by its ratio, and every
// `sogliaSuono` degrees of turning clicks the ratchet. ButtonNext cycles the four gear sets.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class GearManager : public eng::Component {
  ENG_COMPONENT(GearManager)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Transform> manovella;       // the handle's knob
  eng::Ref<eng::Transform> pernoManovella;  // the crank's pivot
  eng::Ref<eng::Rigidbody2D> manovellaRigid;
  std::vector<eng::Ref<eng::Transform>> ingranaggi;
  std::vector<float> damping;  // each gear's turn ratio
  std::vector<eng::audio::ClipPtr> suono;    // ratchet clicks, taken in turn
  eng::audio::ClipPtr suonoCambio;           // a new set clunks into place
  float sogliaSuono = 30;
  float angolo = 0;
  float angoloFake = 0;
  float oldAngolo = 0;
  float angoliSomma = 0;
  float velocitaManovella = 0;
  float timer = 0;
  std::vector<eng::Ref<eng::GameObject>> types;  // the four gear sets
  // Per set, the ratio of each of its gears in order, filled by the scene.
  std::vector<std::vector<float>> ratios;
  int index = 0;

  void start() override;
  void update() override;
  void ButtonNext();
  void PressNext(const ToyFinger&);

 private:
  void showSet(int i);
  size_t nextSound_ = 0;
};

}  // namespace calmora
