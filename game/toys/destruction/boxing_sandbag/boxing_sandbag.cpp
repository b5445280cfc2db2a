#include "game/toys/destruction/boxing_sandbag/boxing_sandbag.h"

#include "engine/core/random.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/boxing_sandbag/boxing_item.h"

#include <cmath>

namespace calmora {
namespace {

// A finger sliding onto the bag this far per frame (pixels) sweeps it into a swipe punch.
constexpr float kSwipeStep = 4;
// A press this far (in bag widths) from the middle punches the side rather than the centre.
constexpr float kSideReach = 0.18f;

float r(float a, float b) { return eng::Random::global().range(a, b); }

}  // namespace

void BoxingSandbag::update() {
  if (timerColpi < tempoTraColpi) {
    timerColpi += eng::Time::deltaTime();
  } else {
    canHit = true;
  }
}

void BoxingSandbag::onDestroy() {
  // A freeze cut short by leaving must not leave the game frozen.
  if (freezing_) eng::Time::setTimeScale(1);
  freezing_ = false;
}

void BoxingSandbag::OnEarned(int id) {
  eng::GameObject* bag = boxings.swapTo(id);
  if (!bag) return;
  indexBox = id;
  if (auto* item = bag->getComponentInChildren<BoxingItem>(true)) {
    asta = item->asta;
    astaX = item->astaX;
  }
  play->figures().set("design", id);
}

void BoxingSandbag::ColpitoDestraSwipe(const ToyFinger& tocco) {
  if (!canHit || tocco.position == previousToccoPosition) return;
  play->figures().add("swipes");
  ColpitoDestra(tocco);
}

void BoxingSandbag::ColpitoSinistraSwipe(const ToyFinger& tocco) {
  if (!canHit || tocco.position == previousToccoPosition) return;
  play->figures().add("swipes");
  ColpitoSinistra(tocco);
}

void BoxingSandbag::ColpitoDestra(const ToyFinger& tocco) {
  if (play->paused()) return;
  const float p = potenzaPugno;
  if (eng::Rigidbody* b = asta.get()) b->addTorque({0.5f * p, 0, p + r(-p / 4, p / 4)});
  punched(tocco);
}

void BoxingSandbag::ColpitoSinistra(const ToyFinger& tocco) {
  if (play->paused()) return;
  const float p = potenzaPugno;
  if (eng::Rigidbody* b = asta.get()) b->addTorque({0.5f * p, 0, -p + r(-p / 4, p / 4)});
  punched(tocco);
}

void BoxingSandbag::ColpitoCentro(const ToyFinger& tocco) {
  if (play->paused()) return;
  const float p = potenzaPugno;
  if (eng::Rigidbody* b = astaX.get()) b->addTorque({p, 0, 0});
  if (eng::Rigidbody* b = asta.get()) b->addTorque({0, 0, r(-50.0f, 50.0f)});
  punched(tocco);
}

void BoxingSandbag::punched(const ToyFinger& tocco) {
  canHit = false;
  timerColpi = 0;
  previousToccoPosition = tocco.position;
  if (eng::Transform* t = particellaTransform.get()) t->setPosition(tocco.hitPoint);
  play->sfx(suonoPugno, {.volume = 0.8f, .randomPitch = 0.2f});
  play->relax();
  if (eng::ParticleSystem* fx = particellaTransformSystem.get()) fx->play();
  ++numPugni;
  if (eng::TextMesh* t = scrittaPugni.get()) t->text = std::to_string(numPugni);
  play->figures().set("punches", numPugni);
  play->buzz();
  if (eng::CameraShake* s = shake.get()) s->shakeOnce(4, 4, 0.1f, 1);
  play->modelOfferByCount();
  Hit();
}

void BoxingSandbag::Hit() {
  stopRoutine(freeze_);
  freeze_ = startRoutine(freeze(tempoHit));
}

eng::Routine BoxingSandbag::freeze(float seconds) {
  freezing_ = true;
  eng::Time::setTimeScale(0);
  co_await eng::realSeconds(seconds);
  eng::Time::setTimeScale(1);
  freezing_ = false;
}

void BoxingSandbag::Press(const ToyFinger& tocco) {
  eng::Rigidbody* bag = asta.get();
  if (!bag || play->paused()) return;
  // The side in the swinging bag's own frame, so a bag swung aside still reads left and right.
  const eng::Vec3 local = bag->transform().inverseTransformPoint(tocco.hitPoint);
  if (local.x < -kSideReach) {
    ColpitoDestra(tocco);  // a blow on the left side sends the bag right
  } else if (local.x > kSideReach) {
    ColpitoSinistra(tocco);
  } else {
    ColpitoCentro(tocco);
  }
}

void BoxingSandbag::SlideIn(const ToyFinger& tocco) {
  if (tocco.began || std::fabs(tocco.delta.x) < kSwipeStep) return;
  if (tocco.delta.x > 0) {
    ColpitoDestraSwipe(tocco);
  } else {
    ColpitoSinistraSwipe(tocco);
  }
}

}  // namespace calmora
