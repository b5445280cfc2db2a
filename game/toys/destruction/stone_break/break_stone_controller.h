#pragma once
// The stone-breaking table: serves a random rock with a treasure inside, drawn without repeats
// until every treasure has been shown, and ends a rock when its last stone falls: confetti, the
// win sound, the treasure floating up to the display point and turning, and the next-rock button.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"

#include <vector>

namespace eng {
class CameraShake;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

class BreakStoneController : public eng::Component {
  ENG_COMPONENT(BreakStoneController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<eng::GameObject> btnReset;
  eng::Ref<eng::Transform> posShow;
  std::vector<eng::Ref<eng::ParticleSystem>> paperFxs;
  std::vector<eng::Ref<eng::GameObject>> rockPfs;      // inactive templates
  std::vector<eng::Ref<eng::GameObject>> items;        // inactive treasure templates
  std::vector<eng::Ref<eng::GameObject>> itemChosses;  // not shown yet this cycle
  eng::Ref<eng::GameObject> rockSp, itemSpawn;
  std::vector<eng::audio::ClipPtr> tapStoneClip;
  eng::audio::ClipPtr winClip;
  eng::Ref<eng::CameraShake> shake;
  bool isComplete = false;

  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;
  void InitRock(bool isInit);
  void OnResetTap(const ToyFinger&) { InitRock(false); }
  // Called by the rock: a tap that left stones on it, and the tap that freed the last.
  void Tapped();
  void Complete();
};

}  // namespace calmora
