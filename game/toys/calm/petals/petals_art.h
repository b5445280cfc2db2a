#pragma once
// The petal toy's pictures and sound, made once per run: a daisy's white petal and a cosmos's
// pink one (pointing up from their base), the two flowers' hearts, the stem with its leaves, and
// the soft snap of a petal coming off.
#include "engine/audio/audio_clip.h"

#include <memory>

namespace eng {
class Sprite;
}

namespace calmora::petals_art {

std::shared_ptr<eng::Sprite> petal(int flower);  // 0.8 x 3.0 units at scale 1, pivot at the base
std::shared_ptr<eng::Sprite> heart(int flower);  // 1.5 units across
std::shared_ptr<eng::Sprite> stem();             // pivot at its top
eng::audio::ClipPtr pluck(int variant);

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::petals_art
