/*
 * Connects Ref to the world and the clone context without ref.h having to include either; an id is
 * looked up in whichever world is current at the time of the call.
 */
#include "engine/scene/ref.h"

#include "engine/scene/clone_context.h"
#include "engine/scene/world.h"

namespace eng::detail {

GameObject* resolveObject(SlotId id) {
  World* w = World::current();
  return w ? w->objectAt(id) : nullptr;
}

Component* resolveComponent(SlotId id) {
  World* w = World::current();
  return w ? w->componentAt(id) : nullptr;
}

SlotId remapObject(SlotId id) {
  // With no current context, as in an ordinary copy, the id stays unchanged.
  CloneContext* c = CloneContext::current();
  return c ? c->remapObject(id) : id;
}

SlotId remapComponent(SlotId id) {
  CloneContext* c = CloneContext::current();
  return c ? c->remapComponent(id) : id;
}

SlotId slotOf(const GameObject* o) { return o->slot(); }
// A transform is addressed by its object's slot.
SlotId slotOf(const Transform* t) { return t->gameObject().slot(); }
SlotId slotOf(const Component* c) { return c->slot(); }
Transform* transformOf(GameObject* o) { return &o->transform(); }

}  // namespace eng::detail
