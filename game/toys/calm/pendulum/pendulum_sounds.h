#pragma once
// The pendulum's voices: the escapement's tick at each end of the swing and the brass click
// that marks every half minute.
#include "engine/audio/audio_clip.h"

namespace calmora::pendulum_sounds {

eng::audio::ClipPtr tick();
eng::audio::ClipPtr snap();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::pendulum_sounds
