#pragma once
// The eating show: the eater asks for a dish in her bubble, the menu (the design picker on a
// slide-out panel) serves one on a plate, a tap on the plate feeds her. Eating lasts the dish's
// whole seconds with the chewing loop playing; the wanted dish, once eaten, gives way to a new
// wish. The refill button serves the last dish again.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace eng {
class Animator;
class AudioSource;
class TextMesh;
}  // namespace eng

namespace calmora {

class DesignPicker;
class FoodMukbang;
class ToyPlay;
struct ToyFinger;

class MukbangController : public eng::Component {
  ENG_COMPONENT(MukbangController)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<DesignPicker> picker;
  eng::Ref<eng::Animator> girlAnim;
  std::vector<eng::Ref<eng::GameObject>> foods;  // inactive dish templates; their names are the orders
  eng::Ref<eng::GameObject> itemSp;              // the plate now served
  bool isEat = false;
  int idFood = 0;  // wanted
  int idEat = 0;   // last served
  eng::Ref<eng::TextMesh> txtOrder;  // its parent is the bubble
  eng::Ref<eng::GameObject> btnRefill;
  eng::Ref<eng::AudioSource> audioSource;  // the chewing loop while it plays
  float timeSoundRelax = 0.5f;
  float countSoundPlay = 0;
  bool isInitFood = false;
  eng::audio::ClipPtr clipServe;  // a plate set down

  void start() override;
  void update() override;

  void OnEarned(int id);
  void OnRefill();
  void PressRefill(const ToyFinger&);
  void OnOpenMouth();
  void OnEat(float timeEat, int id, eng::audio::ClipPtr clip);

 private:
  static constexpr int kCopies = 2;  // per dish: one served while the last one leaves
  std::vector<eng::Ref<eng::GameObject>> plates_;  // kCopies per dish, made at start
  std::vector<int> nextCopy_;
  void makePlates();
  void chooseOrder();
  void showBubble(bool shown);
  void endMeal(int id);
};

}  // namespace calmora
