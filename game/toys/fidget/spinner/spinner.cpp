#include "game/toys/fidget/spinner/spinner.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

constexpr float kRayLength = 100;
constexpr float kBrakeSpeed = 10;  // degrees per frame: a touch on a faster spinner brakes it

}  // namespace

float Spinner::Angle360(eng::Vec3 from, eng::Vec3 to, eng::Vec3 right) {
  const float a = eng::angle(from, to);
  return eng::angle(right, to) > 90 ? 360 - a : a;
}

float Spinner::fingerAngle(eng::Vec3 p) const {
  eng::Vec3 centre = transform().position();
  eng::Vec3 v = p - centre;
  v.z = 0;
  return Angle360(eng::Vec3::up(), v, eng::Vec3::right());
}

void Spinner::start() {
  if (!teleCamera) teleCamera = eng::Camera::main();
  if (auto* s = myAudio.get()) {
    s->loop = true;
    s->volume = 0;
  }
}

void Spinner::readTouch() {
  const auto fingers = play->fingers();
  if (fingers.size() == 1) {
    const ToyFinger& t = fingers[0];
    inputGiu = t.began;
    inputSu = t.ended;
    inputOn = true;
    inputPosition = {t.position.x, t.position.y, 0};
    touchMoved_ = t.delta.x != 0 || t.delta.y != 0;
  } else {
    // Stale began/ended flags would replay the last touch every frame while two fingers rest.
    inputGiu = inputSu = inputOn = false;
  }
}

eng::Vec3 Spinner::worldPoint(eng::Vec3 screen) const {
  // Where the touch's ray crosses the spinner's plane (z = 0).
  eng::Camera* cam = teleCamera.get();
  if (!cam) return {};
  eng::Ray ray = cam->screenPointToRay({screen.x, screen.y});
  if (std::abs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, 0};
  float t = -ray.origin.z / ray.direction.z;
  eng::Vec3 p = ray.origin + ray.direction * t;
  return {p.x, p.y, 0};
}

bool Spinner::hitsSpinner(eng::Vec3& point) const {
  eng::Camera* cam = teleCamera.get();
  if (!cam) return false;
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(cam->screenPointToRay({inputPosition.x, inputPosition.y}), hit, kRayLength, layerMask))
    return false;
  point = {hit.point.x, hit.point.y, 0};
  return true;
}

void Spinner::turn(float degrees) {
  if (eng::Transform* t = spinner.get()) t->rotate(eng::Vec3::forward(), -degrees, eng::Space::Self);
  turned_ += std::abs(degrees);
  if (turned_ >= 360) {
    const float whole = std::floor(turned_ / 360);
    turned_ -= whole * 360;
    play->figures().add("turns", static_cast<long long>(whole));
  }
}

void Spinner::update() {
  if (play->paused()) {
    // Standing still under a popup, it makes no sound; the speed it keeps brings the whirr back.
    if (auto* s = myAudio.get()) s->volume = 0;
    return;
  }
  const float dt = eng::Time::deltaTime();

  // The offer stops the spinner when it opens (called at once, so `this` is alive); its reward
  // comes back through the picker.
  play->modelOfferByTime([this] { angoloInerzia = 0; });

  readTouch();

  if (inputGiu && hitsSpinner(posToccoStart)) {
    if (std::abs(angoloInerzia) > kBrakeSpeed) {
      toccato = true;
      timerToccato = 0;
    } else {
      premuto = true;
      angoloInerzia = 0;
    }
    angoloIniziale = angoloLastFrame = angoloCorrente = fingerAngle(posToccoStart);
  }

  if (inputOn) {
    if (toccato) {
      timerToccato += dt;
      if (timerToccato > sogliaToccato) {
        timerToccato = 0;
        premuto = true;
        toccato = false;
        angoloInerzia = 0;
        // The drag takes over from where the finger is now, not where an old drag ended.
        angoloLastFrame = angoloCorrente = fingerAngle(worldPoint(inputPosition));
        play->figures().add("brakes");
      }
    }
    // A finger lifted where it last was has no step of its own: the fling keeps the step of the
    // last frame it moved in.
    if (premuto && !(inputSu && !touchMoved_)) {
      posizioneDragger = worldPoint(inputPosition);
      angoloCorrente = fingerAngle(posizioneDragger);
      deltaAngolo = angoloCorrente - angoloLastFrame;
      // Crossing straight up jumps by nearly 360; the short way round is the finger's real step
      // (and its direction is the fling's).
      if (deltaAngolo > 180) deltaAngolo -= 360;
      if (deltaAngolo < -180) deltaAngolo += 360;
      turn(deltaAngolo);
    }
  }

  if (inputSu) {
    if (premuto) {
      premuto = false;
      eng::log::debug("spinner: last drag step {}", deltaAngolo);
      if (auto* s = myAudio.get(); s && !s->isPlaying()) s->Play();
      angoloInerzia = std::clamp(deltaAngolo * modificatoreInerzia, -clampInerzia, clampInerzia);
      if (angoloInerzia != 0) play->figures().add("flings");
    }
    // A braking touch let go early does not stay armed for the next touch.
    toccato = false;
    timerToccato = 0;
  } else if (!inputOn && play->fingers().empty() && premuto) {
    // The drag's finger left among others: no fling, and no drag left hanging.
    premuto = false;
  }

  if (angoloInerzia != 0) {
    turn(angoloInerzia);
    if (std::abs(angoloInerzia) > 0.1f) {
      const float step = dt * coefficenteFrenata;
      angoloInerzia = angoloInerzia > 0 ? std::max(0.0f, angoloInerzia - step) : std::min(0.0f, angoloInerzia + step);
    } else {
      angoloInerzia = 0;
    }
  }

  angoloLastFrame = angoloCorrente;

  showBlur();

  const float volume = clampInerzia > 0 ? std::abs(angoloInerzia) / clampInerzia : 0;
  if (auto* s = myAudio.get()) {
    s->volume = volume;
    s->pitch = 0.8f + 0.45f * volume;  // the whirr rises with the speed
  }
  if (volume > 0) {
    timerRotate += dt;
    if (timerRotate >= 0.5f) {
      timerRotate = 0;
      play->relax();
    }
  }
}

void Spinner::showBlur() {
  eng::GameObject* b = blur.get();
  if (!b || !blurMaterial) return;
  const float k = std::clamp((std::abs(angoloInerzia) - kBlurFrom) / (kBlurFull - kBlurFrom), 0.0f, 1.0f);
  blurMaterial->color.a = k * kBlurMaxAlpha;
  if (b->activeSelf() != (k > 0)) b->setActive(k > 0);
}

// --- Designs ---

void Spinner::ShowDesign(int id) {
  if (id < 0 || id >= static_cast<int>(models.size())) return;
  design_ = id;
  for (size_t i = 0; i < models.size(); ++i)
    if (auto* m = models[i].get()) m->setActive(static_cast<int>(i) == id);
  if (capMaterial && static_cast<size_t>(id) < capColors.size()) capMaterial->color = capColors[static_cast<size_t>(id)];
  if (blurMaterial && static_cast<size_t>(id) < bodyColors.size())
    blurMaterial->color = bodyColors[static_cast<size_t>(id)].withAlpha(blurMaterial->color.a);
  angoloInerzia = 0;
  play->figures().set("design", id);
}

}  // namespace calmora
