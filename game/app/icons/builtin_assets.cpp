#include "game/app/icons/builtin_assets.h"

#include "engine/resources/resources.h"
#include "game/app/icons/icon_catalogue.h"
#include "game/services/default_documents.h"

namespace calmora {

void registerBuiltInAssets() {
  icons::registerIconFolders();
  // Named texts replace themselves on a second call, and a reset of the registry drops them,
  // so calling this again after a reset registers them afresh.
  for (std::string_view key : defaultDocumentKeys())
    if (auto text = defaultDocument(key)) eng::Resources::addText(std::string(key), std::move(*text));
}

}  // namespace calmora
