#pragma once
// A blade that cuts whatever sliceable object passes through its trigger: the blade's sweep
// between the object's entry and exit gives the cut plane, the object is cut in two and goes,
// and the pieces carry on under their own bodies. Sits on the object with the blade's trigger.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <array>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class SmoothieKnife : public eng::Component {
  ENG_COMPONENT(SmoothieKnife)
 public:
  eng::Ref<eng::Transform> _tip, _base;
  eng::Vec3 _triggerEnterTipPosition, _triggerEnterBasePosition, _triggerExitTipPosition;
  float _forceAppliedToCut = 3;  // kept for scene data: the pieces stay where they are cut

  int cuts() const { return cuts_; }

  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerExit(eng::Collider& other) override;

 private:
  // Objects inside the blade now, each with where the blade was when it came in. A few at once
  // is all a knife meets; a full table drops the newest rather than growing.
  struct Entry {
    eng::Ref<eng::GameObject> object;
    eng::Vec3 tip, base;
  };
  static eng::GameObject* cutTarget(eng::Collider& other);
  void cut(eng::GameObject& object, const Entry& entry);

  std::array<Entry, 8> inside_{};
  int cuts_ = 0;
};

}  // namespace calmora
