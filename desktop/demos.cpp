#include "desktop/demos.h"

#include "engine/runtime/demo_registry.h"

namespace calmora {

// Each module's gallery is added here, one line each.
void registerDemos() {}

}  // namespace calmora
