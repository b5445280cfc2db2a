/*
 * Turns a toy's requests into calls on the hub's services, each looked up anew per call, so a
 * missing service makes the request do nothing or give a neutral answer. Sounds, figures, fingers
 * and picker offers depend on the ToySession that attach() stores and detach() clears. A sound
 * takes a voice from that session, is set up from SfxParams, shown to the watcher and then
 * counted.
 */
#include "game/app/play/toy_play.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/loop/motion_preference.h"
#include "engine/storage/settings.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_session.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_controller.h"

#include <algorithm>

namespace calmora {
namespace {

// Figures counted while no toy runs (a toy built alone) land here and are never reported.
ToyFigures& spareFigures() {
  // One object for the whole process: counts from separate toys without a session add up here.
  static ToyFigures spare;
  return spare;
}

}  // namespace

bool ToyPlay::reducedMotion() const { return eng::MotionPreference::reduced(); }

bool ToyPlay::paused() const {
  auto* hub = eng::service<OrvCalmoraController>();
  return hub && hub->isGamePause;
}

void ToyPlay::relax(int countRate, bool isReduced, float timeSpeed) {
  if (auto* meter = eng::service<CanvasProcessRelax>()) meter->SetRelax(countRate, isReduced, timeSpeed);
}

eng::Ref<eng::AudioSource> ToyPlay::sfx(const eng::audio::ClipPtr& clip, const SfxParams& params) {
  // Noted before the checks below, so a request that finds no clip, session or voice still reaches
  // NoteEffect, while effectsPlayed counts started sounds alone.
  if (auto* audio = eng::service<AudioController>()) audio->NoteEffect();
  ToySession* s = session();
  if (!clip || !s) return {};
  eng::AudioSource* voice = s->freeVoice();
  if (!voice) return {};
  // freeVoice() may hand over a one-shot that is still sounding, so it is cut off before the clip
  // changes.
  voice->Stop();
  voice->clip = clip;
  voice->volume = std::clamp(params.volume, 0.0f, 1.0f);  // a hard hit plays at full volume, no louder
  // With pitch 1 and randomPitch 0.1 the result lies between 0.9 and 1.1; at 0 no random number is
  // drawn.
  voice->pitch = params.pitch + (params.randomPitch > 0 ? eng::Random::global().range(-params.randomPitch, params.randomPitch) : 0.0f);
  voice->loop = params.loop;
  voice->Play();
  if (sfxWatcher_) sfxWatcher_(clip, voice->pitch, params.loop);
  // The session pauses loops just when the pause flag changes, so a loop started during a pause
  // has to be silenced here; the session resumes it with the others.
  if (params.loop && paused()) voice->Pause();
  if (auto* audio = eng::service<AudioController>()) ++audio->effectsPlayed;
  return eng::Ref<eng::AudioSource>(voice);
}

void ToyPlay::stop(const eng::Ref<eng::AudioSource>& voice) {
  if (eng::AudioSource* v = voice.get()) {
    v->Stop();
    // Clearing the flag gives the voice back: freeVoice() passes over a voice marked as looping
    // even after it has stopped.
    v->loop = false;
  }
}

void ToyPlay::buzz() {
  if (auto* v = eng::service<VibrationController>()) v->Vibrate();
}

void ToyPlay::countAction() {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->CheckContinuePopupBuyCount();
}

void ToyPlay::countTime(float dt) {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->CheckContinuePopupBuyTime(dt);
}

void ToyPlay::modelOfferByCount(std::function<void()> done) {
  ToySession* s = session();
  // Without a session or picker `done` is dropped uncalled, so a toy must not wait for it to go
  // on.
  if (DesignPicker* p = s ? s->picker.get() : nullptr) p->CheckModelOfferBuyCount(std::move(done));
}

void ToyPlay::modelOfferByTime(std::function<void()> done) {
  ToySession* s = session();
  if (DesignPicker* p = s ? s->picker.get() : nullptr) p->CheckModelOfferBuyTime(std::move(done), 0);
}

void ToyPlay::setOfferIconScale(float scale) {
  if (auto* offer = eng::service<ModelOfferControl>()) offer->valueScale = {scale, scale, scale};
}

void ToyPlay::stopSharedEffects() {
  auto* audio = eng::service<AudioController>();
  if (eng::AudioSource* fx = audio ? audio->sfxSource.get() : nullptr) {
    fx->Stop();
    fx->UnPause();
  }
}

int ToyPlay::storedInt(std::string_view key, int fallback) const { return eng::Settings::instance().getInt(key, fallback); }

void ToyPlay::storeInt(std::string_view key, int value) { eng::Settings::instance().setInt(key, value); }

ToyFigures& ToyPlay::figures() {
  ToySession* s = session();
  ToyFigures* f = s ? s->figures.get() : nullptr;
  return f ? *f : spareFigures();
}

std::span<const ToyFinger> ToyPlay::fingers() const {
  ToySession* s = session();
  return s ? s->fingers().fingers() : std::span<const ToyFinger>{};
}

void ToyPlay::setMultiTouch(bool on) {
  if (ToySession* s = session()) s->setMultiTouch(on);
}

void ToyPlay::attach(ToySession& session) { session_ = eng::Ref<ToySession>(&session); }

void ToyPlay::detach(ToySession& session) {
  // If another session has attached since, the late detach of the old one must neither drop the
  // new one nor reset its icon scale.
  if (session_.get() != &session) return;
  session_.reset();
  setOfferIconScale(1);
}

ToySession* ToyPlay::session() const { return session_.get(); }

}  // namespace calmora
