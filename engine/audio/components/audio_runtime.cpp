/*
 * Advances the audio system once per Update phase and hands it to callers, making a default one on
 * first use if none was installed; the handler captures this, so the destructor has to remove it.
 */
#include "engine/audio/components/audio_runtime.h"

namespace eng::audio {

AudioRuntime::AudioRuntime(Context& ctx) : ctx_(ctx) {
  handler_ = ctx.addPhaseHandler(Phase::Update, [this] { system().update(ctx_.time().unscaledDeltaTime); }, phase_order::kAfterUpdates);
}

AudioRuntime::~AudioRuntime() { ctx_.removePhaseHandler(handler_); }

AudioRuntime* AudioRuntime::current() {
  Context* c = Context::current();
  return c ? &c->system<AudioRuntime>() : nullptr;
}

void AudioRuntime::setSystem(std::shared_ptr<AudioSystem> system) { system_ = std::move(system); }

AudioSystem& AudioRuntime::system() {
  if (!system_) system_ = std::make_shared<AudioSystem>();
  return *system_;
}

}  // namespace eng::audio
