#pragma once
// The hollow knock of a bamboo tube, tuned by its length; synthesized once per note.
#include "engine/audio/audio_clip.h"

namespace calmora::bamboo_sounds {

// `note` is a MIDI number: the tube's resonance over the wooden click.
eng::audio::ClipPtr knock(int note);

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::bamboo_sounds
