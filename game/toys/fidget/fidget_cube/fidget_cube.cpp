/*
 * Runs the fidget cube's controls: push buttons, ball, switch, gears, joystick, dial and breathe
 * pad, plus the choice of its design. Handlers move a part, give sound or vibration, feed the
 * relax meter through relax and log the control through count. The joystick, dial and pad share
 * one pattern: Entra opens a gate, Keep sets the loudness of a loop that start left playing
 * silently, and Lascia closes the gate and mutes it. Dragged controls carry a counted flag, so a
 * long drag adds one to the figures rather than one per event.
 */
#include "game/toys/fidget/fidget_cube/fidget_cube.h"

#include "engine/core/math/ease.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"

namespace calmora {
namespace {

void vibrate() {
  if (auto* v = VibrationController::instance()) v->Vibrate();
}

// A looping source that follows the finger: started once, silent until a finger moves on it.
void startSilent(eng::AudioSource* s) {
  if (!s) return;
  s->loop = true;
  // Muted before Play, so the loop's start is not heard. From here on the handlers change only the
  // volume and never restart the clip.
  s->volume = 0;
  if (!s->isPlaying()) s->Play();
}

void setVolume(eng::AudioSource* s, float v) {
  if (s) s->volume = v;
}

}  // namespace

// Hides the badges of designs the hub reports as earned, shows design 0, then puts the joystick at
// rest and sets the three loops running. The Keep handlers rely on those loops already playing.
void FidgetCube::start() {
  auto* hub = OrvCalmoraController::instance();
  if (DesignPicker* p = picker.get()) {
    for (size_t i = 0; i < p->iconRewards.size(); ++i)
      if (hub && hub->GetItemSkinReward(static_cast<int>(i), ""))
        if (auto* badge = p->iconRewards[i].get()) badge->setActive(false);
  }
  InitItem(0);
  joystickAtRest();
  startSilent(audioSourceJoystick.get());
  startSilent(audioSourceGirello.get());
  startSilent(audioSourceBreathe.get());
}

void FidgetCube::update() {
  auto* hub = OrvCalmoraController::instance();
  if (hub && hub->isGamePause) return;
  if (DesignPicker* p = picker.get()) p->CheckModelOfferBuyTime(nullptr, 0);
}

// Looked up on every call; a cube with no ToyFigures above it gets null, and both callers then
// skip the tally.
ToyFigures* FidgetCube::figures() { return gameObject().getComponentInParent<ToyFigures>(); }

void FidgetCube::relax() {
  if (auto* m = CanvasProcessRelax::instance()) m->SetRelax(1, true, 0.2f);
}

void FidgetCube::count(const char* control) {
  if (auto* f = figures()) f->add(control);
}

// --- Designs ---

void FidgetCube::InitItem(int id) {
  DesignPicker* p = picker.get();
  // With no picker there is nothing to unlock, so the design is shown directly.
  if (!p) {
    ShowDesign(id);
    return;
  }
  // The picker decides: design 0 and earned designs at once, a locked one after its video.
  p->OnClickChooseItem(id);
}

void FidgetCube::OnEarned(int id) {
  if (DesignPicker* p = picker.get()) p->OnEarned(id);  // runs ShowDesign through its action
  else ShowDesign(id);
}

// An id outside texture2Ds is ignored and the current design stays. Otherwise the texture is
// swapped on the material itself, so whatever shares materialeFid changes with it.
void FidgetCube::ShowDesign(int id) {
  if (id < 0 || id >= static_cast<int>(texture2Ds.size())) return;
  design_ = id;
  if (materialeFid) materialeFid->mainTexture = texture2Ds[static_cast<size_t>(id)];
  if (auto* f = figures()) f->set("design", id);
}

// --- Push buttons ---

void FidgetCube::PremiBottone(int tasto) {
  if (tasto < 0 || tasto >= kButtons) return;
  auto idx = static_cast<size_t>(tasto);
  eng::Transform* b = buttons[idx].get();
  // The flag stays set from the press until the release tween ends. Both moves are relative to the
  // current height, so a second press halfway down would leave the button resting too low.
  if (!b || isBottoneAnimating[idx]) return;
  vibrate();
  isBottoneAnimating[idx] = true;
  // The duration is a number of frames at the current frame's length: a velocityButton of 6 at
  // 1/60 s gives 0.1 s.
  float duration = velocityButton * eng::Time::deltaTime();
  eng::Ref<FidgetCube> self(this);
  eng::tween::moveLocalY(*b, b->localPosition().y - rientranzaBottoni, duration)
      .ease(eng::Ease::InOutSine)
      .onComplete([self, tasto] {
        if (auto* c = self.get()) c->RilasciaBottone(tasto);
      });
  if (auto* audio = AudioController::instance()) audio->PlaySfx(suonoBottone, false, 0, false);
  relax();
  count("buttons");
}

// The second half of a press, started when the downward tween completes. It adds back the same
// rientranzaBottoni: from 0.5 with a travel of 0.1, the button goes to 0.4 and returns to 0.5.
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

void FidgetCube::GiraSfera(Tocco& tocco) {
  eng::Transform* s = sfera.get();
  eng::Transform* inner = sferaY.get();
  if (!s || !inner) return;
  float dt = eng::Time::deltaTime();
  eng::Vec3 centre = s->position();
  // Sideways movement turns the outer transform about the world's up axis, and vertical movement
  // turns the inner one about the world's right axis. Both pivot on the outer one's position, read
  // once beforehand, so the ball spins in place.
  s->rotateAround(centre, eng::Vec3::up(), tocco.delta.x * velocitaRotazioneSferaY * dt);
  inner->rotateAround(centre, eng::Vec3::right(), tocco.delta.y * velocitaRotazioneSferaX * dt);
  vibrate();
  // The fourth argument grows with the finger's movement, so a delta of length 0.005 passes 1.
  if (auto* sm = SoundManager::Instance()) sm->Play(suonoSfera, 1, 0.05f, tocco.delta.length() * 200, 1, true);
  relax();
  if (!ballCounted_) {
    ballCounted_ = true;
    count("ball");
  }
}

// Ends a ball drag: stops the sound effects and lets the next drag be counted again.
void FidgetCube::GiraRele(Tocco&) {
  if (auto* sm = SoundManager::Instance()) sm->StopSFX();
  ballCounted_ = false;
}

// --- Switch ---

void FidgetCube::AzionaInterruttore() {
  bool wasOn = interruttoreAcceso;
  interruttoreAcceso = !interruttoreAcceso;
  // One of the two colliders is on after a flip, the low one when the switch is on and the upper
  // one when it is off, so the next touch meets the side that can be pressed.
  if (auto* low = boxColliderInterruttoreGiu.get()) low->setEnabled(interruttoreAcceso);
  if (auto* up = boxColliderInterruttoreSu.get()) up->setEnabled(!interruttoreAcceso);
  if (auto* audio = AudioController::instance()) audio->PlaySfx(suonoInterrutore, false, 0, false);
  vibrate();
  if (eng::Transform* lever = battat.get()) {
    eng::Tweens::kill(*lever);  // a quick second flip takes over from the first swing
    // Uses the state before the flip: turning off swings the lever to -40 degrees, turning on
    // brings it back to 0.
    eng::tween::rotateLocal(*lever, eng::Vec3{0, 0, wasOn ? -40.0f : 0.0f}, velocitaInterruttore)
        .ease(eng::Ease::OutBounce);
  }
  relax();
  count("switch");
}

// --- Gears ---

void FidgetCube::PrendiIngranaggio(int val) {
  // Has to run before GiraIngranaggio, which turns whichever gear was chosen here. The index is
  // stored unchecked and tested there, so a bad one simply turns nothing.
  ingranaggioAttivo = val;
  gearCounted_ = false;
}

void FidgetCube::GiraIngranaggio(Tocco& tocco) {
  if (ingranaggioAttivo < 0 || ingranaggioAttivo >= static_cast<int>(ingranaggi.size())) return;
  eng::Transform* g = ingranaggi[static_cast<size_t>(ingranaggioAttivo)].get();
  if (!g) return;
  // The axis is the gear's own right, taken through its own position, so it spins on its axle
  // however the cube is turned.
  g->rotateAround(g->position(), g->right(), tocco.delta.y * velocitaIngranaggio * eng::Time::deltaTime());
  vibrate();
  if (auto* sm = SoundManager::Instance()) sm->Play(suonoIngranaggio, 1, 0.08f, 1, 1, true);
  relax();
  if (!gearCounted_) {
    gearCounted_ = true;
    count("gears");
  }
}

// --- Joystick ---

void FidgetCube::EntraJoystick() { joystickToccato = true; }

// Drives the sound, relax meter and tally, while GiraJoystick moves the stick. The volume follows
// the finger's speed, so holding still silences the loop without ending the touch.
void FidgetCube::KeepJoystick(Tocco& tocco) {
  if (!joystickToccato) return;
  eng::AudioSource* s = audioSourceJoystick.get();
  setVolume(s, tocco.delta.length() * 200);
  if (tocco.isOnObject) {
    relax();
    if (!joystickCounted_) {
      joystickCounted_ = true;
      count("joystick");
    }
  } else {
    // Off the control the finger may still be moving, so the volume just set from its delta is
    // cancelled.
    setVolume(s, 0);
  }
}

void FidgetCube::GiraJoystick(Tocco& tocco) {
  if (!tocco.isOnObject) return;
  eng::Transform* stick = joystick.get();
  eng::Transform* base = centroJoystick.get();
  if (!stick || !base) return;
  eng::Vec3 d = (base->position() - tocco.posizioneWorld).normalized();
  stick->lookAt(d * inclinazioneJoystick, base->up());
  vibrate();
}

// Closes the gate KeepJoystick checks, mutes the loop and clears the counted flag. The stick
// returns in one step, without a tween.
void FidgetCube::LasciaJoystick() {
  setVolume(audioSourceJoystick.get(), 0);
  joystickAtRest();
  joystickToccato = false;
  joystickCounted_ = false;
}

// Shared by start and LasciaJoystick, so a released stick takes the same pose it opened with.
void FidgetCube::joystickAtRest() {
  eng::Transform* stick = joystick.get();
  eng::Transform* base = centroJoystick.get();
  if (stick && base) stick->lookAt(base->position(), -base->up());
}

// --- Dial ---

void FidgetCube::EntraGirello() { girelloToccato = true; }

// Unlike the joystick, the dial is not reset: it stays at the angle where the finger left it.
void FidgetCube::LasciaGirello() {
  girelloToccato = false;
  girelloCounted_ = false;
  setVolume(audioSourceGirello.get(), 0);
}

void FidgetCube::KeepGirello(Tocco& tocco) {
  if (!girelloToccato) return;
  eng::AudioSource* s = audioSourceGirello.get();
  setVolume(s, tocco.delta.length() * 200);
  // Relaxing and counting need the finger on the dial, but the gate stays open when it slides off,
  // so sliding back resumes the sound under the same count.
  if (tocco.isOnObject) {
    relax();
    if (!girelloCounted_) {
      girelloCounted_ = true;
      count("dial");
    }
  } else {
    setVolume(s, 0);
  }
}

void FidgetCube::GiraGirello(Tocco& tocco) {
  if (!tocco.isOnObject) return;
  eng::Transform* dial = girello.get();
  eng::Transform* centre = centroGirello.get();
  if (!dial || !centre) return;
  // The angle runs from the centre's up to the finger, about the centre's forward: a finger
  // straight above gives 0, one level with the centre 90 or -90 by side. It is absolute, so the
  // dial follows the finger's position and gathers no error from small steps.
  float angle = eng::signedAngle(centre->up(), tocco.posizioneWorld - centre->position(), centre->forward());
  angoloGirello = angle;
  dial->setLocalEulerAngles({0, 0, angle});
  vibrate();
}

// --- Breathe pad ---

void FidgetCube::EntraBreathe() {
  breatheToccato = true;
  if (eng::Transform* pad = breathePad.get()) {
    // Press and release both animate the pad's scale. Killing the earlier tween lets a quick press
    // take over from a pad still springing back.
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
    // Returns to a scale of one, which must therefore be the pad's resting scale. OutBack swells
    // slightly past it before settling.
    eng::tween::scale(*pad, eng::Vec3::one(), 0.5f).ease(eng::Ease::OutBack);
  }
}

// Only the vibration lives here; sound, relax meter and tally are in KeepBreathe.
void FidgetCube::Breathe(Tocco& tocco) {
  if (tocco.isOnObject) vibrate();
}

void FidgetCube::KeepBreathe(Tocco& tocco) {
  if (!breatheToccato) return;
  eng::AudioSource* s = audioSourceBreathe.get();
  // As with the other two loops, a delta of length 0.002 gives a volume of 0.4 and a still finger
  // gives 0.
  setVolume(s, tocco.delta.length() * 200);
  if (tocco.isOnObject) {
    relax();
    if (!breatheCounted_) {
      breatheCounted_ = true;
      count("pad");
    }
  } else {
    setVolume(s, 0);
  }
}

}  // namespace calmora
