/*
 * Answers touches on the cube's buttons, ball, switch, gears, joystick, dial and breathe pad, and
 * swaps the cube's design. The joystick, dial and pad share one pattern: entering sets a flag, the
 * Keep handler works only while it is set, and leaving clears it and silences the loop. Their
 * looping sources are started silent at the beginning, so a Keep handler has only to set the
 * volume from the finger's movement. The other controls play clips as they are worked. The counted
 * flags make one hold add one to its figure, however many frames it lasts.
 */
#include "game/toys/fidget/fidget_cube/fidget_cube.h"

#include "engine/core/math/ease.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/toy_space.h"

#include <cmath>

namespace calmora {
namespace {

// A looping source that follows the finger: started once, silent until a finger moves on it.
void startSilent(eng::AudioSource* s) {
  if (!s) return;
  s->loop = true;
  s->volume = 0;
  if (!s->isPlaying()) s->Play();
}

void setVolume(eng::AudioSource* s, float v) {
  if (s) s->volume = v;
}

}  // namespace

void FidgetCube::start() {
  // The stick is put in its resting pose before any touch, the same pose it returns to on release.
  joystickAtRest();
  startSilent(audioSourceJoystick.get());
  startSilent(audioSourceGirello.get());
  startSilent(audioSourceBreathe.get());
}

void FidgetCube::update() {
  if (play->paused()) return;
  play->modelOfferByTime();
}

void FidgetCube::relax() { play->relax(); }

// A finger resting still on a held control neither buzzes nor raises the meter.
bool FidgetCube::moving(const ToyFinger& tocco) { return tocco.delta.x != 0 || tocco.delta.y != 0; }

void FidgetCube::buzzWhileMoving(const ToyFinger& tocco) {
  if (!moving(tocco)) return;
  BuzzGate* gate = buzzGate.get();
  // Without a gate every moving frame buzzes; with one, the gate decides which frames do.
  if (!gate || gate->take()) play->buzz();
}

void FidgetCube::count(const char* control) { play->figures().add(control); }

// --- Designs ---

void FidgetCube::ShowDesign(int id) {
  // An id outside the texture list is ignored, leaving the current design and its figure as they
  // were.
  if (id < 0 || id >= static_cast<int>(texture2Ds.size())) return;
  design_ = id;
  if (materialeFid) materialeFid->mainTexture = texture2Ds[static_cast<size_t>(id)];
  play->figures().set("design", id);
}

// --- Push buttons ---

void FidgetCube::PremiBottone(int tasto) {
  if (tasto < 0 || tasto >= kButtons) return;
  auto idx = static_cast<size_t>(tasto);
  eng::Transform* b = buttons[idx].get();
  // A button still travelling ignores further presses. The moves are relative to the current
  // height, so a press begun halfway down would leave the button resting too low.
  if (!b || isBottoneAnimating[idx]) return;
  play->buzz();
  isBottoneAnimating[idx] = true;
  // The time is a number of frames at the current frame's length: a velocityButton of 10 at 60
  // frames a second lasts about 0.17 s.
  float duration = velocityButton * eng::Time::deltaTime();
  eng::Ref<FidgetCube> self(this);
  eng::tween::moveLocalY(*b, b->localPosition().y - rientranzaBottoni, duration)
      .ease(eng::Ease::InOutSine)
      .onComplete([self, tasto] {
        // The flag stays set here, because the press is over only when the button has risen again.
        if (auto* c = self.get()) c->RilasciaBottone(tasto);
      });
  play->sfx(suonoBottone);
  relax();
  count("buttons");
}

// Raises the button by the same distance the press lowered it, which brings it back to its
// starting height, and then lets it be pressed again.
void FidgetCube::RilasciaBottone(int tasto) {
  if (tasto < 0 || tasto >= kButtons) return;
  auto idx = static_cast<size_t>(tasto);
  eng::Transform* b = buttons[idx].get();
  if (!b) return;
  float duration = velocityButton * eng::Time::deltaTime();
  eng::Ref<FidgetCube> self(this);
  eng::tween::moveLocalY(*b, b->localPosition().y + rientranzaBottoni, duration)
      .ease(eng::Ease::Linear)
      .onComplete([self, idx] {
        if (auto* c = self.get()) c->isBottoneAnimating[idx] = false;
      });
}

// --- Ball ---

void FidgetCube::GiraSfera(const ToyFinger& tocco) {
  eng::Transform* s = sfera.get();
  eng::Transform* inner = sferaY.get();
  if (!s || !inner) return;
  float dt = eng::Time::deltaTime();
  eng::Vec3 centre = s->position();
  const eng::Vec2 step = toViewport(tocco.delta);
  // Sideways movement turns the outer part about the world's up axis and vertical movement turns
  // the inner part about the world's right axis, both round the same centre.
  s->rotateAround(centre, eng::Vec3::up(), step.x * velocitaRotazioneSferaY * dt);
  inner->rotateAround(centre, eng::Vec3::right(), step.y * velocitaRotazioneSferaX * dt);
  play->buzz();
  // A new clip starts only when the last has ended, so moving frames don't pile up voices. Its
  // volume comes from the step that started it: a step of 0.005 of the view gives 1.
  if (eng::AudioSource* v = ballVoice.get(); !v || !v->isPlaying())
    ballVoice = play->sfx(suonoSfera, {.volume = step.length() * 200, .randomPitch = 0.05f});
  relax();
  if (!ballCounted_) {
    ballCounted_ = true;
    count("ball");
  }
}

// Ends a hold on the ball and also stops the gear's voice. The gear's counted flag is cleared when
// a gear is next taken, not here.
void FidgetCube::GiraRele(const ToyFinger&) {
  play->stop(ballVoice);
  play->stop(gearVoice);
  ballCounted_ = false;
}

// --- Switch ---

void FidgetCube::AzionaInterruttore() {
  bool wasOn = interruttoreAcceso;
  interruttoreAcceso = !interruttoreAcceso;
  // Just one of the two colliders is enabled at a time: the low one while the switch is on, the
  // upper one while it is off.
  if (auto* low = boxColliderInterruttoreGiu.get()) low->setEnabled(interruttoreAcceso);
  if (auto* up = boxColliderInterruttoreSu.get()) up->setEnabled(!interruttoreAcceso);
  play->sfx(suonoInterrutore);
  play->buzz();
  if (eng::Transform* lever = battat.get()) {
    eng::Tweens::kill(*lever);  // a quick second flip takes over from the first swing
    eng::tween::rotateLocal(*lever, eng::Vec3{0, 0, wasOn ? -40.0f : 0.0f}, velocitaInterruttore)
        .ease(eng::Ease::OutBounce);
  }
  relax();
  count("switch");
}

// Finds which side of the lever was touched by casting the finger's ray onto the plate's plane
// through the lever. Only a touch on the side that the present state calls for flips the switch,
// so touching the other side changes nothing.
void FidgetCube::TocchiInterruttore(const ToyFinger& tocco) {
  eng::Transform* lever = battat.get();
  eng::Camera* camera = eng::Camera::main();
  eng::Transform* plate = lever ? lever->parent() : nullptr;
  if (!plate || !camera) return;
  const eng::Ray ray = camera->screenPointToRay(tocco.position);
  const eng::Vec3 normal = plate->up();
  const float facing = eng::dot(ray.direction, normal);
  // A ray almost parallel to the plate has no usable crossing, and the division below would blow
  // up.
  if (std::abs(facing) < 1e-4f) return;
  const float along = eng::dot(lever->position() - ray.origin, normal) / facing;
  // In the plate's own space the sign of x gives the side, however the cube is turned. At x = -0.2
  // the switch flips if it is on and stays if it is off.
  const float side = plate->inverseTransformPoint(ray.getPoint(along)).x;
  // On, the lever leans to the low (negative) side; off, to the high one.
  if ((side < 0) == interruttoreAcceso) AzionaInterruttore();
}

// --- Gears ---

void FidgetCube::PrendiIngranaggio(int val) {
  // The number is stored unchecked; GiraIngranaggio tests it against the list before using it.
  ingranaggioAttivo = val;
  gearCounted_ = false;
}

void FidgetCube::GiraIngranaggio(const ToyFinger& tocco) {
  if (ingranaggioAttivo < 0 || ingranaggioAttivo >= static_cast<int>(ingranaggi.size())) return;
  eng::Transform* g = ingranaggi[static_cast<size_t>(ingranaggioAttivo)].get();
  if (!g) return;
  // Only the vertical part of the drag counts, and the gear spins in place about its own right
  // axis.
  g->rotateAround(g->position(), g->right(), toViewport(tocco.delta).y * velocitaIngranaggio * eng::Time::deltaTime());
  play->buzz();
  if (eng::AudioSource* v = gearVoice.get(); !v || !v->isPlaying())
    gearVoice = play->sfx(suonoIngranaggio, {.randomPitch = 0.08f});
  relax();
  if (!gearCounted_) {
    gearCounted_ = true;
    count("gears");
  }
}

// --- Joystick ---

void FidgetCube::EntraJoystick() { joystickToccato = true; }

void FidgetCube::KeepJoystick(const ToyFinger& tocco) {
  if (!joystickToccato) return;
  eng::AudioSource* s = audioSourceJoystick.get();
  // Loudness follows the finger's step, so a resting finger is silent.
  setVolume(s, toViewport(tocco.delta).length() * 200);
  if (tocco.onObject) {
    if (moving(tocco)) relax();
    // The hold is counted even if the finger rests, while the meter needs movement.
    if (!joystickCounted_) {
      joystickCounted_ = true;
      count("joystick");
    }
  } else {
    setVolume(s, 0);
  }
}

void FidgetCube::GiraJoystick(const ToyFinger& tocco) {
  if (!tocco.onObject) return;
  eng::Transform* stick = joystick.get();
  eng::Transform* base = centroJoystick.get();
  if (!stick || !base) return;
  // Normalising keeps only the bearing from the finger to the base, so the tilt doesn't depend on
  // how far out the finger is.
  eng::Vec3 d = (base->position() - tocco.hitPoint).normalized();
  stick->lookAt(d * inclinazioneJoystick, base->up());
  buzzWhileMoving(tocco);
}

void FidgetCube::LasciaJoystick() {
  setVolume(audioSourceJoystick.get(), 0);
  joystickAtRest();
  joystickToccato = false;
  joystickCounted_ = false;
}

void FidgetCube::joystickAtRest() {
  eng::Transform* stick = joystick.get();
  eng::Transform* base = centroJoystick.get();
  if (stick && base) stick->lookAt(base->position(), -base->up());
}

// --- Dial ---

void FidgetCube::EntraGirello() { girelloToccato = true; }

void FidgetCube::LasciaGirello() {
  girelloToccato = false;
  girelloCounted_ = false;
  setVolume(audioSourceGirello.get(), 0);
}

void FidgetCube::KeepGirello(const ToyFinger& tocco) {
  if (!girelloToccato) return;
  eng::AudioSource* s = audioSourceGirello.get();
  setVolume(s, toViewport(tocco.delta).length() * 200);
  if (tocco.onObject) {
    if (moving(tocco)) relax();
    if (!girelloCounted_) {
      girelloCounted_ = true;
      count("dial");
    }
  } else {
    setVolume(s, 0);
  }
}

void FidgetCube::GiraGirello(const ToyFinger& tocco) {
  if (!tocco.onObject) return;
  eng::Transform* dial = girello.get();
  eng::Transform* centre = centroGirello.get();
  if (!dial || !centre) return;
  // The angle is measured from the centre's up direction to the finger, between -180 and 180. It
  // is set outright, not added, so the dial points to the finger at once wherever it is touched.
  float angle = eng::signedAngle(centre->up(), tocco.hitPoint - centre->position(), centre->forward());
  angoloGirello = angle;
  dial->setLocalEulerAngles({0, 0, angle});
  buzzWhileMoving(tocco);
}

// --- Breathe pad ---

void FidgetCube::EntraBreathe() {
  breatheToccato = true;
  if (eng::Transform* pad = breathePad.get()) {
    // The running tween is stopped first; otherwise a quick press and release would leave two
    // tweens pulling the pad's scale different ways.
    eng::Tweens::kill(*pad);
    eng::tween::scale(*pad, eng::Vec3{1.0f, 0.55f, 1.0f}, 0.25f).ease(eng::Ease::OutSine);
  }
}

void FidgetCube::LasciaBreathe() {
  breatheToccato = false;
  breatheCounted_ = false;
  setVolume(audioSourceBreathe.get(), 0);
  if (eng::Transform* pad = breathePad.get()) {
    eng::Tweens::kill(*pad);
    eng::tween::scale(*pad, eng::Vec3::one(), 0.5f).ease(eng::Ease::OutBack);
  }
}

void FidgetCube::Breathe(const ToyFinger& tocco) {
  // Unlike the joystick and dial, the pad buzzes under a resting finger too.
  if (tocco.onObject) play->buzz();
}

void FidgetCube::KeepBreathe(const ToyFinger& tocco) {
  if (!breatheToccato) return;
  eng::AudioSource* s = audioSourceBreathe.get();
  setVolume(s, toViewport(tocco.delta).length() * 200);
  if (tocco.onObject) {
    if (moving(tocco)) relax();
    if (!breatheCounted_) {
      breatheCounted_ = true;
      count("pad");
    }
  } else {
    // Sliding off the pad silences it without ending the hold, so coming back is heard again but
    // not counted twice.
    setVolume(s, 0);
  }
}

}  // namespace calmora
