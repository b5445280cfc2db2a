/*
 * Keeps a toy's shared resources for as long as its root is enabled. Enabling records the
 * multi-touch setting and attaches to ToyPlay, which then draws voices and fingers from here;
 * disabling undoes this. In between, update() compares the pause flag with last frame's and steps
 * the fingers. `play` must be set before the component is enabled.
 */
#include "game/app/play/toy_session.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/check.h"
#include "engine/input/input.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void ToySession::makeVoices() {
  eng::GameObject& holder = world().createObject("Voices", &transform());
  voices.clear();
  for (int i = 0; i < kVoices; ++i) {
    auto& o = world().createObject("Voice" + std::to_string(i), &holder.transform());
    voices.emplace_back(&o.addComponent<eng::AudioSource>());
  }
}

void ToySession::onEnable() {
  savedMultiTouch_ = eng::Input::multiTouchEnabled();
  multiTouchChanged_ = false;
  wasPaused_ = false;
  ENG_FAIL_NULL(play);  // the scaffold sets it
  play->attach(*this);
}

// Detaching comes last, so ToyPlay still has its session while the fingers are cancelled and the
// voices stop.
void ToySession::onDisable() {
  fingers_.cancelAll();
  stopAll();
  // Restored only if this toy changed it, so a change made elsewhere meanwhile is not overwritten.
  if (multiTouchChanged_) eng::Input::setMultiTouchEnabled(savedMultiTouch_);
  multiTouchChanged_ = false;
  if (play) play->detach(*this);
}

void ToySession::update() {
  const bool paused = play && play->paused();
  // Acts on the change alone, not on each paused frame.
  if (paused != wasPaused_) setLoopsPaused(paused);
  wasPaused_ = paused;
  fingers_.step(eng::Time::deltaTime(), paused, eng::Camera::main());
}

eng::AudioSource* ToySession::freeVoice() {
  const int n = static_cast<int>(voices.size());
  // The first idle voice after the last one taken, else the oldest one-shot; loops are kept.
  for (int k = 0; k < n; ++k) {
    // Wraps round the pool: with 8 voices and nextVoice_ at 6 the order is 6, 7, 0, 1 and so on.
    int i = (nextVoice_ + k) % n;
    eng::AudioSource* v = voices[static_cast<size_t>(i)].get();
    if (v && !v->isPlaying() && !v->loop) {
      nextVoice_ = (i + 1) % n;
      return v;
    }
  }
  for (int k = 0; k < n; ++k) {
    int i = (nextVoice_ + k) % n;
    eng::AudioSource* v = voices[static_cast<size_t>(i)].get();
    // Each voice taken moves nextVoice_ past it, so the search begins with the one taken longest
    // ago. With no voices, or loops on all of them, the result is null.
    if (v && !v->loop) {
      nextVoice_ = (i + 1) % n;
      return v;
    }
  }
  return nullptr;
}

void ToySession::setMultiTouch(bool on) {
  multiTouchChanged_ = true;
  eng::Input::setMultiTouchEnabled(on);
}

void ToySession::setLoopsPaused(bool paused) {
  // Every looping source of the toy, its own ones as well as the voices.
  for (eng::AudioSource* s : gameObject().getComponentsInChildren<eng::AudioSource>()) {
    // One-shots are left to play out under a popup.
    if (!s->loop) continue;
    if (paused) s->Pause();
    else s->UnPause();
  }
}

void ToySession::stopAll() {
  for (auto& v : voices)
    if (eng::AudioSource* s = v.get()) {
      s->Stop();
      s->loop = false;
    }
}

}  // namespace calmora
