#include "game/toys/fidget/balloons/balloons.h"

#include "engine/core/log.h"
#include "engine/core/math/angles.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cstdio>

namespace calmora {

void Balloons::start() {
  // This balloon's own mesh, so its weights are not shared with the template's.
  if (auto* r = meshPalloncino.get()) {
    r->mesh();
    int shapes = r->mesh().blendShapeCount();
    numPalloncino = shapes > 0 ? eng::Random::global().range(0, shapes) : 0;
  }
  if (auto* r = meshPompa.get()) r->mesh();
  Colora();
  showCount();
}

// Reads sharedMesh so that a const query doesn't create a mesh instance. The result trails
// valorePalloncino, because the drawn weight is eased towards it.
float Balloons::balloonWeight() const {
  const auto* r = meshPalloncino.get();
  if (!r || !r->sharedMesh || numPalloncino >= r->sharedMesh->blendShapeCount()) return 0;
  return r->sharedMesh->blendShapeWeight(numPalloncino);
}

void Balloons::update() {
  if (play->paused()) return;  // the popup holds the balloon as it is
  const float dt = eng::Time::deltaTime();
  eng::MeshRenderer* balloon = meshPalloncino.get();
  if (balloon && numPalloncino < balloon->mesh().blendShapeCount()) {
    float w = balloon->mesh().blendShapeWeight(numPalloncino);
    balloon->mesh().setBlendShapeWeight(numPalloncino, eng::lerp(w, valorePalloncino, dt * 10));
  }

  valorePompa += pompaGiu ? dt * velocitaPressionePompa : -dt * velocitaSalitaPompa;
  valorePompa = std::clamp(valorePompa, 0.0f, 100.0f);
  timerPompaGiu = pompaGiu ? timerPompaGiu + dt : 0;
  // A plunger at the bottom pushes no more air.
  isPumping = stroking_ || (pompaGiu && timerPompaGiu > sogliaTempoPompa && valorePompa != 100.0f);

  valorePalloncino += isPumping ? dt * velocitaGonfio * timerPompaGiu : -dt * velocitaSgonfio;
  valorePalloncino = std::clamp(valorePalloncino, 0.0f, 100.0f);
  if (valorePalloncino >= 100.0f) StaccaPalloncino();

  if (eng::MeshRenderer* pump = meshPompa.get(); pump && pump->mesh().blendShapeCount() > 0)
    pump->mesh().setBlendShapeWeight(0, valorePompa);
}

void Balloons::ToccaPompa() {
  if (play->paused()) return;
  if (!pompaGiu) Pompa();
  pompaGiu = true;
}

void Balloons::LasciaPompa() {
  // Taken even under a popup (a pause cancels the finger): the pump must not stay held.
  pompaGiu = false;
  if (eng::Transform* h = TayCam.get()) {
    // The press tween may still be running after a quick tap; left alive, it would move the handle
    // along with this one.
    handle_.kill();
    handle_ = eng::tween::moveLocalY(*h, kHandleUp, 0.5f);
  }
  if (eng::Transform* k = kim.get()) {
    needle_.kill();
    needle_ = eng::tween::rotateLocal(*k, eng::Vec3{0, 180, 90}, 0.2f);
  }
}

void Balloons::Pompa() {
  play->relax();
  play->sfx(suonoPompa, {.randomPitch = 0.1f});
  play->buzz();
  play->figures().add("pumps");
  if (eng::Transform* h = TayCam.get()) {
    handle_.kill();
    handle_ = eng::tween::moveLocalY(*h, kHandleDown, 0.2f);
  }
  if (eng::Transform* k = kim.get()) {
    needle_.kill();
    needle_ = eng::tween::rotateLocal(*k, eng::Vec3{0, 180, 270}, 0.2f);
  }
}

void Balloons::GonfiaPalloncino() {
  float pump = 0;
  if (eng::MeshRenderer* p = meshPompa.get(); p && p->mesh().blendShapeCount() > 0) pump = p->mesh().blendShapeWeight(0);
  // One lump, not scaled by time, that shrinks as the plunger goes down. At speed 10 a plunger
  // weight of 95 adds 50, while 90 or less adds at least 100 and bursts the balloon at once.
  float added = std::max(0.0f, (100 - pump) * velocitaGonfio);
  eng::log::debug("{}", added);
  valorePalloncino += added;
  // The burst leaves the new balloon empty; topping it back up to 100 would burst it again.
  if (valorePalloncino >= 100) StaccaPalloncino();
}

void Balloons::StaccaPalloncino() {
  eng::log::debug("Gonfiato!");
  play->sfx(suonoEsplosione);
  if (eng::MeshRenderer* b = meshPalloncino.get()) {
    if (numPalloncino < b->mesh().blendShapeCount()) b->mesh().setBlendShapeWeight(numPalloncino, 0);
    if (eng::ParticleSystem* p = particelle.get()) {
      // The confetti leave from where the balloon was, in the colour of the one that burst.
      p->startColor = eng::ColorRange(colore, eng::lerp(colore, eng::Color::white(), 0.45f));
      p->emit(kConfetti);
    }
  }
  valorePalloncino = 0;
  play->buzz();
  if (eng::MeshRenderer* b = meshPalloncino.get(); b && b->mesh().blendShapeCount() > 0)
    numPalloncino = eng::Random::global().range(0, b->mesh().blendShapeCount());
  Colora();
  ++pallonciniScoppiati;
  showCount();
  play->figures().add("bursts");
  play->countAction();
}

void Balloons::Colora() {
  // The last colour of the list is never drawn; a list of one still has its colour.
  if (!colori.empty()) {
    // Five colours give last = 4 and indices 0 to 3; a single one gives 1 rather than 0, which
    // keeps the range from being empty.
    int last = std::max(1, static_cast<int>(colori.size()) - 1);
    colore = colori[static_cast<std::size_t>(eng::Random::global().range(0, last))];
  }
  if (eng::MeshRenderer* b = meshPalloncino.get()) b->material().color = colore;
  vecchioColore = colore;
}

void Balloons::PompaStroke() {
  // A stroke still waiting would otherwise clear stroking_ partway through the new one.
  stopRoutine(stroke_);
  stroke_ = startRoutine(stroke());
}

eng::Routine Balloons::stroke() {
  stroking_ = true;
  co_await eng::seconds(durataPompaggio);
  stroking_ = false;
}

void Balloons::showCount() {
  std::snprintf(countText_, sizeof countText_, "%d", pallonciniScoppiati);
  if (eng::TextMesh* t = scrittaPunti.get()) t->text = countText_;
}

}  // namespace calmora
