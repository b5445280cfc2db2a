#pragma once
// The dice toy: shaking the phone throws the pair; once both lie still the sum pops up for a
// second and the rolls are counted. The shake detector is off while a throw is judged, so a
// shake then does nothing; the space key ends a shake by hand (and restarts a judgement).
#include "engine/render/components/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/toys/common/item_swap.h"

#include <array>

namespace calmora {

class BuzzGate;
class Dice;
class ShakeTrigger;
class ToyPlay;

class Xucxac : public eng::Component {
  ENG_COMPONENT(Xucxac)
 public:
  static constexpr float kGravityY = -25.81f;
  static constexpr float kShowSeconds = 1.0f;  // real time
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kHandShakeSeconds = 0.3f;

  ItemSwap dicePfs;  // one pair template per model; child 0 and child 1 are the dice
  std::array<eng::Ref<Dice>, 2> diceScripts;
  // Forces of every shaking frame, as the detector reports one per frame.
  float potenzaShake = 40;
  float potenzaShakeY = 75;
  float torquePotenza = 12;
  eng::Ref<ShakeTrigger> shakeTrigger;
  eng::Ref<eng::TextMesh> scrittaLoss;   // "ROLLS: n"
  eng::Ref<eng::TextMesh> scrittaPunti;  // the sum
  int rolls = 0;
  bool isChecking = false;
  ToyPlay* play = nullptr;
  eng::Ref<eng::Transform> tray;
  eng::Ref<BuzzGate> buzzGate;  // shared with the dice's knocks

  void start() override;
  void update() override;
  // The picker's action: model i takes the tray.
  void OnEarned(int i);
  void Agita();
  void FineShake();
  // A finger coming down on the tray or the dice: a shake by hand, ended by the detector's
  // quiet spell.
  void Toss();
  int lastSum() const { return sum_; }

 private:
  enum class Phase { Idle, WaitRest, Showing, Hiding };
  void judge();
  void popTo(float scale, float seconds, bool easeIn);
  void animateSum(float dt);

  Phase phase_ = Phase::Idle;
  float phaseTime_ = 0;
  int sum_ = 0;
  // The sum's scale tween.
  float popFrom_ = 0, popTo_ = 0, popTime_ = 0, popSeconds_ = 0;
  bool popEaseIn_ = false;
  char sumText_[8] = "";
  char rollsText_[24] = "ROLLS: 0";
};

}  // namespace calmora
