#pragma once
// The cup shuffle's synthesized sounds, made once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::swap_cup_sounds {
eng::audio::ClipPtr slide();  // two cups sliding past each other on the cloth
eng::audio::ClipPtr lift();   // a cup lifted off the table with a hollow knock
// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::swap_cup_sounds
