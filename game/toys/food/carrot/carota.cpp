#include "game/toys/food/carrot/carota.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/carrot/carota_pezzi.h"

#include <algorithm>
#include <string>

namespace calmora {
namespace {

float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void Carota::start() {
  // Design presses are turned down while a vegetable is changing.
  if (DesignPicker* p = picker.get()) {
    eng::Ref<Carota> self(this);
    p->canChoose = [self](int) { return self && !self->isReset; };
  }
  if (eng::Transform* cam = telecamera.get()) posizioneIniziale = cam->position();
  camFrom_ = camTo_ = posizioneIniziale.z;
  started_ = true;
}

int Carota::sliceCount() const {
  const CarotaPezzi* s = scriptCarota.get();
  return s ? static_cast<int>(s->pezziCarota.size()) : 0;
}

void Carota::Affetta() {
  if (!canSlice || isSlicing || isReset) return;
  CarotaPezzi* slices = scriptCarota.get();
  const int n = sliceCount();
  // The end piece stays on the board, whatever the timing of the taps.
  if (!slices || tagli >= n - 1) return;
  isSlicing = true;
  if (play) {
    play->buzz();
    if (!suonoTaglio.empty()) play->sfx(suonoTaglio[static_cast<size_t>(clip_++) % suonoTaglio.size()], {.randomPitch = 0.03f});
    play->relax();
    play->figures().add("chops");
  }
  if (eng::Animator* a = animazione.get()) a->play("Chop", true);
  eng::Random& rng = eng::Random::global();
  if (eng::Rigidbody* slice = slices->pezziCarota[static_cast<size_t>(tagli)].get()) {
    slice->setKinematic(false);
    slice->setVelocity({rng.range(-4.0f, 4.0f), rng.range(0.0f, 4.0f), 0});
  }
  ++tagli;
  chopLeft_ = kChopSeconds;
  if (tagli >= n - 1) {
    if (!isReset) {
      ++punti;
      if (play) {
        play->figures().add("vegetables");
        if (!play->paused()) play->modelOfferByCount();
      }
    }
    Reset();
  }
}

void Carota::Shake() {
  CarotaPezzi* slices = scriptCarota.get();
  if (!slices) return;
  eng::Random& rng = eng::Random::global();
  for (auto& s : slices->pezziCarota)
    if (eng::Rigidbody* b = s.get(); b && !b->isKinematic())
      b->setVelocity({rng.range(-8.0f, 8.0f), rng.range(-8.0f, 8.0f), rng.range(-8.0f, 8.0f)});
  if (play) {
    play->sfx(shakeClip, {.randomPitch = 0.08f});
    play->figures().add("shakes");
  }
}

void Carota::OnEarned(int id) {
  idCut = id;
  if (play) play->figures().set("design", id);
  Reset();
}

void Carota::Reset() {
  if (isReset) return;
  isReset = true;
  phase_ = Phase::Wait;
  phaseLeft_ = kResetWait;
}

void Carota::moveCamera(float toZ, float seconds) {
  eng::Transform* cam = telecamera.get();
  camFrom_ = cam ? cam->position().z : toZ;
  camTo_ = toZ;
  camDur_ = seconds;
  camT_ = 0;
}

void Carota::beginOut() {
  tagli = 0;
  canSlice = false;
  if (eng::TextMesh* t = scrittaPunti.get()) t->text = std::to_string(punti);
  moveCamera(posizioneIniziale.z, kResetOut);
  if (eng::GameObject* v = carota.get()) {
    fromPos_ = v->transform().position();
    toPos_ = posizioneCarotaEsce ? posizioneCarotaEsce->position() : fromPos_;
    fromScale_ = v->transform().localScale();
    toScale_ = {0, 0, 0};
    // Every slice rides along with it as it goes.
    if (CarotaPezzi* s = scriptCarota.get())
      for (auto& p : s->pezziCarota)
        if (eng::Rigidbody* b = p.get()) b->setKinematic(true);
  }
  phase_ = Phase::Out;
  phaseLeft_ = kResetOut;
}

void Carota::park(eng::GameObject& v) {
  // Back to how it was made, out of sight under the table: every slice in place and still.
  if (auto* slices = v.getComponentInChildren<CarotaPezzi>()) {
    slices->restore();
    slices->show(false);
  }
  v.transform().setLocalScale({1, 1, 1});
  for (size_t i = 0; i < templateCarotas.size(); ++i)
    if (templateCarotas[i].get() == &v) v.transform().setPosition(seat_ + parkOffset(static_cast<int>(i)));
}

void Carota::makeVegetable() {
  if (idCut == 0) posZ = 0.8f;
  else if (idCut >= 1 && idCut <= 8) posZ = 1.3f;
  if (idCut < 0 || idCut >= static_cast<int>(templateCarotas.size())) return;
  eng::GameObject* v = templateCarotas[static_cast<size_t>(idCut)].get();
  if (!v) return;
  // Each kind is made once with the scene and waits under the table between turns, so a
  // change creates nothing; its seat is where its template was laid.
  const eng::Vec3 seat = v->transform().position() - parkOffset(idCut);
  seat_ = seat;
  if (eng::Transform* s = posizioneCarotaSeduta.get()) s->setPosition(seat);
  if (eng::Transform* e = posizioneCarotaEntra.get()) e->setPosition(seat + entryOffset);
  carota = v;
  scriptCarota = v->getComponentInChildren<CarotaPezzi>();
  if (CarotaPezzi* s = scriptCarota.get()) s->show(true);
  fromPos_ = seat + entryOffset;
  toPos_ = seat;
  fromScale_ = toScale_ = v->transform().localScale();
  v->transform().setPosition(fromPos_);
}

void Carota::beginIn() {
  if (eng::GameObject* v = carota.get()) park(*v);
  carota = nullptr;
  scriptCarota = nullptr;
  makeVegetable();
  phase_ = Phase::In;
  phaseLeft_ = kResetIn;
}

void Carota::finishChange() {
  phase_ = Phase::None;
  canSlice = true;
  isReset = false;
}

void Carota::update() {
  const bool held = play && play->paused();
  if (eng::Animator* a = animazione.get()) a->speed = held ? 0.0f : 1.0f;
  if (held) return;
  const float dt = eng::Time::unscaledDeltaTime();

  if (chopLeft_ > 0) {
    chopLeft_ -= dt;
    if (chopLeft_ <= 0) {
      // From the last step's target, not from where a running step has got to, so quick
      // chops never fall short of the vegetable's slices.
      moveCamera(camTo_ + posZ, kChopSeconds);
      isSlicing = false;
    }
  }
  if (camT_ < 1) {
    camT_ = camDur_ > 0 ? std::min(1.0f, camT_ + dt / camDur_) : 1;
    if (eng::Transform* cam = telecamera.get()) {
      eng::Vec3 p = cam->position();
      p.z = camFrom_ + (camTo_ - camFrom_) * easeOut(camT_);
      cam->setPosition(p);
    }
  }

  if (phase_ == Phase::None) return;
  phaseLeft_ -= dt;
  const float length = phase_ == Phase::Out ? kResetOut : kResetIn;
  if (phase_ != Phase::Wait)
    if (eng::GameObject* v = carota.get()) {
      const float t = easeOut(std::clamp(1 - phaseLeft_ / length, 0.0f, 1.0f));
      v->transform().setPosition(eng::lerp(fromPos_, toPos_, t));
      v->transform().setLocalScale(eng::lerp(fromScale_, toScale_, t));
    }
  if (phaseLeft_ > 0) return;
  switch (phase_) {
    case Phase::Wait: beginOut(); break;
    case Phase::Out: beginIn(); break;
    case Phase::In: finishChange(); break;
    case Phase::None: break;
  }
}

}  // namespace calmora
