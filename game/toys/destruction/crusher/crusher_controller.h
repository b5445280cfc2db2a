#pragma once
// The crusher: two ridged rollers turn against each other; the chosen item drops onto them and,
// at its first touch, the breaking sequence starts: after 1 to 2 s it breaks into fragments with
// a crunch (again for each of its breaks), the fragments fall away, and then they are fed back
// one by one from above to tumble through again. Picking an item clears everything.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/toys/common/item_swap.h"

#include <vector>

namespace eng {
class Transform;
}

namespace calmora {

class DesignPicker;
class MeshDestroy;
class ToyPlay;

class CrusherController : public eng::Component {
  ENG_COMPONENT(CrusherController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::Transform> posRotateOne, posRotateTwo, posSpawn;
  float speedRotate = 10;
  float timeSpawn = 0.35f;
  bool isBreak = false;
  std::vector<eng::Ref<MeshDestroy>> meshDestroys;
  ItemSwap models;
  eng::Ref<DesignPicker> picker;

  void update() override;
  void OnEarned(int id);
  // The hopper's drop button: the item picked last (the free one if none yet) drops again.
  void Drop();
  // The item in play touched something.
  void BreakModel(int countBreak, const std::vector<eng::audio::ClipPtr>& clips);
  int fedBack() const { return fed_; }

 private:
  eng::Routine breaking(int countBreak, std::vector<eng::audio::ClipPtr> clips);
  std::vector<MeshDestroy*> fragments() const;
  eng::RoutineHandle sequence_;
  int fed_ = 0;
};

}  // namespace calmora
