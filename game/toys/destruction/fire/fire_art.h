#pragma once
// The fire toy's pictures and sounds, made once per run.
#include "engine/audio/audio_clip.h"

#include <memory>

namespace eng {
class Sprite;
}

namespace calmora::fire_art {

// The three houses, 100 pixels to the unit, pivot at the middle of the ground line.
std::shared_ptr<eng::Sprite> house(int map);
std::shared_ptr<eng::Sprite> lawn();     // sliced: grass with a darker edge along the top
std::shared_ptr<eng::Sprite> nozzle();   // brass nozzle on a red hose hanging below it
std::shared_ptr<eng::Sprite> jet();      // the water jet, pivot at its root
std::shared_ptr<eng::Sprite> glow();     // warm light round a fire
std::shared_ptr<eng::Sprite> drop();     // the switch's water-drop mark
std::shared_ptr<eng::Sprite> bush();

eng::audio::ClipPtr hose();     // the jet's hiss, a loop
eng::audio::ClipPtr crackle();  // burning wood, a loop
eng::audio::ClipPtr douse();    // a fire going out: a steamy hiss

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::fire_art
