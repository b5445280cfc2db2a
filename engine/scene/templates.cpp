/*
 * Keeps builders by path for the whole process and caches the root each one built for the current
 * world. load returns the cached root if it is still alive, and otherwise builds one under the
 * world's inactive template container, so attaching components there runs no onCreate. The cache
 * belongs to one world serial and is dropped when load sees another.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <map>

namespace eng {
namespace {

struct Registry {
  std::map<std::string, Templates::Builder, std::less<>> builders;
  uint64_t worldSerial = 0;
  std::map<std::string, Ref<GameObject>, std::less<>> built;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void Templates::add(std::string path, Builder builder) {
  auto& r = registry();
  // The next line moves from path, so the erase has to come first.
  r.built.erase(path);
  r.builders[std::move(path)] = std::move(builder);
}

bool Templates::exists(std::string_view path) { return registry().builders.count(path) > 0; }

std::vector<std::string> Templates::paths() {
  std::vector<std::string> out;
  for (auto& [p, b] : registry().builders) out.push_back(p);
  return out;
}

GameObject* Templates::load(std::string_view path) {
  auto& r = registry();
  World* w = World::current();
  if (!w) return nullptr;
  // Serials are compared, not pointers, since a new world may reuse an old one's address.
  if (r.worldSerial != w->serial()) {
    r.built.clear();
    r.worldSerial = w->serial();
  }
  if (auto it = r.built.find(path); it != r.built.end()) {
    if (GameObject* g = it->second.get()) return g;
  }
  auto b = r.builders.find(path);
  if (b == r.builders.end()) {
    log::warn("Template not found: {}", path);
    return nullptr;
  }
  // "Scene/POPIT" names the root "POPIT"; a path with no slash is used whole.
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  GameObject& root = w->createObject(name, &w->templateContainer());
  try {
    b->second(root);
  } catch (const std::exception& e) {
    log::error("Building template {} failed: {}", path, e.what());
    w->destroy(root);
    return nullptr;
  }
  r.built[std::string(path)] = Ref<GameObject>(root);
  return &root;
}

void Templates::unload(std::string_view path) {
  auto& r = registry();
  World* w = World::current();
  // Refs cached for another world must not be resolved against this one's slots.
  if (!w || r.worldSerial != w->serial()) return;
  auto it = r.built.find(path);
  if (it == r.built.end()) return;
  if (GameObject* g = it->second.get()) w->destroy(*g);
  r.built.erase(it);
}

}  // namespace eng
