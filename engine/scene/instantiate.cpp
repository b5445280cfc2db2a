// World::instantiate: a two-phase deep copy. Phase one allocates every object and component slot
// of the copy and records source -> copy; phase two copy-constructs the components with Ref
// remapping switched on. Lifecycle callbacks run only once the whole copy exists.
#include "engine/core/log.h"
#include "engine/scene/clone_context.h"
#include "engine/scene/world.h"

namespace eng {

namespace {
struct ClonePair {
  const GameObject* source;
  GameObject* copy;
  std::vector<SlotId> componentSlots;
};
}  // namespace

GameObject& World::instantiate(const GameObject& source, const InstantiateParams& params) {
  GameObject* root = nullptr;
  {
    CloneContext ctx;
    std::vector<ClonePair> pairs;
    // Phase one: objects in pre-order, so creation order follows the hierarchy.
    struct Item {
      const GameObject* src;
      GameObject* destParent;
    };
    std::vector<Item> stack{{&source, nullptr}};
    while (!stack.empty()) {
      Item it = stack.back();
      stack.pop_back();
      GameObject& d = createObject(it.src->name());
      d.activeInHierarchy_ = false;
      d.tag_ = it.src->tag_;
      d.layer_ = it.src->layer_;
      d.activeSelf_ = it.src->activeSelf_;
      d.transform_.localPosition_ = it.src->transform_.localPosition_;
      d.transform_.localRotation_ = it.src->transform_.localRotation_;
      d.transform_.localScale_ = it.src->transform_.localScale_;
      if (it.destParent) {
        d.transform_.parent_ = &it.destParent->transform_;
        it.destParent->transform_.children_.push_back(&d.transform_);
      } else {
        root = &d;
      }
      ctx.mapObject(it.src->slot_, d.slot_);
      ClonePair pair{it.src, &d, {}};
      for (const auto& c : it.src->components_) {
        SlotId s = allocComponentSlot();
        ctx.mapComponent(c->slot_, s);
        pair.componentSlots.push_back(s);
      }
      pairs.push_back(std::move(pair));
      const auto& ch = it.src->transform_.children_;
      for (auto r = ch.rbegin(); r != ch.rend(); ++r) stack.push_back({&(*r)->gameObject(), &d});
    }
    // Phase two: copy components with references remapped into the copy.
    ctx.setRemapping(true);
    for (auto& pair : pairs) {
      for (size_t i = 0; i < pair.source->components_.size(); ++i) {
        Component* c = nullptr;
        try {
          c = pair.source->components_[i]->cloneComponent();
        } catch (const std::exception& e) {
          log::error("Copying {} of '{}' failed: {}", pair.source->components_[i]->componentType().name,
                     pair.source->name(), e.what());
        }
        if (!c) {
          freeComponentSlots_.push_back(pair.componentSlots[i].index);
          continue;
        }
        c->slot_ = pair.componentSlots[i];
        attachComponent(*pair.copy, c);
      }
    }
    ctx.setRemapping(false);
  }

  Transform& t = root->transform_;
  if (params.parent) {
    if (params.worldPositionStays) {
      Vec3 wp = t.localPosition_;
      Quat wr = t.localRotation_;
      t.parent_ = params.parent;
      params.parent->children_.push_back(&t);
      t.markDirty();
      t.setPositionAndRotation(wp, wr);
    } else {
      t.parent_ = params.parent;
      params.parent->children_.push_back(&t);
    }
  }
  t.markDirty();
  if (params.hasPose) t.setPositionAndRotation(params.position, params.rotation);
  refreshActive(*root);
  return *root;
}

}  // namespace eng
