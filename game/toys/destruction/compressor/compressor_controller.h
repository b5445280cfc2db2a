#pragma once
// The hydraulic press: while the press button is held the plate comes down at `timeDrop` a
// second (each physics step), stops on an item that is giving way (`isStop`: the camera shakes,
// the phone buzzes at most every 0.1 s) and, released, goes back up at 0.5. The picker chooses
// the item; nothing is chosen or served while the plate is in its low zone.
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/item_swap.h"

namespace eng {
class CameraShake;
class Rigidbody;
class Transform;
}  // namespace eng

namespace calmora {

class ItemCompressor;
class PauseCompressor;
class ToyPlay;

class CompressorController : public eng::Component {
  ENG_COMPONENT(CompressorController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<PauseCompressor> pauseCompressor;
  eng::Ref<eng::Transform> posStart, posEnd;
  eng::Ref<eng::Rigidbody> epTran;  // the plate
  float timeDrop = 1.2f;
  float timeDropSave = 1.2f;
  ItemSwap itemCompressors;         // the item templates, by item index
  bool isStart = false;
  bool isStop = false;
  eng::audio::ClipPtr holdClip, downClip, pressUpClip;
  eng::Ref<eng::CameraShake> shake;
  int idItem = 0;

  void start() override;
  void physicsUpdate() override;
  void update() override;
  void onDisable() override;

  // The picker's action.
  void OnEarned(int id);
  bool CanChoose(int id) const;
  void InitGame();
  void OnStart(const ToyFinger&);
  void OnEnd(const ToyFinger&);
  void OnReset(const ToyFinger&) { InitGame(); }
  // The plate's underside, in world height.
  float plateBottom() const;
  ItemCompressor* item() const;

 private:
  eng::Ref<eng::AudioSource> hum_;
  double lastBuzz_ = -1;
};

}  // namespace calmora
