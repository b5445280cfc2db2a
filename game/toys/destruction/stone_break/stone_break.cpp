/*
 * Answers a finger on the rock by freeing a random handful of stones, then reports to the
 * controller whether any are left. Each stone's isDrop flag is the only record of progress, so
 * looseCount recounts it after every tap.
 */
#include "game/toys/destruction/stone_break/stone_break.h"

#include "engine/core/random.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/stone_break/break_stone_controller.h"
#include "game/toys/destruction/stone_break/piece_of_rock.h"

namespace calmora {

int StoneBreak::looseCount() const {
  int n = 0;
  for (const auto& r : rigidBodys)
    if (eng::Rigidbody* b = r.get())
      if (auto* p = b->getComponent<PieceOfRock>(); p && p->isDrop) ++n;
  return n;
}

void StoneBreak::Tap(const ToyFinger& tocco) {
  BreakStoneController* c = breakStoneController.get();
  if (!c || play->paused()) return;
  // A stone already knocked loose is no longer the rock.
  if (tocco.over)
    if (auto* p = tocco.over->gameObject().getComponent<PieceOfRock>(); p && p->isDrop) return;

  auto& rng = eng::Random::global();
  int n = rng.range(minAmountDrop, maxAmountDrop);
  const eng::Vec3 middle = transform().position();
  for (const auto& r : rigidBodys) {
    if (n <= 0) break;
    eng::Rigidbody* b = r.get();
    auto* p = b ? b->getComponent<PieceOfRock>() : nullptr;
    // Stones already loose are passed over without using up n, so a tap on a fresh part of the
    // rock still frees its full number while enough remain.
    if (!p || p->isDrop) continue;
    p->isDrop = true;
    b->setUseGravity(true);
    // Out from the middle and a little up, so the stone tumbles off the rock, not through it.
    eng::Vec3 out = b->transform().position() - middle;
    out.y = 0;
    // A stone straight above or below the middle has no sideways direction to normalize, so it is
    // sent toward negative z, the front.
    out = out.sqrMagnitude() > 1e-6f ? out.normalized() : eng::Vec3{0, 0, -1};
    b->setVelocity(out * pushOut + eng::Vec3{0, 1.5f, 0});
    b->setAngularVelocity(rng.insideUnitSphere() * 4);
    --n;
  }

  const int loose = looseCount();
  // The rock's core still takes fingers after the last stone is free; without this check each such
  // tap would complete the rock again.
  if (c->isComplete) return;
  if (loose < static_cast<int>(rigidBodys.size())) {
    if (eng::ParticleSystem* dust = particellaTransformSystem.get()) {
      dust->transform().setPosition(tocco.hitPoint);
      dust->play();
    }
    c->Tapped();
  } else {
    c->Complete();
  }
}

}  // namespace calmora
