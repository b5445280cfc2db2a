#pragma once
// The fire-fighting toy's controller: three houses, one shown at a time, each with its fires.
// While the spray hisses the relax meter rises once a second; the next-house button cycles the
// houses (0, 1, 2, 0) and lights every fire again. The fires' crackle follows how many burn.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
}  // namespace eng

namespace calmora {

class FireOff;
class Toggle;
class ToyPlay;

class FireFlighting : public eng::Component {
  ENG_COMPONENT(FireFlighting)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> maps;
  std::vector<eng::Ref<FireOff>> fireOffs;  // every fire of every house
  int i = 0;
  float timeSoundRelax = 1;
  float countSoundPlay = 0;
  eng::Ref<Toggle> sherFire;  // the spray, whose hiss times the meter
  eng::audio::ClipPtr crackle;
  eng::audio::ClipPtr allOut;  // every fire of the house is out
  eng::audio::ClipPtr nextClip;

  void NextMap();
  int burning() const;

  void start() override;
  void update() override;

 private:
  void show(int map);
  eng::Ref<eng::AudioSource> crackle_;
  bool saved_ = false;
};

}  // namespace calmora
