/*
 * Passes creation, activation, attachment and parent changes on to the World, which does the work.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/world.h"

#include <stdexcept>

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, Transform* parent) {
  World* w = World::current();
  // The return type is a reference, so a missing world has to be reported by throwing.
  if (!w) throw MissingObject("no world to create an object in");
  return w->createObject(std::move(name), parent);
}

void GameObject::setActive(bool value) { world_->setActive(*this, value); }

void GameObject::attach(Component* c) { world_->attachComponent(*this, c); }

void GameObject::onParentChanged() { world_->refreshActive(*this); }

}  // namespace eng
