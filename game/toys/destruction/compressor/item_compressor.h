#pragma once
// An item under the press. When the plate meets its top while the button is held it starts to
// give way, once: after a build-up it squashes and springs back, drops a few loose parts, bursts
// into them, or shatters into mesh fragments (its MeshDestroy parts), as it is set up. Releasing
// during the build-up leaves it whole.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "engine/tween/tween_handle.h"

#include <vector>

namespace eng {
class ParticleSystem;
}

namespace calmora {

class CompressorController;
class ToyPlay;

class ItemCompressor : public eng::Component {
  ENG_COMPONENT(ItemCompressor)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<CompressorController> compressor;
  eng::Ref<eng::ParticleSystem> particle, particleBoom;
  eng::audio::ClipPtr oneBreakClip, breakClip;
  std::vector<eng::Ref<eng::Rigidbody>> bodyRigids;  // the loose parts
  int timeDelayBoom = 700;     // ms
  int timeDelayOneShoot = 300;  // ms
  float timeTweenScale = 0.3f;
  float timeDropEp = 0.5f;
  int countDrop = 0;
  int countBreak = 1;
  bool isBoom = false;
  bool isScaleY = false;
  bool isMeshBreak = false;
  float top = 1;  // the item's height above its base: where the plate meets it
  eng::Vec3 itemScale{1, 1, 1};

  void start() override;
  void update() override;
  bool touched() const { return touching_; }
  bool givingWay() const { return running_; }

 private:
  void contact();
  eng::Routine ExBody();
  void loosen(int count);
  int breakMeshes();
  void scaleTo(eng::Vec3 s, float seconds);
  static eng::Vec3 GetPosRand();

  bool touching_ = false;
  bool running_ = false;
  eng::TweenHandle tweenBase_;
};

}  // namespace calmora
