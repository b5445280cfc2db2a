#pragma once
// Paper confetti: a burst that does not start by itself, tumbling paper bits in world space
// that fade out as they fall. The toy sets how many, how fast and from what shape.
namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

namespace calmora {

eng::ParticleSystem& addConfetti(eng::GameObject& object, int maxParticles);
// A confetti cannon: a quarter-second stream up the object's Y axis in a narrow cone, falling
// slowly as it spreads (a win, a jackpot). Turn the object to aim it; set startColor to taste.
eng::ParticleSystem& addConfettiCannon(eng::GameObject& object, int maxParticles = 160);

}  // namespace calmora
