#pragma once
// The boba tea: a serving fills the cup while the pour plays; then the tea keeps level as the
// phone tilts, the toppings roll the way it leans, and the straw drinks it. Cup styles and
// toppings come from two slide-out pickers ("CupTea" and "Topping"); at most 20 toppings at once,
// one every 0.5 s; a pick into a full cup shows the fading notice instead.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class MeshRenderer;
class Rigidbody2D;
}  // namespace eng

namespace calmora {

class DesignPicker;
class ToyPlay;
class WaterBobatea;

// One cup style's tea: its body and its lighter surface.
struct BGBobaTea {
  std::shared_ptr<eng::Material> waterSurface, inWater;
};

class BobaTeaController : public eng::Component {
  ENG_COMPONENT(BobaTeaController)
 public:
  static constexpr float kSpawnLock = 0.5f;
  static constexpr float kNoticeSeconds = 1.5f;

  ToyPlay* play = nullptr;
  eng::Ref<DesignPicker> cupPicker, toppingPicker;  // their badges are iconCupTeaRewards / iconToppingRewards
  std::vector<eng::Ref<eng::Rigidbody2D>> topPingRigids;
  std::vector<eng::Ref<eng::GameObject>> toppingPfs;
  eng::Ref<eng::Transform> waterRotate;  // its first child is the liquid body
  eng::Ref<WaterBobatea> water;
  eng::Ref<eng::GameObject> btnReset;
  eng::Ref<eng::GameObject> fullNotice;  // the glass-full notice, shown and faded
  bool isRotateWater = false;
  bool isToppingSpawn = false;
  std::vector<BGBobaTea> bGBobaTeas;
  float waterStart = -1;   // the liquid body's local Y when a serving starts
  float waterSizeY = 2.4f;
  float forceRb = 50;
  float rotationSpeed = 1;
  eng::Ref<eng::MeshRenderer> waterSurface, inWater;
  eng::Ref<eng::Transform> posSpawnTopping;
  eng::audio::ClipPtr clipInitWater, clipToppingInit, clipComplete;
  int countTopping = 0;
  int toppingMax = 20;

  void start() override;
  void update() override;
  void postUpdate() override;
  void physicsUpdate() override;

  void InitGame();
  void OnEarnedCup(int id);
  void OnEarnedTopping(int id);
  // Asked by the topping picker before a pick counts.
  bool CanAddTopping(int id);
  void SetTopping(int count);
  void CompleteTea();
  // The straw's tip swallows a topping: it leaves the cup and the list.
  void Swallow(eng::Rigidbody2D& topping);

  bool filling() const { return fillLeft_ > 0; }
  bool noticeShowing() const { return noticeLeft_ > 0; }
  // The list the time-based model offer draws from this frame, for a coin `flip` of 0 or 1:
  // true for the cups, false for the toppings.
  bool offerCups(int flip) const;

 private:
  void showNotice();
  float fillLeft_ = 0, fillLength_ = 0, fillFrom_ = 0;
  float spawnLeft_ = 0;
  float noticeLeft_ = 0;
  bool completed_ = false;
};

}  // namespace calmora
