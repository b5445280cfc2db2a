/*
 * Starts the game by putting one object, Hub, into the engine's world and logging it.
 */
#include "desktop/boot.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/world.h"

namespace calmora {

void bootGame(eng::Engine& engine) {
  engine.world().createObject("Hub");
  eng::log::info("Calmora started");
}

}  // namespace calmora
