#pragma once
// One food on the board under the knife. Holding a finger down drives the cut: the depth driver
// runs from 0 to 100 over `valueMoveSp` while the knife comes down, and the slice under the
// knife opens with it (its blend shape follows the depth, which only rises within a slice);
// lifting stops the knife and sends it back up, the depth kept. A slice cut through falls off,
// the knife rests, rises, and the food slides on by one slice; after the last slice but one the
// food is finished and the controller serves another.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tween/tween_handle.h"
#include "game/input/toy_finger.h"

#include <vector>

namespace eng {
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class SliceController;
class ToyPlay;

class SliceItem : public eng::Component {
  ENG_COMPONENT(SliceItem)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<SliceController> controller;
  eng::Ref<eng::Transform> slicingItem;
  eng::Ref<eng::Transform> TUT;
  std::vector<eng::Ref<eng::MeshRenderer>> skinnedMeshRenderers;  // the slices, in cut order
  float posZAdd = 0.2f;
  float cutTime = 0.5f;
  float knightTime = 0.1f;
  float timeDelay = 0.3f;
  float timeUp = 2;
  float valueMoveSp = 0.5f;
  int indexCut = 0;
  bool isCut = false;
  bool isGameComplete = true;
  bool isWaiting = false;
  bool isInitMove = false;
  bool isAddForce = false;
  bool enaVib = true;
  float timeCountRelax = 0, timeRelax = 0.5f;
  eng::audio::ClipPtr cutClip;

  float depth() const { return depth_; }     // the cut's depth, 0 to 100
  float driver() const { return driver_; }   // the depth driver
  bool cutSounding() const { return cutting_.get() != nullptr; }

  void update() override;
  void onDisable() override;
  void Ready() { isGameComplete = false; }

 private:
  void KnifeCut();
  void Release();
  void track(eng::TweenHandle h) { tweenBases_.push_back(h); }
  void stopTweens();
  void setCutSound(bool on);
  void knifeDown();
  void knifeRested();
  void knifeUp();
  void advanced();
  void drop(int index);

  float depth_ = 0, driver_ = 0;
  double lastBuzz_ = -1;
  bool paused_ = false;
  std::vector<eng::TweenHandle> tweenBases_;
  eng::Ref<eng::AudioSource> cutting_;
};

}  // namespace calmora
