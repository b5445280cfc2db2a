/*
 * Owns the scene's objects and components in slot maps and drives their callbacks. A slot's
 * generation rises when it is freed, so the order lists, hook lists and queues can hold stale ids
 * and lookups return null for them. Activation runs onCreate and onEnable and queues start;
 * runStartPass calls start, and the update passes visit only started components. destroy marks and
 * queues, and processDestroys does the teardown. Callbacks may change the scene while it is being
 * walked, so state is set before a hook runs and many loops use indices, copies or swapped-out
 * queues.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/clone_context.h"

#include <algorithm>

namespace eng {
namespace {
World* gCurrent = nullptr;
// Starts at 1, so the template registry's initial serial of 0 matches no world.
uint64_t gNextSerial = 1;
}  // namespace

// Worlds nest: the newest is current and hands back to previous_ when it dies. Destroy them in
// reverse order of creation, because previous_ is not updated if the older world goes first.
World::World() : previous_(gCurrent), serial_(gNextSerial++) { gCurrent = this; }

World::~World() {
  tearingDown_ = true;
  // Tear down roots (children go with them), newest first so dependants go before services.
  auto roots = rootObjects();
  // rootObjects leaves the template container out. Added last, it is the first to go in the
  // reverse walk.
  if (templates_) roots.push_back(templates_);
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    GameObject* o = *it;
    if (!objectAt(o->slot())) continue;
    // With the flags set, destroy calls made by teardown callbacks on these objects return at
    // once.
    markDestroying(*o);
    teardownObject(*o);
  }
  if (gCurrent == this) gCurrent = previous_;
}

World* World::current() { return gCurrent; }

// Must not be called from an observer callback: the notifying loops iterate observers_ directly.
// An observer that is not in the list is ignored.
void World::removeObserver(WorldObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void World::logException(const Component* c, const char* hook, const char* what) {
  if (c)
    log::error("Exception in {}.{} on '{}': {}", c->componentType().name, hook, c->gameObject().name(), what);
  else
    log::error("Exception in {}: {}", hook, what);
}

// ---- slots ----------------------------------------------------------------------------------

SlotId World::allocObjectSlot(std::unique_ptr<GameObject> o) {
  uint32_t index;
  if (!freeObjectSlots_.empty()) {
    index = freeObjectSlots_.back();
    freeObjectSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.size());
    objectSlots_.push_back({});
  }
  // Taken after the push_back above, which may reallocate the vector.
  auto& s = objectSlots_[index];
  s.object = std::move(o);
  return {index, s.generation};
}

// Reserves a slot without a component, so componentAt returns null for the id until
// attachComponent stores the pointer. instantiate relies on this to know the ids of all copies
// before making any of them.
SlotId World::allocComponentSlot() {
  uint32_t index;
  if (!freeComponentSlots_.empty()) {
    index = freeComponentSlots_.back();
    freeComponentSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.size());
    componentSlots_.push_back({});
  }
  return {index, componentSlots_[index].generation};
}

GameObject* World::objectAt(SlotId id) const {
  if (id.index >= objectSlots_.size()) return nullptr;
  const auto& s = objectSlots_[id.index];
  // If slot 5 is freed at generation 3 it moves to 4, so an old id {5, 3} gives null even after
  // the slot is reused.
  return s.generation == id.generation ? s.object.get() : nullptr;
}

Component* World::componentAt(SlotId id) const {
  if (id.index >= componentSlots_.size()) return nullptr;
  const auto& s = componentSlots_[id.index];
  return s.generation == id.generation ? s.component : nullptr;
}

// ---- creation -------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* o = owned.get();
  o->slot_ = allocObjectSlot(std::move(owned));
  o->order_ = nextOrder_++;
  objectsInOrder_.push_back(o->slot_);
  ++liveObjects_;
  if (parent) {
    o->transform_.parent_ = parent;
    parent->children_.push_back(&o->transform_);
    o->transform_.markDirty();
  }
  // Set directly, without callbacks, as the new object has no components yet. Under an inactive
  // parent, components added later wait for activateSubtree.
  o->activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
  return *o;
}

// Takes ownership of c. The slot is kept if instantiate reserved one, and allocated otherwise.
void World::attachComponent(GameObject& o, Component* c) {
  c->owner_ = &o;
  if (!c->slot_.valid()) c->slot_ = allocComponentSlot();
  componentSlots_[c->slot_.index].component = c;
  c->order_ = nextOrder_++;
  o.components_.emplace_back(c);
  componentsInOrder_.push_back(c->slot_);
  uint32_t hooks = c->componentType().hooks;
  if (hooks & kHookUpdate) hookLists_[0].push_back(c->slot_);
  if (hooks & kHookPhysicsUpdate) hookLists_[1].push_back(c->slot_);
  if (hooks & kHookPostUpdate) hookLists_[2].push_back(c->slot_);
  // While a hierarchy is being copied the hooks are held back; instantiate runs them through
  // refreshActive once the whole copy exists.
  if (o.activeInHierarchy_ && !CloneContext::active()) {
    c->created_ = true;
    safeCall(c, "onCreate", [&] { c->onCreate(); });
    // Checked again because onCreate may have disabled the component or deactivated its object.
    if (c->enabled_ && o.activeInHierarchy_ && componentAt(c->slot_)) enableComponent(*c);
  }
}

// ---- activation -----------------------------------------------------------------------------

void World::enableComponent(Component& c) {
  // enabledState_ pairs the hooks: onEnable cannot run twice without an onDisable between, even if
  // the hook itself toggles the component.
  if (c.enabledState_) return;
  c.enabledState_ = true;
  // Enabling, disabling and enabling again before the start pass still leaves a single queue
  // entry.
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    pendingStart_.push_back(c.slot_);
  }
  safeCall(&c, "onEnable", [&] { c.onEnable(); });
}

void World::disableComponent(Component& c) {
  if (!c.enabledState_) return;
  c.enabledState_ = false;
  safeCall(&c, "onDisable", [&] { c.onDisable(); });
}

void World::setComponentEnabled(Component& c, bool value) {
  if (c.enabled_ == value) return;
  c.enabled_ = value;
  // The flag alone is stored here; activateSubtree reads it when the object next becomes active.
  if (!c.owner_ || !c.owner_->activeInHierarchy_ || !c.created_ || c.destroying_) return;
  if (value) enableComponent(c);
  else disableComponent(c);
}

void World::setActive(GameObject& o, bool value) {
  if (o.activeSelf_ == value) return;
  o.activeSelf_ = value;
  refreshActive(o);
}

// Compares the state the object should have with the cached one and walks the subtree only on a
// change. Switching on an object under an inactive parent therefore runs nothing, and a template
// root stays inactive whatever its own flag says.
void World::refreshActive(GameObject& o) {
  Transform* p = o.transform_.parent_;
  bool parentActive = p ? p->gameObject().activeInHierarchy_ : !o.isTemplateRoot_;
  bool now = o.activeSelf_ && parentActive && !o.isTemplateRoot_;
  if (now == o.activeInHierarchy_) return;
  if (now) activateSubtree(o);
  else deactivateSubtree(o);
}

void World::activateSubtree(GameObject& o) {
  o.activeInHierarchy_ = true;
  SlotId self = o.slot_;
  // Indexed because hooks may add components and grow the vector. Those are already created and
  // enabled by attachComponent, so enableComponent returns early for them.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->destroying_) continue;
    if (!c->created_) {
      c->created_ = true;
      safeCall(c, "onCreate", [&] { c->onCreate(); });
      // A hook destroyed or deactivated the object, so the rest is abandoned. Nothing has been
      // pushed on walk_ yet, so there is nothing to give back.
      if (!objectAt(self) || !o.activeInHierarchy_) return;
    }
    if (c->enabled_) enableComponent(*c);
    if (!objectAt(self) || !o.activeInHierarchy_) return;
  }
  // The children as they were, since callbacks may move them; kept on one shared stack that
  // nested calls grow past and give back, so a subtree switched on again allocates nothing.
  const size_t from = walk_.size();
  walk_.insert(walk_.end(), o.transform_.children_.begin(), o.transform_.children_.end());
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i) {
    // Read by index each time, since nested calls may reallocate walk_. With three children at
    // 0..2, the first child's own call starts at 3 and shrinks the stack back to 3.
    GameObject& g = walk_[i]->gameObject();
    // Skips children that an earlier hook moved elsewhere, switched off or already activated.
    if (g.transform_.parent_ == &o.transform_ && g.activeSelf_ && !g.activeInHierarchy_) activateSubtree(g);
    if (!o.activeInHierarchy_) break;
  }
  walk_.resize(from);
}

void World::deactivateSubtree(GameObject& o) {
  o.activeInHierarchy_ = false;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    disableComponent(*c);
    // Observers are told about each component here, including those that were not enabled and got
    // no onDisable.
    for (WorldObserver* ob : observers_) ob->componentDeactivated(*c);
  }
  const size_t from = walk_.size();
  walk_.insert(walk_.end(), o.transform_.children_.begin(), o.transform_.children_.end());
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i) {
    GameObject& g = walk_[i]->gameObject();
    if (g.activeInHierarchy_) deactivateSubtree(g);
  }
  walk_.resize(from);
}

// ---- destroy --------------------------------------------------------------------------------

void World::destroy(GameObject& object, float delaySeconds) {
  if (object.destroying_) return;
  if (delaySeconds > 0) {
    delayed_.push_back({object.slot_, {}, delaySeconds});
    return;
  }
  markDestroying(object);
  destroyQueue_.push_back(object.slot_);
}

void World::destroy(Component& component, float delaySeconds) {
  if (component.destroying_) return;
  if (delaySeconds > 0) {
    delayed_.push_back({{}, component.slot_, delaySeconds});
    return;
  }
  component.destroying_ = true;
  destroyComponentQueue_.push_back(component.slot_);
}

// Descendants are marked too, so a later destroy on a child is ignored; the parent's teardown
// covers it.
void World::markDestroying(GameObject& o) {
  o.destroying_ = true;
  for (auto& c : o.components_) c->destroying_ = true;
  for (Transform* ch : o.transform_.children_) markDestroying(ch->gameObject());
}

void World::processDestroys(float gameDt) {
  // Timers run on game time and stand still when gameDt is 0. A delay of 0.5 at 0.2 a call leaves
  // 0.3, then 0.1, then expires on the third call and is torn down in that same call.
  if (!delayed_.empty() && gameDt > 0) {
    for (size_t i = 0; i < delayed_.size();) {
      delayed_[i].remaining -= gameDt;
      if (delayed_[i].remaining <= 0) {
        Delayed d = delayed_[i];
        // i is not advanced, because the next entry has moved into this position.
        delayed_.erase(delayed_.begin() + static_cast<long>(i));
        if (GameObject* o = objectAt(d.object)) destroy(*o);
        else if (Component* c = componentAt(d.component)) destroy(*c);
      } else {
        ++i;
      }
    }
  }
  // Destroy callbacks may queue more; keep going until both queues are empty.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    std::vector<SlotId> comps;
    // Swapped out so that hooks queue into an empty vector, which the outer loop picks up on its
    // next round.
    comps.swap(destroyComponentQueue_);
    for (SlotId id : comps)
      if (Component* c = componentAt(id)) teardownComponent(*c, true);
    std::vector<SlotId> objs;
    objs.swap(destroyQueue_);
    for (SlotId id : objs)
      if (GameObject* o = objectAt(id)) teardownObject(*o);
  }
  // Stale ids are harmless but slow the scans. Pruning shifts entries, so this must not run while
  // runHookList is walking a list.
  if (deadEntries_ > 256) compactLists();
}

void World::teardownObject(GameObject& o) {
  // onDisable for the whole subtree, then onDestroy, then free.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    // Children are pushed in reverse so they pop in order, giving a parent-first list.
    for (auto it = g->transform_.children_.rbegin(); it != g->transform_.children_.rend(); ++it)
      stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      disableComponent(*c);
      for (WorldObserver* ob : observers_) ob->componentDeactivated(*c);
    }
    // Cleared after the object's own onDisable hooks, which still see it as active.
    g->activeInHierarchy_ = false;
  }
  // Separate loops keep the whole subtree allocated while onDestroy runs. Components that were
  // never created, such as those of templates, get no onDestroy.
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (c->created_) {
        Component* cp = c.get();
        safeCall(cp, "onDestroy", [&] { cp->onDestroy(); });
      }
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      for (WorldObserver* ob : observers_) ob->componentDestroyed(*c);
  o.transform_.detachFromParent();
  // Parents first: freeing a parent clears its children's parent links, which must still be alive.
  for (GameObject* g : subtree) freeObject(*g);
}

void World::teardownComponent(Component& c, bool detach) {
  disableComponent(c);
  for (WorldObserver* ob : observers_) ob->componentDeactivated(c);
  if (c.created_) safeCall(&c, "onDestroy", [&] { c.onDestroy(); });
  for (WorldObserver* ob : observers_) ob->componentDestroyed(c);
  auto& slot = componentSlots_[c.slot_.index];
  slot.component = nullptr;
  // Generation 0 means "none", so a wrap from 4294967295 goes to 1.
  if (++slot.generation == 0) slot.generation = 1;
  freeComponentSlots_.push_back(c.slot_.index);
  ++deadEntries_;
  if (detach) {
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Must stay last, as c is gone afterwards.
    if (it != list.end()) list.erase(it);  // deletes c
  }
}

void World::freeObject(GameObject& o) {
  // Slots are emptied before the components are deleted, so componentAt already gives null when
  // their destructors run.
  for (auto& c : o.components_) {
    auto& slot = componentSlots_[c->slot_.index];
    slot.component = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeComponentSlots_.push_back(c->slot_.index);
    ++deadEntries_;
  }
  o.components_.clear();
  for (Transform* ch : o.transform_.children_) ch->parent_ = nullptr;
  o.transform_.children_.clear();
  o.transform_.parent_ = nullptr;
  if (&o == templates_) templates_ = nullptr;
  // Copied out because o is deleted below.
  uint32_t index = o.slot_.index;
  auto& slot = objectSlots_[index];
  if (++slot.generation == 0) slot.generation = 1;
  --liveObjects_;
  ++deadEntries_;
  freeObjectSlots_.push_back(index);
  slot.object.reset();  // deletes o
}

void World::compactLists() {
  auto prune = [&](std::vector<SlotId>& v, bool objects) {
    // remove_if keeps the order of the survivors, which find, rootObjects and the passes rely on
    // for creation order.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](SlotId id) { return objects ? !objectAt(id) : !componentAt(id); }),
            v.end());
  };
  prune(objectsInOrder_, true);
  prune(componentsInOrder_, false);
  for (auto& l : hookLists_) prune(l, false);
  deadEntries_ = 0;
}

// ---- passes ---------------------------------------------------------------------------------

void World::runStartPass() {
  if (pendingStart_.empty()) return;
  std::vector<SlotId> batch;
  // Components enabled by a start hook go into the fresh queue and wait for the next start pass.
  batch.swap(pendingStart_);
  for (SlotId id : batch) {
    Component* c = componentAt(id);
    if (!c) continue;
    // Cleared before the checks, so a component skipped here can be queued again by
    // enableComponent.
    c->pendingStart_ = false;
    if (c->started_ || c->destroying_) continue;
    if (!c->isActiveAndEnabled()) continue;  // queued again when enabled
    // Set before the hook, so start runs at most once per component.
    c->started_ = true;
    safeCall(c, "start", [&] { c->start(); });
  }
}

// list must match the index used in attachComponent. Components that have not started are skipped,
// so a first update comes only after a start pass.
void World::runHookList(int list, void (Component::*hook)(), const char* name) {
  auto& v = hookLists_[list];
  const size_t n = v.size();  // components created during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Component* c = componentAt(v[i]);
    if (!c || !c->started_ || c->destroying_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
    safeCall(c, name, [&] { (c->*hook)(); });
  }
}

void World::runUpdatePass() { runHookList(0, &Component::update, "update"); }
void World::runPhysicsUpdatePass() { runHookList(1, &Component::physicsUpdate, "physicsUpdate"); }
void World::runPostUpdatePass() { runHookList(2, &Component::postUpdate, "postUpdate"); }

void World::broadcastAppPause(bool paused) {
  // Copied because a hook may create components and grow the list. Disabled components on active
  // objects are called too.
  std::vector<SlotId> ids = componentsInOrder_;
  for (SlotId id : ids) {
    Component* c = componentAt(id);
    if (c && (c->componentType().hooks & kHookAppPause) && c->owner_->activeInHierarchy_)
      safeCall(c, "onAppPause", [&] { c->onAppPause(paused); });
  }
}

void World::broadcastAppQuit() {
  std::vector<SlotId> ids = componentsInOrder_;
  for (SlotId id : ids) {
    Component* c = componentAt(id);
    if (c && (c->componentType().hooks & kHookAppQuit) && c->owner_->activeInHierarchy_)
      safeCall(c, "onAppQuit", [&] { c->onAppQuit(); });
  }
}

// ---- queries --------------------------------------------------------------------------------

GameObject* World::find(std::string_view name) const {
  for (SlotId id : objectsInOrder_) {
    GameObject* o = objectAt(id);
    if (o && o->activeInHierarchy_ && o->name_ == name) return o;
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (SlotId id : objectsInOrder_) {
    GameObject* o = objectAt(id);
    if (o && o->activeInHierarchy_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (SlotId id : objectsInOrder_) {
    GameObject* o = objectAt(id);
    if (o && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
  }
  return out;
}

// Includes inactive roots, in creation order, which the destructor reverses.
std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (SlotId id : objectsInOrder_) {
    GameObject* o = objectAt(id);
    if (o && !o->transform_.parent_ && o != templates_) out.push_back(o);
  }
  return out;
}

Transform& World::templateContainer() {
  if (!templates_) {
    GameObject& t = createObject("Templates");
    t.isTemplateRoot_ = true;
    // createObject made this root active; with no components yet, the flag can be cleared without
    // running hooks.
    t.activeInHierarchy_ = false;
    templates_ = &t;
  }
  return templates_->transform_;
}

}  // namespace eng
