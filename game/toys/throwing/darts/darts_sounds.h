#pragma once
// The darts' sounds, synthesized once per run: the throw's swish, the thunk into the board and
// the crowd's applause for a bull.
#include "engine/audio/audio_clip.h"

namespace calmora::darts_sounds {

eng::audio::ClipPtr launch();
eng::audio::ClipPtr stranded();
eng::audio::ClipPtr clap();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::darts_sounds
