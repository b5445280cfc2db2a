/*
 * Holds a scene object's state and finds components on it, below it and above it. Each lookup
 * scans components_ with dynamic_cast, and the hierarchy searches repeat that scan along the
 * transform's child or parent links. Activation and attachment go through the owning World, which
 * as a friend also writes private fields directly.
 */
#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
#include "engine/scene/slot_id.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Component;
class World;

class GameObject {
 public:
  // The transform and the components point back at this object, so it must keep its address for
  // life.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // Defined out of line because Component is only declared here, and destroying components_ needs
  // the full type.
  ~GameObject();

  // Creates an active object in the current world.
  static GameObject& create(std::string name = "GameObject", Transform* parent = nullptr);

  World& world() const { return *world_; }
  SlotId slot() const { return slot_; }
  uint64_t creationOrder() const { return order_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Clamps to 0..31, so -1 becomes 0 and 40 becomes 31.
  void setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool value);
  // Marked for destruction at the end of this frame (still usable until then).
  bool isDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <typename T, typename... Args>
  T& addComponent(Args&&... args) {
    // The constructor runs before attach, so owner_ is still null inside it and T's constructor
    // must not call gameObject(), transform() or world().
    auto* c = new T(std::forward<Args>(args)...);
    attach(c);
    return *c;
  }
  template <typename T> T* getComponent() const;
  // Appends to out without clearing it first.
  template <typename T> void getComponents(std::vector<T*>& out) const;
  template <typename T> std::vector<T*> getComponents() const {
    std::vector<T*> out;
    getComponents(out);
    return out;
  }
  template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Called by Transform when the parent changes, to update active-in-hierarchy.
  void onParentChanged();

 private:
  friend class World;
  GameObject(World& world, std::string name);
  void attach(Component* c);

  World* world_;
  SlotId slot_;
  uint64_t order_ = 0;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool isTemplateRoot_ = false;
  // Declared before components_, so it is destroyed after them and a component's destructor can
  // still reach it.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T> T* GameObject::getComponent() const {
  // The cast also accepts classes derived from T, so the first match in list order wins even if a
  // later component is exactly T.
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T> void GameObject::getComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <typename T> T* GameObject::getComponentInChildren(bool includeInactive) const {
  // An inactive object ends the search for its whole subtree, not just for itself.
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  // Depth first: a match deep under the first child is found before one directly on the second.
  for (Transform* ch : transform_.children())
    if (T* t = ch->gameObject().getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  // Own components come first, then each child's whole subtree in sibling order.
  getComponents(out);
  for (Transform* ch : transform_.children()) {
    auto sub = ch->gameObject().getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <typename T> T* GameObject::getComponentInParent() const {
  // Starts at this object itself and ignores active flags on the way up to the root.
  for (const GameObject* o = this; o; o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace eng

#include "engine/scene/component.h"
