#pragma once
// The built-in default of each remote document, as JSON text, named like its remote key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora {

struct CatalogueEntry {
  const char* id;
  int tag;          // 0 plain, 1 new, 2 hot
  char quotaKind;   // 'c' counted actions, 't' seconds of play
  char offerKind;   // 'c', 't' or '-' when the toy makes no model offer
  int relaxScore;
};

// Every toy the game ships, in catalogue order.
const std::vector<CatalogueEntry>& builtInCatalogue();

// The remote keys that have a built-in default, in the order the cache is filled.
const std::vector<std::string_view>& defaultDocumentKeys();

// "ConfigAds", "Game_ID", "Fortune_Cookies", "Optimize", "Relax", "ModelOfferData".
std::optional<std::string> defaultDocument(std::string_view remoteKey);

}  // namespace calmora
