/*
 * Turns shaking into answers, one update at a time. A shaking frame refills timerShaking and jolts
 * the camera. When the timer runs out, stopShaking eases the camera home and starts a reveal if
 * the answer is still covered. sequence_ lets one fade run at a time, and stepSequence moves the
 * cover's alpha until that fade is over. moveRig comes last and applies the frame's offset to the
 * camera and the wobble to the ball.
 */
#include "game/toys/fidget/magic_ball/magic_ball.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_stage.h"

#include <algorithm>
#include <cmath>

namespace calmora {

namespace {
constexpr float kBuzzGap = 0.1f;  // a held shake pulses at most this often
constexpr float kRigHome = 1;     // seconds the camera takes to settle after a shake
const eng::Color kCover{0.02f, 0.02f, 0.05f, 1};
}  // namespace

void MagicBall::start() {
  setupShakeFilter();
  // The rest focus is taken once, before moveRig first writes to the rig. Offsets are added to
  // this value, so jolts don't pile up.
  if (ToyCameraFit* rig = telecamera.get()) rigRest_ = rig->focus;
  setCover(1);
  if (scrittaTutorial) scrittaTutorial->setActive(true);
  // The rattle runs silent all along and is turned up while the ball shakes.
  if (play && suonoCassa) rattle_ = play->sfx(suonoCassa, {.volume = 0, .loop = true});
}

void MagicBall::onDisable() {
  if (play && rattle_) play->stop(rattle_);
  rattle_ = nullptr;
}

void MagicBall::Press(const ToyFinger&) {
  if (play && play->paused()) return;
  shakeByHand(kShakeHold);
}

// alpha_ keeps the unclamped value and only the colour is clamped. stepSequence ends a fade when
// alpha_ passes below 0 or above 1, which a clamped value could not do.
void MagicBall::setCover(float alpha) {
  alpha_ = alpha;
  if (eng::MeshRenderer* r = spriteRisposta.get())
    r->propertyBlock().setColor("_Color", {kCover.r, kCover.g, kCover.b, std::clamp(alpha, 0.0f, 1.0f)});
}

void MagicBall::shakeFrame() {
  if (rispostaRivelata && sequence_ == Sequence::None) startCover();
  // Runs on each shaking frame, but hasShaked stays set until stopShaking, so one long shake
  // counts once.
  if (!hasShaked && play) play->figures().add("shakes");
  hasShaked = true;
  if (scrittaTutorial) scrittaTutorial->setActive(false);
  auto& rnd = eng::Random::global();
  rigOffset_ = {rnd.range(-potenzaShake, potenzaShake), rnd.range(-potenzaShake, potenzaShake), 0};
  // Cancels an easing still under way, which would overwrite the new jolt in moveRig.
  rigBack_ = 0;
  timerShaking = kShakeHold;
  if (sinceBuzz_ >= kBuzzGap && play) {
    play->buzz();
    sinceBuzz_ = 0;
  }
  if (eng::AudioSource* a = rattle_.get()) a->volume = 1;
}

void MagicBall::stopShaking() {
  eng::log::debug("StopShaking");
  rigFrom_ = rigOffset_;
  rigBack_ = kRigHome;
  if (sequence_ == Sequence::None) {
    eng::log::debug("Shaked");
    if (!rispostaRivelata) startReveal();
  }
  if (eng::AudioSource* a = rattle_.get()) a->volume = 0;
  hasShaked = false;
}

// Starts with the cover fully dark, so the die turns and the text changes unseen.
void MagicBall::startReveal() {
  sequence_ = Sequence::Reveal;
  isPlaying = true;
  auto& rnd = eng::Random::global();
  if (eng::Transform* die = pernoDelPerno.get()) die->setLocalEulerAngles({0, 0, rnd.range(-45.0f, 45.0f)});
  if (play && suonoAppari) play->sfx(suonoAppari, {.volume = 0.35f, .randomPitch = 0.1f});
  if (!risposte.empty()) {
    lastAnswer_ = static_cast<size_t>(rnd.range(0, static_cast<int>(risposte.size())));
    if (eng::TextMesh* t = scrittaRisposta.get()) t->text = risposte[lastAnswer_];
  }
}

void MagicBall::startCover() {
  sequence_ = Sequence::Cover;
  isPlaying = true;
}

void MagicBall::stepSequence(float dt) {
  if (sequence_ == Sequence::Reveal) {
    setCover(alpha_ - dt * velocitaFadeOut);
    if (alpha_ < 0) {
      rispostaRivelata = true;
      isPlaying = false;
      sequence_ = Sequence::None;
      if (play) play->figures().add("answers");
    }
  } else if (sequence_ == Sequence::Cover) {
    // Covering runs three times as fast as revealing: at the default speed of 2 it takes about 1/6
    // s. That is shorter than kShakeHold, so the cover is normally closed before stopShaking
    // checks whether it may reveal.
    setCover(alpha_ + dt * velocitaFadeOut * 3);
    if (alpha_ > 1) {
      rispostaRivelata = false;
      isPlaying = false;
      sequence_ = Sequence::None;
    }
  }
}

void MagicBall::moveRig(float dt) {
  if (rigBack_ > 0) {
    rigBack_ = std::max(0.0f, rigBack_ - dt);
    // Halfway through the second k is 0.5 and a quarter of the last jolt remains; at the end the
    // offset is exactly zero.
    const float k = rigBack_ / kRigHome;
    rigOffset_ = rigFrom_ * (k * k);  // eases out as it settles
  }
  if (ToyCameraFit* rig = telecamera.get()) rig->focus = rigRest_ + rigOffset_;
  if (eng::Transform* b = ballBody.get()) {
    // The liquid inside sloshes: the ball rocks a little while it shakes.
    const float t = static_cast<float>(eng::Time::time());
    const float a = isShaking ? 4.0f : 0.0f;
    b->setLocalEulerAngles({std::sin(t * 31) * a, std::sin(t * 23) * a, std::sin(t * 37) * a});
  }
}

void MagicBall::update() {
  if (!play || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  sinceBuzz_ += dt;
  if (shakingNow(dt)) shakeFrame();
  timerShaking -= dt;
  isShaking = timerShaking >= 0;
  // The timer goes on falling below zero while the ball rests, so hasShaked makes this run once
  // per shake.
  if (timerShaking < 0 && hasShaked) stopShaking();
  stepSequence(dt);
  moveRig(dt);
}

}  // namespace calmora
