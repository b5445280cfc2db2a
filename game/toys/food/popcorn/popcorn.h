#pragma once
// The popcorn's buttons: each add press drops a handful of ten kernels, one a frame, from
// above the pot; from the fourth handful the cook button shows, after the thirty-first the add
// button goes until the pot is emptied.
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/toys/common/body_pool_2d.h"

#include <vector>

namespace calmora {

class ToyPlay;

class Popcorn : public eng::Component {
  ENG_COMPONENT(Popcorn)
 public:
  static constexpr int kPerHandful = 10;
  static constexpr int kCookFrom = 3;   // the cook button shows above this many handfuls
  static constexpr int kMostHandfuls = 30;

  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> corn;  // kernel looks (inactive templates)
  int index = 0;
  float spawnPosX = 0;
  int corns = 0;
  int timeSp = 0;
  eng::Ref<eng::GameObject> buttonCook, buttonAdd, buttonRs;
  eng::Ref<eng::Transform> bed;  // the kernels in the pot, rising as they land
  float bedFloor = 0.1f, bedRise = 0.02f, bedMost = 0.9f;

  void start() override;
  void update() override;
  void AddCorn();
  // Makes the kernel pools; called by the builder once the looks are set.
  void fillPools(int perLook);
  bool inPlay(const eng::GameObject& kernel) const;
  // A kernel reached the pot: it goes back into its pool at the end of the frame.
  void Landed(eng::GameObject& kernel);
  int kernelsFalling() const;
  // Empties the pot's kernel bed (the corn was cooked, or the pot reset).
  void EmptyBed();

 private:
  void dropKernel();
  std::vector<BodyPool2D> pools_;  // one per look
  std::vector<eng::Ref<eng::GameObject>> landed_;
  int inPot_ = 0;
};

}  // namespace calmora
