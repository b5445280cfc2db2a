/*
 * Looks up a toy's name and icon by its id on each call, and derives its script's file name from
 * the same id.
 */
#include "game/toys/toy_def.h"

#include "game/app/catalogue/toy_names.h"
#include "game/app/icons/icon_catalogue.h"

#include <cctype>

namespace calmora {

std::string ToyDef::displayName() const { return toyDisplayName(id); }

const icons::IconEntry* ToyDef::icon() const { return icons::findIcon(icons::toyIcons(), id); }

std::string ToyDef::scriptName() const {
  std::string out = id;
  // The cast to unsigned char matters, since std::tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out + ".txt";
}

}  // namespace calmora
