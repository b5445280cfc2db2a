/*
 * Keeps one ZRKCore registered per world and settles conflicts between candidates. Instance()
 * returns the registered object or creates a decoy, while onCreate decides whether a newcomer
 * removes itself, replaces a decoy or simply registers, before the base class starts the login.
 */
#include "game/sdk/zrk_core.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace calmora {
namespace {

struct CoreSlot {
  eng::Ref<ZRKCore> ref;
  uint64_t serial = 0;
};

CoreSlot& coreSlot() {
  static CoreSlot s;
  return s;
}

ZRKCore* registered() {
  auto& s = coreSlot();
  eng::World* w = eng::World::current();
  if (!w || s.serial != w->serial()) return nullptr;
  return s.ref.get();
}

}  // namespace

ZRKCore* ZRKCore::Instance() {
  if (ZRKCore* c = registered()) return c;
  eng::World* w = eng::World::current();
  if (!w) return nullptr;
  eng::log::error("ZRK is NOT set up!!! Please drag ZRKObject to the scene and fill in appId");
  ZRKCore& decoy = w->createObject("ZRK Decoy").addComponent<ZRKCore>();
  decoy.isDecoy = true;
  return &decoy;
}

void ZRKCore::onCreate() {
  if (ZRKCore* other = registered(); other && other != this) {
    if (!other->isDecoy) {
      // Marked before the destroy call, so hooks that still run on this duplicate leave the
      // registered object alone.
      inert_ = true;
      world().destroy(gameObject());
      return;
    }
    world().destroy(other->gameObject());
  }
  auto& s = coreSlot();
  s.ref = eng::Ref<ZRKCore>(this);
  s.serial = world().serial();
  if (isDecoy) return;
  SetRequestContentType(RequestContentType::Json);
  ZRKBehaviour::onCreate();
}

void ZRKCore::onDestroy() {
  if (inert_) return;
  auto& s = coreSlot();
  // A replaced decoy finds its successor in the slot and must not clear it.
  if (s.ref.get() == this) s.ref.reset();
  ZRKBehaviour::onDestroy();
}

}  // namespace calmora
