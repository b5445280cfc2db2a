#pragma once
// One flower's petals: where each sits (taken once), which are still over the flower, how many
// were plucked; it grows them in and puts them all back when the flower is shown again.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class FlowerManager : public eng::Component {
  ENG_COMPONENT(FlowerManager)
 public:
  static constexpr float kGrowSeconds = 0.5f;

  eng::audio::ClipPtr sound;
  std::vector<eng::Ref<eng::GameObject>> petal;
  eng::Ref<eng::Transform> containerPetali;
  int torn = 0;
  std::vector<eng::Vec3> posPetal;
  std::vector<eng::Quat> rotationPetal;
  std::vector<bool> visible;
  bool tuttiNascosti = false;

  void start() override;
  void ResetPetals();
  void GrowPetals();

 private:
  void remember();
};

}  // namespace calmora
