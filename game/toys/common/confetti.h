#pragma once
// Paper confetti: a burst that does not start by itself, tumbling paper bits in world space
// that fade out as they fall. The toy sets how many, how fast and from what shape.
namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

namespace calmora {

eng::ParticleSystem& addConfetti(eng::GameObject& object, int maxParticles);

}  // namespace calmora
