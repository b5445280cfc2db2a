#pragma once
// The chalkboard's synthesized sounds, made once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::tris_sounds {
eng::audio::ClipPtr playerWins();    // a bright rising chime
eng::audio::ClipPtr draw();          // two soft even notes
eng::audio::ClipPtr opponentWins();  // a gentle falling pair
eng::audio::ClipPtr chalk();         // a mark scratched on the slate
// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::tris_sounds
