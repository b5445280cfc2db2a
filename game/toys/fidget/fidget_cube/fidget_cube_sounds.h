#pragma once
// The cube's own sounds, synthesized once per run: each control has a voice of its own, soft
// enough to be played for minutes.
#include "engine/audio/audio_clip.h"

namespace calmora::fidget_cube_sounds {

eng::audio::ClipPtr button();   // a round plastic press that bottoms out
eng::audio::ClipPtr ballRoll(); // a short rumble of the ball in its socket
eng::audio::ClipPtr toggle();   // the lever's snap over its spring
eng::audio::ClipPtr ratchet();  // gear teeth passing a pawl
// Seamless loops whose volume follows the finger.
eng::audio::ClipPtr joystickRub();
eng::audio::ClipPtr dialTicks();
eng::audio::ClipPtr breatheAir();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::fidget_cube_sounds
