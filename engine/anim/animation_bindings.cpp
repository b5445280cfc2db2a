/*
 * Keeps a process-wide table that maps type and member names to plain function pointers, and event
 * names to callable operations. Clips look a binding up by name, keep the pointer and call its
 * setter on a component they have matched by class name. Animation events go through
 * invokeOperation(), which offers the event to each component of an object. The table fills itself
 * with the render components the first time anything touches it, and later registrations add to it
 * or replace entries.
 */
#include "engine/anim/animation_bindings.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng::anim {
namespace {

struct Registry {
  // Deques keep entries in place, so clips may hold pointers to them.
  std::deque<FloatBinding> floats;
  std::deque<ColorBinding> colors;
  // Names may repeat here: one event name can serve several component types, each with its own
  // entry.
  std::vector<std::pair<std::string, Operation>> operations;
};

// The cast is unchecked. A setter must only get a component whose registered class name equals the
// binding's type, which AnimationClip::apply ensures by looking the component up by that name.
template <typename T>
T& as(Component& c) {
  return static_cast<T&>(c);
}

// Pushes straight into r. Calling registerFloat() from here would re-enter registry() during its
// own initialisation, and lock a mutex the caller may already hold.
void registerBuiltins(Registry& r) {
  auto f = [&](const char* type, const char* member, FloatSetter set) { r.floats.push_back({type, member, set}); };
  auto c = [&](const char* type, const char* member, ColorGetter get, ColorSetter set) {
    r.colors.push_back({type, member, get, set});
  };
  f("Light", "intensity", [](Component& x, float v) { as<Light>(x).intensity = v; });
  f("Light", "range", [](Component& x, float v) { as<Light>(x).range = v; });
  // Colours need a getter as well, because a curve drives one channel and the other three must be
  // read back unchanged.
  c("Light", "color", [](Component& x) { return as<Light>(x).color; }, [](Component& x, Color v) { as<Light>(x).color = v; });
  f("Camera", "fieldOfView", [](Component& x, float v) { as<Camera>(x).fieldOfView = v; });
  f("Camera", "orthographicSize", [](Component& x, float v) { as<Camera>(x).orthographicSize = v; });
  c("Camera", "backgroundColor", [](Component& x) { return as<Camera>(x).backgroundColor; },
    [](Component& x, Color v) { as<Camera>(x).backgroundColor = v; });
  c("SpriteRenderer", "color", [](Component& x) { return as<SpriteRenderer>(x).color; },
    [](Component& x, Color v) { as<SpriteRenderer>(x).color = v; });
  c("TextMesh", "color", [](Component& x) { return as<TextMesh>(x).color; },
    [](Component& x, Color v) { as<TextMesh>(x).color = v; });
  f("TextMesh", "characterSize", [](Component& x, float v) { as<TextMesh>(x).characterSize = v; });
  // Mesh colour goes through the renderer's property block: this renderer only, no material copy.
  c("MeshRenderer", "color",
    [](Component& x) {
      // The block is read first because the setter writes there. With curves on r and g, the g
      // step must see the r just written; reading the material instead would lose it. Without a
      // block colour or a material the start value is white.
      auto& m = as<MeshRenderer>(x);
      Vec4 v;
      if (m.hasPropertyBlock() && m.propertyBlock().getVector("_Color", v)) return Color::fromVec4(v);
      return m.sharedMaterial() ? m.sharedMaterial()->color : Color::white();
    },
    [](Component& x, Color v) { as<MeshRenderer>(x).propertyBlock().setColor("_Color", v); });
  f("LineRenderer", "widthMultiplier", [](Component& x, float v) { as<LineRenderer>(x).widthMultiplier = v; });
  c("LineRenderer", "color", [](Component& x) { return as<LineRenderer>(x).color; },
    [](Component& x, Color v) { as<LineRenderer>(x).color = v; });
  c("TrailRenderer", "color", [](Component& x) { return as<TrailRenderer>(x).color; },
    [](Component& x, Color v) { as<TrailRenderer>(x).color = v; });
  f("ParticleSystem", "rateOverTime", [](Component& x, float v) { as<ParticleSystem>(x).rateOverTime = v; });
  f("ParticleSystem", "simulationSpeed", [](Component& x, float v) { as<ParticleSystem>(x).simulationSpeed = v; });
}

Registry& registry() {
  // Built on the first call, so registrations made during static initialisation elsewhere also
  // find a complete table.
  static Registry r = [] {
    Registry x;
    registerBuiltins(x);
    return x;
  }();
  return r;
}

std::mutex& registryMutex() {
  static std::mutex m;
  return m;
}

}  // namespace

void registerFloat(std::string_view type, std::string_view member, FloatSetter set) {
  std::lock_guard lock(registryMutex());
  auto& r = registry();
  for (auto& b : r.floats)
    if (b.type == type && b.member == member) {
      // Overwrites the entry in place, so clips that already hold a pointer to it use the new
      // setter from their next sample.
      b.set = set;
      return;
    }
  r.floats.push_back({std::string(type), std::string(member), set});
}

void registerColor(std::string_view type, std::string_view member, ColorGetter get, ColorSetter set) {
  std::lock_guard lock(registryMutex());
  auto& r = registry();
  for (auto& b : r.colors)
    if (b.type == type && b.member == member) {
      // Getter and setter are replaced together, again in place, so a cached binding keeps a
      // matching pair.
      b.get = get;
      b.set = set;
      return;
    }
  r.colors.push_back({std::string(type), std::string(member), get, set});
}

// The pointer stays valid as entries are added, since none are removed. Null means the name is not
// registered.
const FloatBinding* findFloat(std::string_view type, std::string_view member) {
  for (const auto& b : registry().floats)
    if (b.type == type && b.member == member) return &b;
  return nullptr;
}

const ColorBinding* findColor(std::string_view type, std::string_view member) {
  for (const auto& b : registry().colors)
    if (b.type == type && b.member == member) return &b;
  return nullptr;
}

// Appends without looking for an equal name, unlike the member bindings: registering the same
// method twice makes it run twice per event.
void registerOperationFn(std::string_view name, Operation op) {
  std::lock_guard lock(registryMutex());
  registry().operations.emplace_back(std::string(name), std::move(op));
}

bool hasOperation(std::string_view name) {
  for (const auto& [n, op] : registry().operations)
    if (n == name) return true;
  return false;
}

// Counts successful calls, not components. If "jump" is registered for types A and B and the
// object has one of each, four calls are made, two hit, and the result is 2.
int invokeOperation(GameObject& object, const AnimationEvent& event) {
  int received = 0;
  const auto& ops = registry().operations;
  // By index: an operation may add components to the object.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    for (const auto& entry : ops) {  // not a structured binding: clang 14 cannot capture one
      if (entry.first != event.function) continue;
      // Reset for each call, so an operation that throws before returning is not counted.
      bool hit = false;
      World::safeCall(c, "animation event", [&] { hit = entry.second(*c, event); });
      if (hit) ++received;
    }
  }
  return received;
}

}  // namespace eng::anim
