/*
 * Runs one rock after another. InitRock clones a rock template and hides a cloned treasure in it;
 * taps on that rock come back from StoneBreak as Tapped or, for the last stone, Complete. Complete
 * sets isComplete, which lets update turn the treasure until the next InitRock clears it.
 */
#include "game/toys/destruction/stone_break/break_stone_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/stone_break/piece_of_rock.h"
#include "game/toys/destruction/stone_break/stone_break.h"

namespace calmora {
namespace {

constexpr float kShowScale = 1.7f;  // the treasure grows as it floats up, so it reads as the prize

}  // namespace

void BreakStoneController::onEnable() {
  // The rule is set on the physics as a whole, not on this rock, so onDisable has to undo it.
  eng::Physics::ignoreLayerCollision(PieceOfRock::kRockLayer, PieceOfRock::kRockLayer, true);
}

void BreakStoneController::onDisable() {
  eng::Physics::ignoreLayerCollision(PieceOfRock::kRockLayer, PieceOfRock::kRockLayer, false);
}

void BreakStoneController::start() { InitRock(true); }

// isInit is true only for the rock served at start, so the "rocks" figure and the action count
// cover just the rocks asked for with the button.
void BreakStoneController::InitRock(bool isInit) {
  // Refilled only once the last treasure is drawn: five items give five different rocks, though
  // the sixth may repeat the fifth.
  if (itemChosses.empty()) itemChosses = items;
  isComplete = false;
  if (eng::GameObject* b = btnReset.get()) b->setActive(false);
  if (eng::GameObject* old = rockSp.get()) {
    old->setActive(false);
    gameObject().world().destroy(*old);
  }
  rockSp = nullptr;
  itemSpawn = nullptr;
  if (rockPfs.empty()) {
    eng::log::warn("BreakStoneController: no rock to serve");
    return;
  }
  auto& rng = eng::Random::global();
  eng::GameObject* rockTemplate = rockPfs[static_cast<size_t>(rng.range(0, static_cast<int>(rockPfs.size())))].get();
  if (!rockTemplate) return;
  eng::GameObject& rock = gameObject().world().instantiate(*rockTemplate, &transform());
  rock.setName("Rock");
  rock.setActive(true);
  rockSp = &rock;
  // The templates carry no controller, and StoneBreak::Tap ignores taps until this link is set.
  if (auto* s = rock.getComponent<StoneBreak>()) s->breakStoneController = this;

  if (!itemChosses.empty()) {
    const size_t i = static_cast<size_t>(rng.range(0, static_cast<int>(itemChosses.size())));
    if (eng::GameObject* t = itemChosses[i].get()) {
      eng::GameObject& treasure = gameObject().world().instantiate(*t, &rock.transform());
      treasure.setName("Treasure");
      treasure.transform().setLocalPosition({});
      treasure.setActive(true);
      itemSpawn = &treasure;
    }
    // Erased even when the reference was empty, so a dead entry is not drawn again this cycle.
    itemChosses.erase(itemChosses.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (!isInit) {
    play->countAction();
    play->figures().add("rocks");
  }
}

void BreakStoneController::Tapped() {
  if (!tapStoneClip.empty()) {
    const int i = eng::Random::global().range(0, static_cast<int>(tapStoneClip.size()));
    play->sfx(tapStoneClip[static_cast<size_t>(i)], {.randomPitch = 0.08f});
  }
  play->relax();
  play->buzz();
  if (eng::CameraShake* s = shake.get()) s->shakeOnce(1, 0.1f, 0.1f, 0.1f);
  play->figures().add("taps");
}

// Tap calls either this or Tapped, never both, so the final tap is counted here as well.
void BreakStoneController::Complete() {
  eng::log::info("Het");
  isComplete = true;
  play->sfx(winClip);
  for (const auto& fx : paperFxs)
    if (eng::ParticleSystem* p = fx.get()) p->play();
  if (eng::GameObject* b = btnReset.get()) b->setActive(true);
  if (eng::GameObject* t = itemSpawn.get(); t && posShow) {
    eng::tween::move(t->transform(), posShow->position(), 0.3f);
    eng::tween::scale(t->transform(), kShowScale, 0.3f);
  }
  play->figures().add("taps");
  play->figures().add("treasures");
}

void BreakStoneController::update() {
  if (!isComplete || play->paused()) return;
  // Scaled by frame time to 20 degrees a second, a full turn in 18 seconds at any frame rate.
  if (eng::GameObject* t = itemSpawn.get())
    t->transform().rotate({0, 0, 20 * eng::Time::deltaTime()});
}

}  // namespace calmora
