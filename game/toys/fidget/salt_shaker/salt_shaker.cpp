/*
 * Pours grains from a fixed pool while the shaker is shaken and lets them fall to the dish. Each
 * unpaused frame asks the shake filter whether a shake is on, spawns one grain if so, then moves
 * the live grains and jiggles the body. A press only feeds the same filter, so shaking by hand
 * takes the same path as shaking the phone. State for grain i is in state_[i] and its renderer in
 * grains[i], so the pool must be filled before start() and keep its size.
 */
#include "game/toys/fidget/salt_shaker/salt_shaker.h"

#include "engine/core/random.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <algorithm>
#include <cmath>

namespace calmora {

namespace {
constexpr float kRattleGap = 0.08f;
constexpr float kByHand = 0.4f;
}  // namespace

void SaltShaker::start() {
  setupShakeFilter();
  state_.assign(grains.size(), Grain{});
  for (auto& g : grains)
    if (g) g->setEnabled(false);
  // The jiggle is added to this position every frame, so it must be read before the first update
  // moves the body.
  if (salt) rest_ = salt->localPosition();
  if (iconTut) iconTut->setActive(true);
}

// An id without a salt is ignored, and a missing glass or fill material leaves the old one on.
// Grains already poured keep their look, because saltid is applied only when a grain spawns.
void SaltShaker::ShowDesign(int id) {
  if (id < 0 || id >= static_cast<int>(salts.size())) return;
  saltid = salts[static_cast<size_t>(id)];
  if (glass && id < static_cast<int>(sprites.size())) glass->setSharedMaterial(sprites[static_cast<size_t>(id)]);
  if (fill && id < static_cast<int>(fills.size())) fill->setSharedMaterial(fills[static_cast<size_t>(id)]);
  if (play) play->figures().set("design", id);
}

void SaltShaker::Press(const ToyFinger&) {
  if (play && play->paused()) return;
  shakeByHand(kByHand);
}

int SaltShaker::grainsShown() const {
  return static_cast<int>(std::count_if(state_.begin(), state_.end(), [](const Grain& g) { return g.age < kGrainLife; }));
}

void SaltShaker::SpawnSalt() {
  if (state_.empty() || !salt) return;
  // The oldest grain of the pool comes back as the new one.
  const size_t i = next_;
  next_ = (next_ + 1) % state_.size();
  Grain& g = state_[i];
  auto& rnd = eng::Random::global();
  // Out of the cap (the model's top, held downward), a little to either side, flying the way
  // the cap points.
  const eng::Vec3 cap = salt->transformPoint({rnd.range(-0.1f, 0.1f), kCapTop + 0.2f, 0});
  const eng::Vec3 down = salt->transformDirection({0, 1, 0});
  g.position = cap;
  g.velocity = down * rnd.range(1.2f, 2.2f) + eng::Vec3{rnd.range(-0.3f, 0.3f), 0, 0};
  g.age = 0;
  // Stops grains at slightly different heights: with the dish at -2.3 and a rest of 0.05, this one
  // settles at -2.25.
  g.rest = rnd.range(0.0f, 0.06f);
  if (eng::MeshRenderer* r = grains[i].get()) {
    if (saltid) r->setSharedMaterial(saltid);
    r->setEnabled(true);
    r->transform().setPosition(g.position);
  }
  if (play) play->figures().add("grains");
}

void SaltShaker::shakeFrame(float dt) {
  if (iconTut) iconTut->setActive(false);
  // The clock restarts only when a rattle plays, so continuous shaking sounds at most once per
  // 0.08 s.
  if (sinceSound_ >= kRattleGap && !sound.empty()) {
    play->sfx(sound[nextSound_], {.volume = 1});
    nextSound_ = (nextSound_ + 1) % sound.size();
    sinceSound_ = 0;
  }
  SpawnSalt();
  wobble_ = 1;
  play->figures().add("shakes");
  // Shaking time carries over between shakes, so three bursts of 0.1 s count like one of 0.3 s.
  // Reaching the limit drops any excess.
  timerShake += dt;
  if (timerShake >= timeLax) {
    timerShake = 0;
    play->relax();
  }
}

void SaltShaker::moveGrains(float dt) {
  for (size_t i = 0; i < state_.size(); ++i) {
    Grain& g = state_[i];
    if (g.age >= kGrainLife) continue;
    g.age += dt;
    eng::MeshRenderer* r = grains[i].get();
    if (g.age >= kGrainLife) {
      if (r) r->setEnabled(false);
      continue;
    }
    // A velocity of zero marks a landed grain, which then lies still until its age runs out.
    if (g.velocity.y != 0 || g.velocity.x != 0) {
      g.velocity.y -= 9.81f * dt;
      g.position += g.velocity * dt;
      if (g.position.y <= dishY + g.rest) {
        g.position.y = dishY + g.rest;
        g.velocity = {};
      }
      if (r) r->transform().setPosition(g.position);
    }
  }
}

void SaltShaker::update() {
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  play->modelOfferByTime();
  sinceSound_ += dt;
  if (shakingNow(dt)) shakeFrame(dt);
  moveGrains(dt);
  // The shaker jiggles while it pours and settles back when it stops.
  if (eng::Transform* s = salt.get()) {
    // Fades from full to nothing in a quarter of a second; shakeFrame sets it back to 1 on each
    // shaking frame.
    wobble_ = std::max(0.0f, wobble_ - dt * 4);
    const float t = static_cast<float>(eng::Time::time());
    s->setLocalPosition(rest_ + eng::Vec3{std::sin(t * 47) * 0.08f, std::sin(t * 61) * 0.12f, 0} * wobble_);
  }
}

}  // namespace calmora
