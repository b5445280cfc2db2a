#include "game/toys/destruction/rock_throw/pond_ripples.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"

namespace calmora {

void PondRipples::spawn(eng::Vec3 at, float size) {
  if (rings.empty()) return;
  state_.resize(rings.size());
  // The second ring starts a little later, so they spread as a pair.
  for (float delay : {0.0f, -0.25f}) {
    const size_t i = next_;
    next_ = (next_ + 1) % rings.size();
    eng::MeshRenderer* r = rings[i].get();
    if (!r) continue;
    r->transform().setPosition({at.x, r->transform().position().y, at.z});
    state_[i] = {delay, size};
  }
}

void PondRipples::update() {
  const float dt = eng::Time::deltaTime();
  for (size_t i = 0; i < state_.size() && i < rings.size(); ++i) {
    Ring& s = state_[i];
    eng::MeshRenderer* r = rings[i].get();
    if (!r || s.age >= seconds) continue;
    s.age += dt;
    const float t = s.age < 0 ? 0 : s.age;
    const float k = s.size * (0.3f + growth * t);
    r->transform().setLocalScale({k, 1, k});
    const float fade = s.age < 0 || s.age >= seconds ? 0 : 0.7f * (1 - t / seconds);
    r->propertyBlock().setColor("_Color", {1, 1, 1, fade});
  }
}

}  // namespace calmora
