/*
 * Sets up particle systems for paper confetti on an object the caller supplies. addConfetti()
 * gives the common look and leaves the emission rate at zero for the caller to fill in;
 * addConfettiCannon() builds on it with its own rate, speed, size and cone.
 */
#include "game/toys/common/confetti.h"

#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/material_presets.h"
#include "engine/scene/game_object.h"

namespace calmora {

eng::ParticleSystem& addConfetti(eng::GameObject& object, int maxParticles) {
  auto& ps = object.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.playOnAwake = false;
  ps.rateOverTime = 0;
  ps.maxParticles = maxParticles;
  ps.startRotation = {0, 360};
  ps.angularVelocity = {-540, 540};
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.texture = eng::particle_textures::confetti();
  ps.sharedMaterial = eng::materials::particlesAlpha();
  ps.colorOverLifetimeEnabled = true;
  // White at both ends, so only the alpha changes over a particle's life.
  ps.colorOverLifetime = eng::Gradient::twoColor(eng::Color::white(), eng::Color{1, 1, 1, 0});
  return ps;
}

eng::ParticleSystem& addConfettiCannon(eng::GameObject& object, int maxParticles) {
  auto& ps = addConfetti(object, maxParticles);
  ps.duration = 0.25f;
  // 260 a second for 0.25 seconds is about 65 pieces, well under the default cap of 160.
  ps.rateOverTime = 260;
  ps.startLifetime = {1.4f, 2.4f};
  ps.startSpeed = {3.0f, 5.5f};
  ps.startSize = {0.09f, 0.17f};
  ps.gravityModifier = 0.4f;
  ps.drag = 1.8f;
  ps.shape.type = eng::ParticleShapeType::Cone;
  ps.shape.angle = 18;
  ps.startColor = eng::ColorRange({1, 0.55f, 0.65f, 1}, {0.55f, 0.8f, 1, 1});
  return ps;
}

}  // namespace calmora
