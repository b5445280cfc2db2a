#pragma once
// The taps' sounds, synthesized once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::valve_sounds {

// Water running from a tap into a basin: a seamless loop, played louder as the tap opens.
eng::audio::ClipPtr running(int variant);

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::valve_sounds
