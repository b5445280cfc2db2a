/*
 * Runs the tank as timed crossings: a fish's record holds where it started, where it is bound and
 * how long it takes, and update() places the fish from it. Flight and feeding work by rewriting or
 * holding that record, and a normal crossing begins again when its time is up. The scene has to
 * fill the fish and flake lists before start(), which sizes the matching state from them. Fish and
 * food move in the tank's local space.
 */
#include "game/toys/calm/aquarium/aquarium.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>
#include <cmath>

namespace calmora {

namespace {
// A flake sinks 0.5 x 3.5 = 1.75 in its life; the gap is the least time between two flakes.
constexpr float kFlakeLife = 3.5f, kFlakeGap = 0.08f, kFlakeSink = 0.5f;
// Eaten or gone, a flake waits out of sight rather than switched off (which costs every time).
const eng::Vec3 kFlakeAway{0, -50, 0};
}

void Aquarium::start() {
  timeLax = 0.3f;
  isFleeing.assign(pesci.size(), false);
  state_.assign(pesci.size(), Fish{});
  flakeState_.assign(flakes.size(), Flake{});
  for (auto& f : flakes)
    if (f) f->setLocalPosition(kFlakeAway);
  // HoldFood shakes the box around this height; adding the shake to the current height instead
  // would let it wander.
  if (ciboScatola) boxRest_ = ciboScatola->localPosition().y;
  auto& rnd = eng::Random::global();
  for (size_t i = 0; i < pesci.size(); ++i) {
    if (rnd.value() > 0.5f) {
      Cammina(i, -1);
    } else {
      // Fish are built nose to the left, so one setting off to the right is mirrored first.
      CambiaScala(i, -1);
      Cammina(i, 1);
    }
  }
}

// Scale 1 faces left and -1 right, the reverse of a travel direction. Taking the absolute value
// first means that asking twice for the same side doesn't flip the fish back.
void Aquarium::CambiaScala(size_t fish, int direction) {
  if (eng::Transform* t = pesci[fish].get()) {
    eng::Vec3 s = t->localScale();
    s.x = std::abs(s.x) * static_cast<float>(direction);
    t->setLocalScale(s);
  }
}

// Starts a crossing from wherever the fish is now, without turning it; callers do that. The goal
// is the right limit's distance with the direction's sign, so a limit at 2.2 gives -2.2 or 2.2.
// The time is the same however short the way, so a fish starting mid-tank swims slower. Clearing
// paused also ends a meal.
void Aquarium::Cammina(size_t fish, int direction) {
  Fish& f = state_[fish];
  eng::Transform* t = pesci[fish].get();
  f.from = t ? t->localPosition().x : 0;
  f.to = (limiteDx ? std::abs(limiteDx->localPosition().x) : 2) * static_cast<float>(direction);
  f.duration = fish < velocitaPesci.size() ? velocitaPesci[fish] : 8;
  f.t = 0;
  f.direction = direction;
  f.paused = false;
}

// Sends a fish to the side away from pos, a local x in the tank. Until it arrives, isFleeing makes
// further taps and food pass it by.
void Aquarium::Scappa(size_t fish, float pos) {
  if (fish >= state_.size() || isFleeing[fish]) return;
  eng::Transform* t = pesci[fish].get();
  if (!t) return;
  isFleeing[fish] = true;
  const float x = t->localPosition().x;
  const bool right = x >= pos;
  CambiaScala(fish, right ? -1 : 1);
  const float dx = limiteDx ? limiteDx->localPosition().x : 2, sx = limiteSx ? limiteSx->localPosition().x : -2;
  // The nearer limit's distance, never under 0.3: a fish sitting on a limit still darts off.
  const float d = std::max(kMinFleeDistance, std::min(std::abs(dx - x), std::abs(x - sx)));
  Fish& f = state_[fish];
  f.from = x;
  f.to = right ? dx : sx;
  // The distance divides, so a fish near a side takes longer: at x = 1 with limits at -2.2 and
  // 2.2, d is 1.2 and the flight lasts 2.5 s. The 0.3 floor caps it at 10 s.
  f.duration = 3 / d;
  f.t = 0;
  f.direction = right ? 1 : -1;
  f.paused = false;
  if (play) play->figures().add("flights");
}

void Aquarium::Mangia(size_t fish, float pos) {
  if (fish >= state_.size() || isFleeing[fish]) return;
  eng::Transform* t = pesci[fish].get();
  if (!t) return;
  CambiaScala(fish, pos <= t->localPosition().x ? 1 : -1);
  // HoldFood calls this on every frame the fish is in reach, so a bite counts just on the change
  // to paused.
  if (!state_[fish].paused && play) play->figures().add("bites");
  state_[fish].paused = true;
}

void Aquarium::moveFish(size_t i, float dt) {
  Fish& f = state_[i];
  eng::Transform* t = pesci[i].get();
  if (!t) return;
  // Time runs on while the fish eats: stopped 3 s into an 8 s crossing, it is free to move 5 s
  // later.
  f.t += dt;
  if (!f.paused) {
    const float k = std::clamp(f.t / std::max(f.duration, 1e-3f), 0.0f, 1.0f);
    const float e = k * k * (3 - 2 * k);  // eases in and out of each crossing
    eng::Vec3 p = t->localPosition();
    p.x = f.from + (f.to - f.from) * e;
    t->setLocalPosition(p);
  }
  if (f.t < f.duration) return;
  if (isFleeing[i]) {
    // Safe at the side, it swims back across the tank.
    isFleeing[i] = false;
    // The turn comes before Cammina, which overwrites f.direction: a fish arriving on the right
    // (1) gets scale 1, facing left, and then direction -1.
    CambiaScala(i, f.direction);
    Cammina(i, -f.direction);
    return;
  }
  CambiaScala(i, f.direction);
  Cammina(i, -f.direction);
}

void Aquarium::TapGlass(const ToyFinger& f) {
  if (!play || play->paused()) return;
  play->buzz();
  play->sfx(suonoTap, {.randomPitch = 0.15f});
  play->figures().add("taps");
  for (size_t i = 0; i < pesci.size(); ++i) {
    eng::Transform* t = pesci[i].get();
    if (!t || isFleeing[i]) continue;
    const eng::Vec3 p = t->position();
    // The touch's point taken at the fish's own depth.
    const float dx = p.x - f.hitPoint.x, dy = p.y - f.hitPoint.y;
    // Reach is measured in world space but Scappa takes a local x, hence the parent's x taken off.
    // That conversion holds for a tank neither turned nor scaled.
    if (dx * dx + dy * dy <= kFleeReach * kFleeReach) Scappa(i, f.hitPoint.x - (t->parent() ? t->parent()->position().x : 0));
  }
}

void Aquarium::PressFood(const ToyFinger&) {
  if (!play || play->paused()) return;
  isFeeding = true;
  // Counts as a full gap already waited, so the first working HoldFood drops a flake at once.
  sinceFlake_ = kFlakeGap;
}

void Aquarium::HoldFood(const ToyFinger& f) {
  if (!isFeeding || !play || play->paused() || !ciboTrans) return;
  const float dt = eng::Time::deltaTime();
  // Where the finger is across the tank; the food only ever follows it sideways.
  const eng::Transform* tank = ciboTrans->parent();
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return;
  const auto at = screenToPlane(*cam, f.position, ciboTrans->position());
  if (!at) return;
  const float pos = at->x - (tank ? tank->position().x : 0);
  eng::Vec3 e = ciboTrans->localPosition();
  // Half the remaining way per call, so the food trails the finger: 1 away becomes 0.5, then 0.25.
  e.x += (pos - e.x) * 0.5f;
  ciboTrans->setLocalPosition(e);
  // Starts the sprinkle again once the last one has ended, so voices don't pile up in a long hold.
  if (suonoCibo && !(foodVoice_ && foodVoice_->isPlaying())) foodVoice_ = play->sfx(suonoCibo, {.volume = 0.7f});
  if (eng::Transform* box = ciboScatola.get()) {
    eng::Vec3 b = box->localPosition();
    b.y = boxRest_ + std::sin(static_cast<float>(eng::Time::time()) * 20) * 0.08f;
    box->setLocalPosition(b);
  }
  for (size_t i = 0; i < pesci.size(); ++i)
    if (eng::Transform* t = pesci[i].get())
      if (std::abs(t->localPosition().x - e.x) <= kEatReach) Mangia(i, e.x);
  sinceFlake_ += dt;
  if (sinceFlake_ >= kFlakeGap && !flakeState_.empty()) {
    sinceFlake_ = 0;
    // The pool is a ring: the next slot is taken even if its flake is still falling.
    Flake& fl = flakeState_[nextFlake_];
    auto& rnd = eng::Random::global();
    fl.at = e + eng::Vec3{rnd.range(-0.15f, 0.15f), 0, rnd.range(-0.3f, 0.3f)};
    fl.age = 0;
    if (eng::Transform* ft = flakes[nextFlake_].get()) ft->setLocalPosition(fl.at);
    nextFlake_ = (nextFlake_ + 1) % flakeState_.size();
  }
  timerShake += dt;
  if (timerShake >= timeLax) {
    timerShake = 0;
    play->relax();
  }
}

void Aquarium::ReleaseFood(const ToyFinger&) { isFeeding = false; }

void Aquarium::moveFood(float dt) {
  for (size_t i = 0; i < flakeState_.size(); ++i) {
    Flake& f = flakeState_[i];
    // A negative age marks a flake that is not in play.
    if (f.age < 0) continue;
    f.age += dt;
    eng::Transform* t = flakes[i].get();
    if (f.age >= kFlakeLife) {
      f.age = -1;
      if (t) t->setLocalPosition(kFlakeAway);
      continue;
    }
    f.at.y -= kFlakeSink * dt;
    f.at.x += std::sin(f.age * 3 + static_cast<float>(i)) * 0.1f * dt;
    if (t) t->setLocalPosition(f.at);
  }
}

void Aquarium::update() {
  if (!play) return;
  const float dt = eng::Time::deltaTime();
  play->countTime(dt);  // every frame, paused or not
  if (play->paused()) return;
  for (size_t i = 0; i < state_.size(); ++i) moveFish(i, dt);
  moveFood(dt);
  const float time = static_cast<float>(eng::Time::time());
  if (eng::Transform* w = acquarioOndoso.get())
    w->setLocalEulerAngles({std::sin(time * velocitaOnde) * 1.2f, 0, std::sin(time * velocitaOnde * 0.7f) * 0.8f});
  for (size_t i = 0; i < piante.size(); ++i)
    if (eng::Transform* p = piante[i].get())
      p->setLocalEulerAngles({0, 0, std::sin(time * 0.9f + static_cast<float>(i) * 1.7f) * 6});
  for (size_t i = 0; i < bolle.size(); ++i)
    if (eng::Transform* b = bolle[i].get()) {
      eng::Vec3 p = b->localPosition();
      p.y += (0.5f + 0.08f * static_cast<float>(i % 5)) * dt;
      // The sway cancels out over a full swing, about 0.05 either way, so a bubble keeps to its
      // stream.
      p.x += std::sin(time * 3 + static_cast<float>(i)) * 0.15f * dt;
      if (p.y > bubbleTop) p.y = bubbleBottom;
      b->setLocalPosition(p);
    }
  for (size_t i = 0; i < code.size() && i < velocitaPesci.size(); ++i)
    if (eng::Transform* tail = code[i].get())
      tail->setLocalEulerAngles({0, std::sin(time * velocitaPesci[i] * 0.7f) * 25, 0});
}

}  // namespace calmora
