#include "game/app/icons/builtin_assets.h"

#include "engine/resources/resources.h"
#include "game/app/icons/icon_catalogue.h"
#include "game/services/default_documents.h"

namespace calmora {

void registerBuiltInAssets() {
  icons::registerIconFolders();
  static bool textsAdded = false;
  if (textsAdded) return;
  textsAdded = true;
  eng::Resources::addTextSource([](std::string_view name) { return defaultDocument(name); });
}

}  // namespace calmora
