#pragma once
// The balloon toy's sounds, synthesized once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::balloon_sounds {

eng::audio::ClipPtr pumpStroke();  // a push of air through the hose
eng::audio::ClipPtr burst();       // the bang of a balloon at full size

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::balloon_sounds
