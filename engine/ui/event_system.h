#pragma once
// Turns this frame's touches and mouse into UI pointer events, at the pointer phase (before
// update(), so handlers' effects are visible to update() in the same frame). Each pointer (a
// finger id, or -1 - button for the mouse) is over the topmost raycast-target graphic under
// it. Also raises the pointer-on-collider hooks for scene objects under the primary pointer.
#include "engine/loop/context.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/scene_pointer.h"

#include <array>
#include <vector>

namespace eng::ui {

class UiSystem;

class EventSystem final : public ContextSystem {
 public:
  explicit EventSystem(Context& ctx);
  ~EventSystem() override;

  // The current context's event system (created on first use); none without a context.
  static EventSystem* current();

  // True while the pointer lies over a raycast-target graphic of an active canvas whose canvas
  // groups all block raycasts. Scene objects never count.
  bool isPointerOverUI(int pointerId = -1) const;
  // What the pointer is over this frame, or none.
  GameObject* hovered(int pointerId) const;

  // Pixels a pointer must move before a drag starts (10 at 160 dpi, more on denser screens).
  float dragThreshold() const;
  float baseDragThreshold = 10;

  // Scene pointer hooks (colliders under the primary pointer).
  ScenePointer& scenePointer() { return scene_; }

  // Runs the frame's dispatch (the pointer phase does this).
  void process();

 private:
  static constexpr int kMaxDepth = 32;
  struct PointerState {
    int id = 0;
    bool inUse = false;
    bool seen = false;       // reported this frame
    bool pressed = false;
    bool overUi = false;
    PointerEventData data;
    Ref<GameObject> press, rawPress, drag;
    std::array<Ref<GameObject>, kMaxDepth> hover{};
    int hoverCount = 0;
  };

  PointerState& state(int id);
  PointerState* findState(int id);
  const PointerState* findState(int id) const;
  GameObject* raycast(PointerState& p);
  void updateHover(PointerState& p, GameObject* target);
  void press(PointerState& p, GameObject* target);
  void move(PointerState& p);
  void release(PointerState& p, GameObject* target, bool allowClick);
  void clearHover(PointerState& p);
  void syncData(PointerState& p);

  Context& ctx_;
  UiSystem& ui_;
  std::vector<PointerState> pointers_;
  ScenePointer scene_;
  Context::HandlerId handler_ = 0;
};

// The nearest object from `start` upwards with an enabled handler for `bit`.
GameObject* findHandler(GameObject* start, unsigned bit);
// Calls `fn` on every enabled handler of `bit` on the object.
template <typename F>
void executeOn(GameObject* target, unsigned bit, F&& fn);

}  // namespace eng::ui
