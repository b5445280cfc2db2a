#pragma once
// Connects the audio layer to the frame loop: advances every play-head once per frame with
// unscaled time (audio ignores the time scale) and hands playbacks to sources.
#include "engine/audio/audio_system.h"
#include "engine/loop/context.h"

#include <memory>

namespace eng::audio {

class AudioRuntime final : public ContextSystem {
 public:
  explicit AudioRuntime(Context& ctx);
  ~AudioRuntime() override;

  static AudioRuntime* current();

  // Installs the system to use (the program picks an SDL or a headless one). Until then a
  // headless system is used.
  void setSystem(std::shared_ptr<AudioSystem> system);
  AudioSystem& system();

 private:
  Context& ctx_;
  std::shared_ptr<AudioSystem> system_;
  Context::HandlerId handler_ = 0;
};

}  // namespace eng::audio
