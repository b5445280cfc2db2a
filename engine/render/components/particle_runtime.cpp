/*
 * Holds raw pointers to the registered particle systems, sorted by creation order, and simulates
 * each of them in the pre-render phase. Systems add themselves when enabled and remove themselves
 * when disabled, and the destructor takes the phase handler out of the context.
 */
#include "engine/render/components/particle_runtime.h"

#include <algorithm>

#include "engine/render/components/particle_system.h"

namespace eng {

ParticleRuntime::ParticleRuntime(Context& ctx) : ctx_(ctx) {
  systems_.reserve(64);
  // Before the render system's visibility pass (order 100), so bounds are current.
  handler_ = ctx.addPhaseHandler(Phase::PreRender, [this] { step(); }, phase_order::kNormal);
}

ParticleRuntime::~ParticleRuntime() { ctx_.removePhaseHandler(handler_); }

ParticleRuntime* ParticleRuntime::current() {
  Context* c = Context::current();
  return c ? &c->system<ParticleRuntime>() : nullptr;
}

void ParticleRuntime::add(ParticleSystem* p) {
  auto at = std::upper_bound(systems_.begin(), systems_.end(), p, [](ParticleSystem* a, ParticleSystem* b) {
    return a->creationOrder() < b->creationOrder();
  });
  systems_.insert(at, p);
}

void ParticleRuntime::remove(ParticleSystem* p) {
  auto it = std::find(systems_.begin(), systems_.end(), p);
  if (it != systems_.end()) systems_.erase(it);
}

void ParticleRuntime::step() {
  const TimeState& t = ctx_.time();
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* p = systems_[i];
    // Each system scales the frame time itself: a 0.02 s frame at simulationSpeed 2 advances it by
    // 0.04 s.
    p->simulate((p->useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * p->simulationSpeed);
  }
}

}  // namespace eng
