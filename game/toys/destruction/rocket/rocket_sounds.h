#pragma once
// The fireworks' sounds, synthesized once per run: a rocket's rising whistle and a burst's
// boom with its crackle.
#include "engine/audio/audio_clip.h"

namespace calmora::rocket_sounds {

eng::audio::ClipPtr launch();
eng::audio::ClipPtr burst();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::rocket_sounds
