#pragma once
// One served dish on its plate. It slides in from the side (busy while it moves); a tap sends
// its food to the eater's mouth, then the meal starts. When another dish is chosen the plate
// slides away and waits out of sight to be served again (plates are made once).
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace calmora {

class MukbangController;
class ToyPlay;
struct ToyFinger;

class FoodMukbang : public eng::Component {
  ENG_COMPONENT(FoodMukbang)
 public:
  ToyPlay* play = nullptr;
  eng::Ref<MukbangController> controller;
  int idFood = 0;
  eng::Vec3 posStartPlate, posEndPlate, posDestroyPlate;  // world places: enter, serve, leave
  eng::Ref<eng::Transform> posMoveEat;                    // the mouth
  eng::Ref<eng::Transform> food;                          // what sits on the plate; none once eaten
  eng::Ref<eng::Transform> foodHome;                      // the plate's own food, eaten or not
  eng::Vec3 foodPos, foodScale{1, 1, 1};                  // where it sits on the plate
  bool isEat = false;                                     // busy: moving, or its food is taken
  float timeEat = 3;
  eng::audio::ClipPtr clipEat;

  // Full again, placed at the start and sliding to the serving place.
  void Arrive();
  void Tap(const ToyFinger&);
  void SendAway();
};

}  // namespace calmora
