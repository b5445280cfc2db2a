#pragma once
// Pointer-on-collider hooks for scene objects: Component::onPointerEnter/Exit/Down/Up for the
// object whose 2D or 3D collider is topmost under the primary pointer, seen from the main
// camera. Up goes to the object that took the down, wherever the release happens. A touch stops
// hovering when it lifts (exit after up); a mouse hovers wherever it goes. The UI does not block
// these hooks.
#include "engine/core/math/ray.h"
#include "engine/scene/ref.h"

#include <functional>

namespace eng {
class GameObject;
}

namespace eng::ui {

class ScenePointer {
 public:
  // Finds the object under a ray (screen pixel given too); none when nothing is hit. The event
  // system starts with the physics picker.
  using Picker = std::function<GameObject*(const Ray& ray, Vec2 screen)>;
  void setPicker(Picker p) { picker_ = std::move(p); }
  bool hasPicker() const { return static_cast<bool>(picker_); }

  GameObject* hovered() const { return hover_.get(); }
  GameObject* pressed() const { return press_.get(); }

  // One frame of the primary pointer.
  void process();

 private:
  void send(GameObject* o, void (*hook)(Component&));

  Picker picker_;
  Ref<GameObject> hover_;
  Ref<GameObject> press_;
  bool touchHeld_ = false;
};

}  // namespace eng::ui
