#include "game/toys/common/item_swap.h"

#include "engine/scene/world.h"

namespace calmora {

void ItemSwap::clear() {
  if (eng::GameObject* old = current_.get()) {
    // Hidden now, so it neither shows nor takes a touch in the frame it still lives.
    old->setActive(false);
    old->world().destroy(*old);
  }
  current_.reset();
  index_ = -1;
}

eng::GameObject* ItemSwap::swapTo(int index) {
  if (index < 0 || index >= static_cast<int>(templates.size())) return nullptr;
  eng::GameObject* source = templates[static_cast<size_t>(index)].get();
  if (!source) return nullptr;
  clear();
  eng::InstantiateParams where;
  where.parent = source->transform().parent();
  eng::GameObject& copy = source->world().instantiate(*source, where);
  copy.setName(copyName);
  copy.setActive(true);
  current_ = eng::Ref<eng::GameObject>(&copy);
  index_ = index;
  return &copy;
}

}  // namespace calmora
