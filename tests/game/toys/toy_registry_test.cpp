#include "game/app/icons/icon_catalogue.h"
#include "game/services/default_documents.h"
#include "game/toys/toys.h"
#include "tests/support/source_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace calmora {
namespace {

const std::set<std::string> kFamilies = {"fidget", "food", "destruction", "chance", "calm", "throwing"};

// A toy is added by its def alone: the catalogue, names and icons already cover every id, so
// a def that misses one of them is a slip in the def's id.
TEST(ToyRegistry, EveryCatalogueToyHasOneDefWithItsNameIconAndFamily) {
  std::set<std::string> seen;
  for (const ToyDef& d : toyDefs()) {
    EXPECT_TRUE(seen.insert(d.id).second) << d.id << " is listed twice";
    EXPECT_TRUE(kFamilies.count(d.family)) << d.id << ": unknown family " << d.family;
  }
  for (const CatalogueEntry& e : builtInCatalogue()) {
    const ToyDef* def = findToyDef(e.id);
    ASSERT_NE(def, nullptr) << e.id << " has no def";
    // An unknown id would show itself capitalised; a real name differs from the id.
    EXPECT_NE(def->displayName(), std::string(e.id)) << e.id;
    EXPECT_NE(def->icon(), nullptr) << e.id << " has no icon";
  }
  EXPECT_EQ(seen.size(), builtInCatalogue().size()) << "a def whose id is not in the catalogue";
}

TEST(ToyRegistry, EveryBuiltToyHasAPlayScript) {
  const std::filesystem::path scripts = testing::sourcePath("scripts/toys");
  for (const ToyDef& d : toyDefs())
    if (d.build) {
      EXPECT_TRUE(std::filesystem::exists(scripts / d.scriptName())) << d.id << ": no " << d.scriptName();
    }
}

}  // namespace
}  // namespace calmora
