/*
 * Keeps named asset generators, and the results they gave, behind one lock. The add functions fill
 * a slot through put, and the load functions have build run its generator on first use and then
 * reuse the value. Lookups that find no direct entry fall back: sprites to their folder, textures
 * to a sprite's texture, text to the sources, clips to synthesized recipes. Names still not found
 * go to warnMissing.
 */
#include "engine/resources/resources.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/audio/synth/recipe_registry.h"
#include "engine/core/log.h"

namespace eng {
namespace {

// The separate built flag lets a null or empty result count as finished, so a generator that
// yields nothing is not run on every load.
template <typename Gen, typename Value>
struct Lazy {
  Gen generate;
  bool built = false;
  Value value{};
};

// The transparent std::less<> comparers allow lookups by string_view without building a string.
// Map nodes do not move on insertion, so a slot being built stays valid while its generator
// registers other assets.
struct Registry {
  // Generators may load other assets while they run.
  std::recursive_mutex mutex;
  std::map<std::string, Lazy<Resources::FolderGenerator, Resources::SpriteList>, std::less<>> folders;
  std::map<std::string, Lazy<Resources::SpriteGenerator, std::shared_ptr<Sprite>>, std::less<>> sprites;
  std::map<std::string, Lazy<Resources::TextureGenerator, std::shared_ptr<Texture2D>>, std::less<>> textures;
  std::map<std::string, std::string, std::less<>> texts;
  std::vector<Resources::TextSource> textSources;
  std::map<std::string, Lazy<Resources::ClipGenerator, audio::ClipPtr>, std::less<>> clips;
  // Keyed by name and seed, so one recipe with two seeds gives two cached clips.
  std::map<std::pair<std::string, std::uint32_t>, audio::ClipPtr> recipeClips;
  std::set<std::string, std::less<>> warned;
};

Registry& registry() {
  // Constructed on the first call, so registrations made during static initialisation work
  // whatever the order of the source files.
  static Registry r;
  return r;
}

void warnMissing(Registry& r, std::string_view kind, std::string_view name) {
  // The kind is part of the key, so a name missing both as a sprite and as a texture warns once
  // for each.
  std::string key = std::string(kind) + ':' + std::string(name);
  if (r.warned.insert(key).second) log::warn("Resources: no {} named \"{}\"", kind, name);
}

// Runs the generator once; an exception counts as an empty result, logged once.
template <typename L>
auto& build(L& lazy, std::string_view kind, std::string_view name) {
  if (!lazy.built) {
    // Set before the generator runs: one that asks for its own name gets the still empty value
    // instead of recursing without end. A failed build is not retried either, until the name is
    // registered again.
    lazy.built = true;
    try {
      lazy.value = lazy.generate();
    } catch (const std::exception& e) {
      log::error("Resources: building {} \"{}\" failed: {}", kind, name, e.what());
      lazy.value = {};
    }
  }
  return lazy.value;
}

template <typename M, typename G>
void put(M& map, std::string name, G generator) {
  auto& slot = map[std::move(name)];
  slot.generate = std::move(generator);
  slot.built = false;
  slot.value = {};
}

}  // namespace

std::string Resources::stem(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  std::size_t dot = path.rfind('.');
  // A leading dot does not start an extension: ".cfg" stays whole, while "a/b.tar.gz" becomes
  // "b.tar".
  if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
  return std::string(path);
}

void Resources::addSpriteFolder(std::string folder, FolderGenerator generator) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  put(r.folders, std::move(folder), std::move(generator));
}

void Resources::addSprite(std::string path, SpriteGenerator generator) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  put(r.sprites, std::move(path), std::move(generator));
}

void Resources::addTexture(std::string path, TextureGenerator generator) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  put(r.textures, std::move(path), std::move(generator));
}

void Resources::addText(std::string name, std::string text) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.texts[std::move(name)] = std::move(text);
}

void Resources::addTextSource(TextSource source) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // Empty functions are dropped here because loadText calls each source unchecked, and calling an
  // empty std::function throws.
  if (source) r.textSources.push_back(std::move(source));
}

void Resources::addClip(std::string name, ClipGenerator generator) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  put(r.clips, std::move(name), std::move(generator));
}

Resources::SpriteList Resources::loadAllSprites(std::string_view folder) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.folders.find(folder);
  if (it == r.folders.end()) {
    warnMissing(r, "sprite folder", folder);
    return {};
  }
  // Must be read before build sets the flag. The clean-up may run only once on the kept list,
  // since a second pass would shorten "a.b.png" from "a.b" to "a".
  bool first = !it->second.built;
  SpriteList& list = build(it->second, "sprite folder", folder);
  if (first) {
    // Names are file stems; a generator that left a sprite null or unnamed loses that entry.
    std::erase_if(list, [&](const std::shared_ptr<Sprite>& s) {
      if (s && !s->name.empty()) return false;
      log::warn("Resources: folder \"{}\" produced a sprite without a name; skipped", folder);
      return true;
    });
    for (auto& s : list) s->name = stem(s->name);
  }
  return list;
}

std::shared_ptr<Sprite> Resources::loadSprite(std::string_view path) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.sprites.find(path); it != r.sprites.end()) {
    // A registered path is final: if its generator gave null, the folder is not searched.
    auto s = build(it->second, "sprite", path);
    if (!s) warnMissing(r, "sprite", path);
    return s;
  }
  std::size_t slash = path.rfind('/');
  // Splits at the last slash, so "UI/Icons/star.png" looks for "star" in folder "UI/Icons". The
  // first sprite with that name wins. loadAllSprites locks the mutex again, which needs it to be
  // recursive.
  if (slash != std::string_view::npos && r.folders.count(path.substr(0, slash))) {
    std::string name = stem(path.substr(slash + 1));
    for (auto& s : loadAllSprites(path.substr(0, slash)))
      if (s->name == name) return s;
  }
  warnMissing(r, "sprite", path);
  return nullptr;
}

std::shared_ptr<Texture2D> Resources::loadTexture(std::string_view path) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.textures.find(path); it != r.textures.end()) {
    auto t = build(it->second, "texture", path);
    if (!t) warnMissing(r, "texture", path);
    return t;
  }
  std::size_t slash = path.rfind('/');
  // Decided before calling loadSprite, which logs its own warning; a path that is neither kind is
  // then reported once, as a texture.
  bool spriteLike = r.sprites.count(path) || (slash != std::string_view::npos && r.folders.count(path.substr(0, slash)));
  if (spriteLike) {
    if (auto s = loadSprite(path)) return s->texture();
    return nullptr;
  }
  warnMissing(r, "texture", path);
  return nullptr;
}

std::optional<std::string> Resources::loadText(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  if (auto it = r.texts.find(name); it != r.texts.end()) return it->second;
  for (const auto& source : r.textSources) {
    // The first source with an answer wins, even if its text is empty. Answers are not cached, so
    // a source is asked on each load, with the lock held.
    if (auto text = source(name)) return text;
  }
  warnMissing(r, "text", name);
  return std::nullopt;
}

audio::ClipPtr Resources::loadClip(std::string_view name, std::uint32_t seed) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  // A registered clip ignores the seed.
  if (auto it = r.clips.find(name); it != r.clips.end()) {
    auto c = build(it->second, "audio clip", name);
    if (!c) warnMissing(r, "audio clip", name);
    return c;
  }
  if (audio::synth::findRecipe(name)) {
    auto key = std::make_pair(std::string(name), seed);
    auto& slot = r.recipeClips[key];
    // Unlike build, a null result here is not remembered, and the next call tries again.
    if (!slot) slot = audio::synth::makeRecipe(name, seed);
    return slot;
  }
  warnMissing(r, "audio clip", name);
  return nullptr;
}

// Sprites and textures already handed out live on through their shared pointers. Clearing warned
// lets the same names be reported again.
void Resources::reset() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  r.folders.clear();
  r.sprites.clear();
  r.textures.clear();
  r.texts.clear();
  r.textSources.clear();
  r.clips.clear();
  r.recipeClips.clear();
  r.warned.clear();
}

}  // namespace eng
