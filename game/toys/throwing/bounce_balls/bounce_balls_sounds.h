#pragma once
// The rubber balls' knock, synthesized once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::bounce_balls_sounds {

// A hollow rubber "bonk": small balls (size 0) ring higher than big ones (size 2).
eng::audio::ClipPtr bonk(int size);

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::bounce_balls_sounds
