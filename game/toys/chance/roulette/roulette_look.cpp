/*
 * Makes the revolver's animation clips from a few keys on rotation and position. Every call builds
 * a new clip, so no two callers share one.
 */
#include "game/toys/chance/roulette/roulette_look.h"

namespace calmora::roulette_look {

std::shared_ptr<eng::AnimationClip> gunTurn(bool toRight) {
  auto c = std::make_shared<eng::AnimationClip>(toRight ? "GunPos_Roulette_Right" : "GunPos_Roulette_Left");
  const float from = toRight ? 180.0f : 0.0f, to = toRight ? 0.0f : 180.0f;
  // Both directions pass 90 degrees at 0.25 s, the moment the hop peaks, so the left and right
  // turns mirror each other.
  c->setKeys("", "rotation.y", {{0, from}, {kTurnSeconds * 0.5f, (from + to) / 2}, {kTurnSeconds, to}});
  c->setKeys("", "position.y", {{0, 0}, {kTurnSeconds * 0.5f, 0.25f}, {kTurnSeconds, 0}});
  return c;
}

std::shared_ptr<eng::AnimationClip> gunStart() {
  auto c = std::make_shared<eng::AnimationClip>("GunPos_Start");
  c->setKeys("", "rotation.y", {{0, 180}, {1, 180}}, false);
  return c;
}

std::shared_ptr<eng::AnimationClip> drumSpin() {
  auto c = std::make_shared<eng::AnimationClip>("DrumSpin");
  // A full 360 degrees ends where it began, so the loop shows no jump.
  c->setKeys("", "rotation.x", {{0, 0}, {0.3f, 360}}, false);
  return c;
}

std::shared_ptr<eng::AnimationClip> drumStep() {
  auto c = std::make_shared<eng::AnimationClip>("DrumStep");
  // Quick, then slowing: 40 degrees in the first 0.12 s, the last 20 in 0.16 s.
  c->setKeys("", "rotation.x", {{0, 0}, {0.12f, 40}, {0.28f, 60}});
  return c;
}

std::shared_ptr<eng::AnimationClip> recoil() {
  auto c = std::make_shared<eng::AnimationClip>("Shot");
  c->setKeys("", "rotation.z", {{0, 0}, {0.06f, 16}, {0.3f, -2}, {0.6f, 0}});
  c->setKeys("", "position.x", {{0, 0}, {0.06f, -0.18f}, {0.35f, 0.02f}, {0.6f, 0}});
  c->setLength(0.6f);
  return c;
}

std::shared_ptr<eng::AnimationClip> still() {
  auto c = std::make_shared<eng::AnimationClip>("Still");
  c->setKeys("", "rotation.z", {{0, 0}, {1, 0}}, false);
  return c;
}

}  // namespace calmora::roulette_look
