/*
 * Keeps one process-wide list of named recipes behind a mutex and renders clips from it on
 * request. Registration writes an entry, lookups copy data out under the lock, and rendering runs
 * a copied maker after the lock is released. No pointer into the list outlives its locked section,
 * so later growth cannot leave a caller with a stale one.
 */
#include "engine/audio/synth/recipe_registry.h"

#include "engine/core/log.h"

#include <mutex>

namespace eng::audio::synth {
namespace {

struct Entry {
  RecipeInfo info;
  RecipeMaker make;
};

struct Registry {
  std::mutex mutex;
  std::vector<Entry> entries;

  // The caller must hold the mutex; the pointer is good only until the vector next grows.
  Entry* find(std::string_view name) {
    for (Entry& e : entries) {
      if (e.info.name == name) return &e;
    }
    return nullptr;
  }
};

Registry& registry() {
  // Built on first use, so registration from static initialisers works in whatever order they run.
  static Registry r;
  return r;
}

}  // namespace

std::string_view roleName(SoundRole role) {
  switch (role) {
    case SoundRole::Effect: return "effect";
    case SoundRole::Interface: return "interface";
    case SoundRole::Music: return "music";
    case SoundRole::Ambience: return "ambience";
  }
  return "effect";
}

void registerRecipe(RecipeInfo info, RecipeMaker make) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // Overwriting in place keeps the recipe's original position in the list.
  if (Entry* e = r.find(info.name)) {
    *e = {std::move(info), std::move(make)};
    return;
  }
  r.entries.push_back({std::move(info), std::move(make)});
}

std::vector<RecipeInfo> registeredRecipes() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::vector<RecipeInfo> out;
  out.reserve(r.entries.size());
  for (const Entry& e : r.entries) out.push_back(e.info);
  return out;
}

std::optional<RecipeInfo> findRecipe(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  if (const Entry* e = r.find(name)) return e->info;
  return std::nullopt;
}

ClipPtr makeRecipe(std::string_view name, std::uint32_t seed) {
  RecipeMaker make;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The copy stays callable even if this entry is replaced during rendering.
    if (const Entry* e = r.find(name)) make = e->make;
  }
  // Rendered outside the lock: music takes a while and may itself look up other recipes.
  if (!make) {
    log::error("audio recipe '{}' does not exist", name);
    return nullptr;
  }
  return make(seed);
}

}  // namespace eng::audio::synth
