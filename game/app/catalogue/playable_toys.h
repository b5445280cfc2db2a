#pragma once
// Which toys the menu may offer: those whose scene is in the app ("Scene/" + id registered by the
// toy registry). Offers (carousel cards, the random button, the random-toy popup) keep to these,
// so they never lead to a toy still being made.
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

bool toyHasScene(std::string_view id);
// The ids of `ids` that have a scene, in order; all of `ids` when none has one yet (a hub
// without a single toy still offers its catalogue).
std::vector<std::string> playableToys(std::vector<std::string> ids);

}  // namespace calmora
