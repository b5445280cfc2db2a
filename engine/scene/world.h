#pragma once
// The single scene world: slot maps of objects and components, lifecycle passes, deferred
// destroy, instantiate and queries. Objects are kept in creation order for deterministic queries.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Told about lifecycle changes that other systems (routines, timers, physics) must follow.
class WorldObserver {
 public:
  virtual ~WorldObserver() = default;
  virtual void componentDeactivated(Component&) {}  // its object left the active hierarchy
  virtual void componentDestroyed(Component&) {}
};

struct InstantiateParams {
  Transform* parent = nullptr;
  bool worldPositionStays = false;  // false: keep the template's local placement under parent
  bool hasPose = false;
  Vec3 position;
  Quat rotation;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to; set while a world exists.
  static World* current();
  // Unique per world ever made, so caches keyed by world survive address reuse.
  uint64_t serial() const { return serial_; }

  GameObject& createObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Deep copy of a hierarchy. References inside the copy are remapped to the copies.
  GameObject& instantiate(const GameObject& source, const InstantiateParams& params = {});
  GameObject& instantiate(const GameObject& source, Transform* parent) {
    InstantiateParams p;
    p.parent = parent;
    return instantiate(source, p);
  }
  GameObject& instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent = nullptr) {
    InstantiateParams p;
    p.parent = parent;
    p.hasPose = true;
    p.position = position;
    p.rotation = rotation;
    return instantiate(source, p);
  }

  // Removal happens at the end of the frame; with a delay, after that much game time.
  void destroy(GameObject& object, float delaySeconds = 0);
  void destroy(Component& component, float delaySeconds = 0);

  // Queries: active objects only unless asked; creation order.
  template <typename T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
  template <typename T> T* findObjectOfType(bool includeInactive = false) const;
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> rootObjects() const;
  size_t objectCount() const { return liveObjects_; }

  // An inactive holder for templates, so their components stay inert until copied.
  Transform& templateContainer();

  // Frame passes, driven by the frame loop.
  void runStartPass();
  void runUpdatePass();
  void runPhysicsUpdatePass();
  void runPostUpdatePass();
  void processDestroys(float gameDt);
  void broadcastAppPause(bool paused);
  void broadcastAppQuit();
  bool hasPendingDestroys() const { return !destroyQueue_.empty() || !delayed_.empty(); }
  // True while the world is being torn down (systems should stop sending callbacks).
  bool tearingDown() const { return tearingDown_; }

  void addObserver(WorldObserver* o) { observers_.push_back(o); }
  void removeObserver(WorldObserver* o);

  // Runs fn, logging any exception instead of letting it escape a callback boundary.
  template <typename F> static void safeCall(const Component* c, const char* hook, F&& fn);
  static void logException(const Component* c, const char* hook, const char* what);

  // Slot resolution (used by Ref).
  GameObject* objectAt(SlotId id) const;
  Component* componentAt(SlotId id) const;

  // Lifecycle plumbing used by GameObject and Component.
  void attachComponent(GameObject& o, Component* c);
  void setActive(GameObject& o, bool value);
  void setComponentEnabled(Component& c, bool value);
  void refreshActive(GameObject& o);

 private:
  struct ObjectSlot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  struct ComponentSlot {
    Component* component = nullptr;
    uint32_t generation = 1;
  };
  struct Delayed {
    SlotId object;
    SlotId component;
    float remaining;
  };

  SlotId allocObjectSlot(std::unique_ptr<GameObject> o);
  SlotId allocComponentSlot();
  void activateSubtree(GameObject& o);
  void deactivateSubtree(GameObject& o);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void markDestroying(GameObject& o);
  void teardownObject(GameObject& o);
  void teardownComponent(Component& c, bool detach);
  void freeObject(GameObject& o);
  void runHookList(int list, void (Component::*hook)(), const char* name);
  void compactLists();

  std::vector<ObjectSlot> objectSlots_;
  std::vector<uint32_t> freeObjectSlots_;
  std::vector<ComponentSlot> componentSlots_;
  std::vector<uint32_t> freeComponentSlots_;
  std::vector<SlotId> objectsInOrder_;
  std::vector<SlotId> componentsInOrder_;
  std::vector<SlotId> hookLists_[3];
  std::vector<SlotId> pendingStart_;
  std::vector<SlotId> destroyQueue_;
  std::vector<Transform*> walk_;  // children snapshots of the (de)activation walks, as a stack
  std::vector<SlotId> destroyComponentQueue_;
  std::vector<Delayed> delayed_;
  std::vector<WorldObserver*> observers_;
  uint64_t nextOrder_ = 1;
  size_t liveObjects_ = 0;
  size_t deadEntries_ = 0;
  GameObject* templates_ = nullptr;
  World* previous_ = nullptr;
  uint64_t serial_;
  bool tearingDown_ = false;
};

template <typename F> void World::safeCall(const Component* c, const char* hook, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    logException(c, hook, e.what());
  } catch (...) {
    logException(c, hook, "unknown exception");
  }
}

template <typename T> std::vector<T*> World::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (SlotId id : componentsInOrder_) {
    Component* c = componentAt(id);
    if (!c || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <typename T> T* World::findObjectOfType(bool includeInactive) const {
  for (SlotId id : componentsInOrder_) {
    Component* c = componentAt(id);
    if (!c || (!includeInactive && !c->gameObject().activeInHierarchy())) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

}  // namespace eng
