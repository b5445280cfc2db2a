#pragma once
// A puff of dust that does not start by itself: soft grey-brown motes thrown out in a sphere,
// drifting down and fading (a chipped stone, a crushed thing giving way).
namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

namespace calmora {

eng::ParticleSystem& addDustPuff(eng::GameObject& object, int count = 18, float speed = 1.8f);

}  // namespace calmora
