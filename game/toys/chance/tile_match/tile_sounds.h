#pragma once
// The tile match's sounds, synthesized once per run: a tile's soft ceramic knock as it turns,
// a glassy two-note chime for a found pair, and the reward jingle for a finished board.
#include "engine/audio/audio_clip.h"

namespace calmora::tile_match {

eng::audio::ClipPtr selectSound();
eng::audio::ClipPtr pairSound();
eng::audio::ClipPtr winSound();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::tile_match
