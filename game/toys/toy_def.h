#pragma once
// What the game knows of one toy: its catalogue id, family, builder, figures and whether it
// has a design picker. Each toy's folder defines one (<toy>_def.cpp) and the registry
// (game/toys/toys.cpp) lists it on one line. The display name and the icon are the catalogue's
// (game/app/catalogue/toy_names.cpp, game/app/icons/icons_<family>.cpp), found by the id.
#include <string>
#include <utility>
#include <vector>

namespace calmora {

namespace icons {
struct IconEntry;
}

struct ToyBuild;

struct ToyDef {
  ToyDef(const char* id_, const char* family_, void (*build_)(ToyBuild&) = nullptr,
         std::vector<std::string> figures_ = {}, bool picker_ = false, void (*sounds_)() = nullptr)
      : id(id_), family(family_), build(build_), figures(std::move(figures_)), picker(picker_), sounds(sounds_) {}

  const char* id = "";      // catalogue id, upper case: the template "Scene/" + id
  const char* family = "";  // fidget, food, destruction, chance, calm, throwing
  // Builds the whole scene once per world; none while the toy is only in the catalogue.
  void (*build)(ToyBuild& toy) = nullptr;
  // The figures the report shows (state.toy), named at 0 by the scaffold.
  std::vector<std::string> figures;
  bool picker = false;  // the scaffold builds a design picker
  // Registers the clips the toy synthesizes itself (registerToyClip); none when it only plays
  // the shared library's.
  void (*sounds)() = nullptr;

  std::string displayName() const;
  const icons::IconEntry* icon() const;  // none when the catalogue has no icon for the id
  // The play script every built toy has: scripts/toys/<id in lower case>.txt.
  std::string scriptName() const;
};

}  // namespace calmora
