/*
 * Clips are made on first request and kept in a map by name and seed, under a mutex.
 */
#include "game/audio/sound_library.h"

#include "engine/audio/synth/recipes.h"

#include <map>
#include <mutex>
#include <string>

namespace calmora::SoundLibrary {
namespace {
std::mutex gMutex;
std::map<std::pair<std::string, unsigned>, eng::audio::ClipPtr> gCache;
}  // namespace

eng::audio::ClipPtr get(std::string_view name, unsigned seed) {
  std::lock_guard lock(gMutex);
  auto key = std::make_pair(std::string(name), seed);
  if (auto it = gCache.find(key); it != gCache.end()) return it->second;
  auto clip = eng::audio::recipes::make(name, seed);
  // The result is stored even when it is empty, so an unknown name is not made again.
  gCache[key] = clip;
  return clip;
}

eng::audio::ClipPtr menuMusic() {
  // A local static is initialized once even with several threads, so gMutex is not needed.
  static eng::audio::ClipPtr music = eng::audio::recipes::menuMusic(32.0f);
  return music;
}

}  // namespace calmora::SoundLibrary
