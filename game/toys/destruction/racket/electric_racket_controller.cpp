/*
 * Fits the play area to the screen, then feeds mosquitoes into it and keeps the score. update()
 * measures first, because both the walls and the spawn points come from posCam. Mosquitoes come
 * out of the pool in Spawn() and go back through Remove(), which the racket calls after a zap and
 * the mosquito calls at a wall.
 */
#include "game/toys/destruction/racket/electric_racket_controller.h"

#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_space.h"
#include "game/toys/destruction/racket/mosquito.h"

#include <cstdio>

namespace calmora {

// Leaves measured_ false when there is no camera or the corner does not project, so update() tries
// again on the next frame.
void ElectricRacketController::measure() {
  eng::Camera* c = cam.get();
  if (!c) return;
  const eng::Vec2 corner{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
  auto p = screenToPlane(*c, corner);
  if (!p) return;
  posCam = *p;
  measured_ = true;
  // The borders lie just beyond the edges, so a mosquito is gone once it has flown off.
  const eng::Vec3 at[4] = {{-posCam.x - 1.2f, 0, 0}, {posCam.x + 1.2f, 0, 0}, {0, posCam.y + 2, 0}, {0, -posCam.y - 2, 0}};
  // The order matches that of walls: left, right, top, bottom. The scene makes side walls 1 unit
  // thick, so their inner faces lie 0.7 beyond the edge, clear of a mosquito of radius 0.3 spawned
  // right on it.
  for (std::size_t i = 0; i < walls.size() && i < 4; ++i)
    if (eng::Transform* w = walls[i].get()) w->setPosition(at[i]);
}

void ElectricRacketController::update() {
  if (!measured_) measure();
  if (play->paused()) return;
  sinceSpawn_ += eng::Time::deltaTime();
  if (sinceSpawn_ < timeSpawn) return;
  // Subtracting keeps the remainder, so the rate does not drift: at 1.02 s with timeSpawn 1, 0.02
  // s counts toward the next one. A long frame's backlog is worked off one spawn per frame.
  sinceSpawn_ -= timeSpawn;
  Spawn();
}

void ElectricRacketController::Spawn() {
  auto& rng = eng::Random::global();
  const bool fromLeft = rng.range(0, 2) == 1;
  const eng::Vec3 at{fromLeft ? -posCam.x : posCam.x, rng.range(-posCam.y, posCam.y), 0};
  eng::GameObject* m = mosquitoPf.take({at.x, at.y});
  // With no mosquito to take, this turn is skipped and not counted.
  if (!m) return;
  if (auto* mosquito = m->getComponent<Mosquito>()) mosquito->Launch(at, fromLeft);
  play->figures().add("mosquitoes");
}

void ElectricRacketController::Zapped() {
  ++score;
  std::snprintf(scoreText_, sizeof scoreText_, "%d", score);
  if (eng::TextMesh* t = txtScore.get()) t->text = scoreText_;
  play->figures().set("score", score);
}

void ElectricRacketController::Remove(eng::GameObject& mosquito) {
  // Cleared here too, so a parked mosquito neither moves nor reacts to triggers, whoever removed
  // it.
  if (auto* m = mosquito.getComponent<Mosquito>()) m->flying = false;
  mosquitoPf.park(mosquito);
}

}  // namespace calmora
