/*
 * Runs the round of shaking, scoring and starting again. Outside a pause, update asks the shake
 * filter about this frame and kicks the ball through Scuoti; a tap on the tray feeds the same
 * filter, which start sets up first. A score closes canScore and starts next_, and when that runs
 * out nextPlace moves the cup, brings the ball home and opens canScore again.
 */
#include "game/toys/food/cup_shake/cup_manager.h"

#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"

#include <string>

namespace calmora {

namespace {
constexpr float kByHand = 0.25f;
constexpr float kBuzzGap = 0.1f;
}  // namespace

void CupManager::start() {
  setupShakeFilter();
  if (eng::TextMesh* t = scritta.get()) t->text = std::to_string(buche);
}

void CupManager::PressTray(const ToyFinger&) {
  if (play && play->paused()) return;
  shakeByHand(kByHand);
}

void CupManager::Scuoti() {
  auto& rnd = eng::Random::global();
  if (eng::Rigidbody2D* ball = pallina.get()) {
    eng::Vec2 dir{rnd.range(-1.0f, 1.0f), rnd.range(-1.0f, 1.0f)};
    ball->addForce(dir.normalized() * potenzaShake, eng::ForceMode2D::Impulse);
    ball->wakeUp();
  }
  // Every shaking frame asks for a pulse; the phone gives one at most every 0.1 s.
  if (play && sinceBuzz_ >= kBuzzGap) {
    play->buzz();
    sinceBuzz_ = 0;
  }
  if (play) play->figures().add("kicks");
}

void CupManager::update() {
  // Returning before the timers makes the buzz gap and the wait for the next place stand still
  // during a pause.
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  sinceBuzz_ += dt;
  if (shakingNow(dt)) Scuoti();
  // A negative next_ means no wait is running, so nextPlace is called once per score.
  if (next_ >= 0) {
    next_ -= dt;
    if (next_ < 0) nextPlace();
  }
}

void CupManager::onTriggerEnter2D(eng::Collider2D& other) {
  // Once scored, the ball may leave and re-enter the cup without counting again until nextPlace.
  if (!canScore || !other.gameObject().compareTag("Player")) return;
  ++buche;
  if (eng::TextMesh* t = scritta.get()) t->text = std::to_string(buche);
  canScore = false;
  if (play) {
    play->sfx(suonoVittoria, {.volume = 0.9f});
    play->figures().add("scores");
  }
  next_ = kNextDelay;
}

void CupManager::nextPlace() {
  if (!posizioni.empty()) {
    // Places come in list order and wrap round: with three of them, 2 is followed by 0.
    posCasuale = (posCasuale + 1) % static_cast<int>(posizioni.size());
    if (eng::Transform* place = posizioni[static_cast<size_t>(posCasuale)].get())
      if (eng::Rigidbody2D* cup = bicchiere.get()) {
        const eng::Vec3 p = place->position();
        cup->setPosition({p.x, p.y});
        cup->setRotation(place->eulerAngles().z);
        cup->transform().setPosition(p);
        cup->transform().setRotation(place->rotation());
      }
  }
  if (eng::Rigidbody2D* ball = pallina.get())
    if (eng::Transform* home = posPallinaIniziale.get()) {
      const eng::Vec3 p = home->position();
      ball->setPosition({p.x, p.y});
      ball->transform().setPosition(p);
      // Without this the ball would carry its old speed into the new round.
      ball->setVelocity({0, 0});
      ball->setAngularVelocity(0);
    }
  canScore = true;
}

}  // namespace calmora
