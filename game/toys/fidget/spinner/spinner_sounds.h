#pragma once
// The spinner's whirr, synthesized once per run: a seamless loop of the bearing's hiss and the
// lobes' soft whoosh, played louder and higher as the spinner speeds up.
#include "engine/audio/audio_clip.h"

namespace calmora::spinner_sounds {

eng::audio::ClipPtr whirr();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::spinner_sounds
