/*
 * Renders clips on first request and hands the same ones out afterwards; the music loop has its
 * own static and stays outside the cache.
 */
#include "game/audio/sound_library.h"

#include "engine/audio/synth/recipe_registry.h"
#include "game/audio/recipes/recipes.h"

#include <map>
#include <mutex>
#include <string>

namespace calmora::SoundLibrary {
namespace {
std::mutex gMutex;
std::map<std::pair<std::string, unsigned>, eng::audio::ClipPtr> gCache;
}  // namespace

eng::audio::ClipPtr get(std::string_view name, unsigned seed) {
  // Held while rendering too, so two threads can't make one clip twice; a recipe must not call
  // get, as the mutex isn't recursive.
  std::lock_guard lock(gMutex);
  auto key = std::make_pair(std::string(name), seed);
  if (auto it = gCache.find(key); it != gCache.end()) return it->second;
  calmora::recipes::registerLibrary();
  auto clip = eng::audio::synth::makeRecipe(name, seed);
  gCache[key] = clip;
  return clip;
}

eng::audio::ClipPtr menuMusic() {
  static eng::audio::ClipPtr music = calmora::recipes::menuMusic(32.0f);
  return music;
}

}  // namespace calmora::SoundLibrary
