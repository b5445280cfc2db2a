#pragma once
// The rag dolls' pictures (stitched fabric parts, one set per design, and the picker's faces),
// the crates, and the stretch, snap sounds, made once per run.
#include "engine/audio/audio_clip.h"

#include <memory>
#include <vector>

namespace eng {
class Sprite;
}

namespace calmora::rag_doll_look {

constexpr int kDesigns = 4;

struct DollParts {
  std::shared_ptr<eng::Sprite> torso, head, arm, leg, stitch;
};
const DollParts& parts(int design);
std::shared_ptr<eng::Sprite> picture(int design);
std::shared_ptr<eng::Sprite> crate();

std::vector<eng::audio::ClipPtr> stretches();  // rubbery squeaks of a pulled limb
eng::audio::ClipPtr snap();                    // a limb springing back or tearing off

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::rag_doll_look
