#pragma once
// The revolver's synthesized sounds, made once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::roulette_sounds {
eng::audio::ClipPtr reload();  // the drum spun: a ratchet that slows and locks
eng::audio::ClipPtr click();   // an empty chamber: the hammer's dry click
eng::audio::ClipPtr bang();    // the fatal chamber: a cap gun's crack and its boom
// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::roulette_sounds
