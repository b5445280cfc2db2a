#pragma once
// The lemonade: toppings picked in the strip drop into the glass shown and roll about it as the
// phone tilts (the glass's InputAcceleration, one slot per topping it holds). A topping goes in
// once per glass; a full glass takes nothing more. The glass button swaps to the next of four
// glasses, empty again. Glasses and toppings are made once with the scene and brought in or put
// away out of sight, so playing creates and rebuilds nothing.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace calmora {

class DesignPicker;
class InputAcceleration;
class ToyPlay;
struct ToyFinger;

class NUOCCHANH : public eng::Component {
  ENG_COMPONENT(NUOCCHANH)
 public:
  static constexpr int kStraw = 4;  // the topping that replaces the glass's own straw
  static constexpr eng::Vec3 kParked{60, 60, 0};  // out of sight, where unused pieces wait

  ToyPlay* play = nullptr;
  eng::Ref<DesignPicker> picker;  // the topping buttons, badges and videos
  std::vector<int> countToppings;
  std::vector<eng::Ref<eng::GameObject>> cup;      // the glasses
  std::vector<eng::Ref<eng::GameObject>> topping;  // one of each, out of sight until added
  std::vector<int> holds;         // per glass, how many toppings fit
  int index = 0;
  eng::Ref<eng::GameObject> cupSp;
  eng::audio::ClipPtr plop, swap;

  void start() override;
  void update() override;
  void ChangeGlass();
  void PressGlass(const ToyFinger&);
  void TopPing(int id);
  void OnEarned(int id);
  bool canAdd(int id) const;
  InputAcceleration* rolling() const;

 private:
  void showGlass();
  void park(size_t topping);
  std::vector<eng::Vec3> homes_;  // where each glass stands when shown
};

}  // namespace calmora
