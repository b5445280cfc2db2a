#pragma once
// The toy registry: one ToyDef per catalogue toy, each registered as the template
// "Scene/" + id so the launcher can open it.
#include "game/toys/toy_def.h"

#include <span>
#include <string_view>

namespace calmora {

// Every toy of the catalogue, built or not, in registry order.
std::span<const ToyDef> toyDefs();
// The def of that id, or none.
const ToyDef* findToyDef(std::string_view id);

// Adds every built toy to the templates; safe to call again.
void registerToys();
// Registers every toy's own clips with the clip registry; safe to call again.
void registerToySounds();

}  // namespace calmora
