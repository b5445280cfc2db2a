#pragma once
// The crocodile's synthesized sounds, made once per run.
#include "engine/audio/audio_clip.h"

namespace calmora::crocodile_sounds {
eng::audio::ClipPtr tooth();  // a plastic tooth clicking down into the gum
eng::audio::ClipPtr snap();   // the jaw snapping shut: a hollow clack with a rattle
// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::crocodile_sounds
