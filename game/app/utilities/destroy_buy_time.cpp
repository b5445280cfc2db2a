/*
 * Schedules the object's destruction at start, reading timeDestroy just then.
 */
#include "game/app/utilities/destroy_buy_time.h"

#include "engine/scene/world.h"

namespace calmora {

void DestroyBuyTime::start() { world().destroy(gameObject(), timeDestroy); }

}  // namespace calmora
