/*
 * Filters toy ids by looking up a registered scene template for each one.
 */
#include "game/app/catalogue/playable_toys.h"

#include "engine/scene/templates.h"

#include <algorithm>

namespace calmora {

bool toyHasScene(std::string_view id) {
  std::string path = "Scene/";
  path += id;
  return eng::Templates::exists(path);
}

std::vector<std::string> playableToys(std::vector<std::string> ids) {
  std::vector<std::string> built;
  // Copied rather than moved, because ids must still be intact for the fallback below.
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(built), [](const std::string& id) { return toyHasScene(id); });
  return built.empty() ? ids : built;
}

}  // namespace calmora
