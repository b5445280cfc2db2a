/*
 * Sets up a one-shot particle system whose output is a single burst at time zero, as the rate over
 * time is zero.
 */
#include "game/toys/common/dust_puff.h"

#include "engine/render/components/particle_system.h"
#include "engine/render/material_presets.h"
#include "engine/scene/game_object.h"

namespace calmora {

eng::ParticleSystem& addDustPuff(eng::GameObject& object, int count, float speed) {
  auto& fx = object.addComponent<eng::ParticleSystem>();
  fx.duration = 0.2f;
  fx.looping = false;
  fx.playOnAwake = false;
  fx.rateOverTime = 0;
  fx.bursts.push_back({0, count});
  // For the default 18 motes the cap is 54, room for three overlapping puffs when it is replayed
  // before the old motes have faded.
  fx.maxParticles = count * 3;
  fx.startLifetime = {0.5f, 1.0f};
  // At the default speed of 1.8, motes leave at 0.6 to 1.8.
  fx.startSpeed = {speed / 3, speed};
  fx.startSize = {0.12f, 0.3f};
  fx.startColor = eng::ColorRange({0.85f, 0.78f, 0.68f, 0.9f}, {0.7f, 0.64f, 0.58f, 0.8f});
  fx.gravityModifier = 0.15f;
  fx.drag = 2.5f;
  fx.shape.type = eng::ParticleShapeType::Sphere;
  fx.simulationSpace = eng::SimulationSpace::World;
  fx.sharedMaterial = eng::materials::particlesAlpha();
  fx.colorOverLifetimeEnabled = true;
  fx.colorOverLifetime = eng::Gradient::twoColor(eng::Color::white(), eng::Color{1, 1, 1, 0});
  return fx;
}

}  // namespace calmora
