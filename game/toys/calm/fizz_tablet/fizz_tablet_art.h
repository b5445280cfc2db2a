#pragma once
// The fizzy tablet's pictures and sounds, made once per run: the tumbler, the water (drawn
// sliced so it can be any height), the tablet, the drinking face, the hint; the fizz and the
// gulps.
#include "engine/audio/audio_clip.h"

#include <memory>

namespace eng {
class Sprite;
class Texture2D;
}

namespace calmora::fizz_tablet_art {

std::shared_ptr<eng::Sprite> glass();   // 3.0 x 4.7 units, pivot at the bottom
std::shared_ptr<eng::Sprite> water();   // sliced; its top band is the surface
std::shared_ptr<eng::Sprite> tablet();  // 0.9 x 0.26 units
std::shared_ptr<eng::Sprite> face();    // 1.6 units across
std::shared_ptr<eng::Sprite> hint();
// A fizz bubble: a blue-grey rim round a clear middle and a bright glint, so it reads on clear
// water and on orange alike.
std::shared_ptr<eng::Texture2D> bubble();
eng::audio::ClipPtr fizz();
eng::audio::ClipPtr drink();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::fizz_tablet_art
