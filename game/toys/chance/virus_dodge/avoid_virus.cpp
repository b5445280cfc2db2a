/*
 * Runs the spawn beat, the score display and the restart of the dodge. update counts down and
 * calls SpawnStep, which puts a pooled virus in play or, once the player's gameOver is set, shows
 * the end signs. ReStart clears that flag and each virus's inPlay, the two flags through which the
 * spawner, the hero and the viruses work together.
 */
#include "game/toys/chance/virus_dodge/avoid_virus.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/chance/virus_dodge/player_virus_controller.h"
#include "game/toys/chance/virus_dodge/viruss_move.h"

#include <cstdio>

namespace calmora {
namespace {

void show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (eng::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void AvoidVirus::start() {
  nextSpawn_ = spawnDelay;
  show(buttonRestart, false);
  show(text, false);
}

void AvoidVirus::update() {
  if (play->paused()) return;
  nextSpawn_ -= eng::Time::deltaTime();
  if (nextSpawn_ <= 0) {
    // Adding the interval instead of assigning it keeps the overshoot, so the beat does not drift:
    // a timer at -0.02 becomes 1.48, not 1.5.
    nextSpawn_ += spawnInterval;
    SpawnStep();
  }
  // shownScore_ starts at -1, so the first unpaused update writes the 0 too; later the text is
  // rebuilt just when the score changes.
  if (score != shownScore_) {
    shownScore_ = score;
    std::snprintf(scoreText_, sizeof scoreText_, "%d", score);
    if (eng::TextMesh* t = showScore.get()) t->text = scoreText_;
    play->figures().set("score", score);
  }
}

void AvoidVirus::SpawnStep() {
  PlayerVirusController* player = playerController.get();
  if (player && player->gameOver) {
    show(buttonRestart, true);
    show(text, true);
    return;
  }
  auto& rng = eng::Random::global();
  const eng::Vec3 at{rng.range(kMinX, kMaxX), kFloorY, rng.range(kMinZ, kMaxZ)};
  eng::GameObject* v = viruss.take(at, eng::Quat::euler(90, 0, 0));
  if (!v) return;  // every virus of the pool is chasing already
  if (auto* move = v->getComponent<VirussMove>()) move->inPlay = true;
  ++score;
  play->figures().add("spawned");
}

void AvoidVirus::ReStart() {
  // nextSpawn_ is left as it is, so the first virus of the new run comes when the current interval
  // runs out, without the opening spawnDelay.
  score = 0;
  for (const auto& r : viruss.copies())
    if (eng::GameObject* v = r.get())
      if (auto* move = v->getComponent<VirussMove>()) move->inPlay = false;
  viruss.parkAll();
  if (PlayerVirusController* p = playerController.get()) p->gameOver = false;
  show(buttonRestart, false);
  show(text, false);
  play->figures().add("restarts");
}

}  // namespace calmora
