#pragma once
// The slot machine's synthesized sounds, made once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::slot_machine_sounds {
eng::audio::ClipPtr leverPull();  // the lever's ratchet and its clunk at the bottom
eng::audio::ClipPtr reelsSpin();  // the reels' ticking, slowing down to a stop
eng::audio::ClipPtr win();        // a bright bell arpeggio with coins
eng::audio::ClipPtr confetti();   // the party popper
// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::slot_machine_sounds
