#pragma once
// The zapper's pictures and sounds, painted and synthesized once per run.
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

namespace calmora::racket_art {

std::shared_ptr<eng::Sprite> garden();    // the night garden behind everything, 6 x 12 units
std::shared_ptr<eng::Sprite> mosquito();  // about 0.9 units across, facing left
std::shared_ptr<eng::Sprite> racket();    // 2.2 x 4.4 units; the head's centre 1.1 above the middle
std::shared_ptr<eng::Sprite> lamp();      // a round lamp, white so a tint colours it
std::vector<eng::audio::ClipPtr> zaps();  // crackles of different lengths and pitch

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::racket_art
