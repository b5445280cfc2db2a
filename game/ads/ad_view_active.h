#pragma once
// Shows or hides an ad view's object, when the scene still has it.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace calmora {

inline void setActive(const eng::Ref<eng::GameObject>& obj, bool active) {
  if (auto* o = obj.get()) o->setActive(active);
}

}  // namespace calmora
