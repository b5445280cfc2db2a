/*
 * Forwards object and world queries to the owner, which must be set for everything here except
 * setEnabled and isActiveAndEnabled.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool value) {
  // Without an owner there is no world to tell, so only the flag changes.
  if (owner_) owner_->world().setComponentEnabled(*this, value);
  else enabled_ = value;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::compareTag(std::string_view tag) const { return owner_->compareTag(tag); }

}  // namespace eng
