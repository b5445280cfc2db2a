#pragma once
// The stone stack: 50 stones made with the scene wait parked out of sight; one at a time (49 at
// most) grows in at the spawn point and drops, the next once the newest has fallen a unit
// below it. A finger takes a stone and drags it by its velocity; the shake button jitters the
// loose ones; the skin picker changes every stone's texture at once.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class Texture2D;
class Transform;
}  // namespace eng

namespace calmora {

class Stone;
class ToyPlay;
struct ToyFinger;

class MeditationStone : public eng::Component {
  ENG_COMPONENT(MeditationStone)
 public:
  static constexpr float kGrowSeconds = 0.25f;

  ToyPlay* play = nullptr;
  eng::Ref<Stone> stone;  // held
  float forceDrag = 2;
  int numStone = 50;
  int rockMass = 0;
  std::vector<eng::Ref<Stone>> stones;
  eng::Ref<eng::Transform> pos;
  float electricShake = 2;
  eng::Ref<eng::GameObject> tutorial;
  eng::Vec3 offsetTouch;
  int oldRandomStone = -1;
  bool dragInit = false;
  std::vector<std::shared_ptr<eng::Texture2D>> texture2Ds;
  std::shared_ptr<eng::Material> material;
  eng::audio::ClipPtr knock;  // a stone set down on stone
  float firstStoneAt = 1.2f;  // seconds after start (the hint shows first)

  void start() override;
  void update() override;
  void EntraPietra();
  void PrendiPietra(Stone& pietra);
  void OnBeginDrag(const ToyFinger& tocco);
  void OnKeep(const ToyFinger& tocco);
  void LasciaPietra();
  void Shake();
  void PressShake(const ToyFinger&);
  void OnEarned(int id);
  int inPlay() const { return rockMass; }
  // The shape the next stone takes: uniform over the four, never the last one's.
  int drawShape();

 private:
  bool fingerOnPlane(const ToyFinger& f, eng::Vec3& out) const;
  float clock_ = 0;
  float hintShrink_ = -1;   // seconds into the hint's shrink, while it runs
  float hintGrow_ = -1;
  std::vector<float> growing_;  // per stone, seconds into its growth (< 0: grown)
};

}  // namespace calmora
