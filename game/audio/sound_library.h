#pragma once
// Synthesized clips by name, made once per run and shared (the game ships no sound files).
#include "engine/audio/audio_clip.h"

#include <string_view>

namespace calmora::SoundLibrary {

// A registered clip recipe ("pop", "click", "chime"...), cached per name and
// seed; none for an unknown name.
eng::audio::ClipPtr get(std::string_view name, unsigned seed = 0);
// The menu music loop (long to make, so made once).
eng::audio::ClipPtr menuMusic();

}  // namespace calmora::SoundLibrary
