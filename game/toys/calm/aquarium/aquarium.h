#pragma once
// The fish tank: fish cross it from side to side, each at its own pace; a tap on the glass
// sends the fish within 3 of the finger darting away to a side, and they swim back; a finger
// held on the food box sprinkles food that follows it sideways, and fish within 2 of it turn
// to it and stop to eat. Play time counts toward the continue popup every frame, paused or not.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;
struct ToyFinger;

class Aquarium : public eng::Component {
  ENG_COMPONENT(Aquarium)
 public:
  static constexpr float kFleeReach = 3, kEatReach = 2, kMinFleeDistance = 0.3f;

  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::Transform>> pesci;
  std::vector<eng::Ref<eng::Transform>> code;  // each fish's tail, wagging at its pace
  std::vector<float> velocitaPesci;            // seconds a crossing takes
  float velocitaOnde = 1.3f;
  eng::Ref<eng::Transform> acquarioOndoso;     // the water surface
  eng::Ref<eng::Transform> limiteDx, limiteSx;
  std::vector<bool> isFleeing;
  eng::Ref<eng::Transform> ciboTrans;          // the food emitter
  eng::Ref<eng::Transform> ciboScatola;        // the food box
  std::vector<eng::Ref<eng::Transform>> flakes;  // the food, a pool
  std::vector<eng::Ref<eng::Transform>> piante;  // plants, swaying
  std::vector<eng::Ref<eng::Transform>> bolle;   // bubbles, rising and coming round again
  float bubbleTop = 2, bubbleBottom = -2;
  bool isFeeding = false;
  eng::audio::ClipPtr suonoTap, suonoCibo;
  float timerShake = 0, timeLax = 0.3f;

  void start() override;
  void update() override;
  void TapGlass(const ToyFinger& f);
  void PressFood(const ToyFinger& f);
  void HoldFood(const ToyFinger& f);
  void ReleaseFood(const ToyFinger& f);

  void Scappa(size_t fish, float pos);
  void Mangia(size_t fish, float pos);
  bool eating(size_t fish) const { return fish < state_.size() && state_[fish].paused; }
  float flightSeconds(size_t fish) const { return fish < state_.size() && isFleeing[fish] ? state_[fish].duration : 0; }

 private:
  struct Fish {
    float from = 0, to = 0;
    float duration = 1, t = 0;
    int direction = 1;
    bool paused = false;  // eating: holds still until the crossing's time is up
  };
  void CambiaScala(size_t fish, int direction);
  void Cammina(size_t fish, int direction);
  void moveFish(size_t fish, float dt);
  void moveFood(float dt);
  std::vector<Fish> state_;
  struct Flake {
    eng::Vec3 at;
    float age = -1;
  };
  std::vector<Flake> flakeState_;
  size_t nextFlake_ = 0;
  float sinceFlake_ = 0;
  eng::Ref<eng::AudioSource> foodVoice_;
  float boxRest_ = 0;
};

}  // namespace calmora
