#pragma once
// The pond's pictures and sounds, made once per run: the ripple's rings, a lotus leaf and its
// flower (painted pale so a tint colours them), a streak of light, the bed of the pond, water
// plinks and the soft bump of two leaves.
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

namespace calmora::pond_art {

constexpr float kLeafPpu = 128;  // a 256-pixel leaf is 2 units across at size 1

const std::vector<std::shared_ptr<eng::Sprite>>& rippleFrames();
std::shared_ptr<eng::Sprite> leaf();
std::shared_ptr<eng::Sprite> flower();
std::shared_ptr<eng::Sprite> streak();
std::shared_ptr<eng::Sprite> bed();

std::vector<eng::audio::ClipPtr> plinks();
eng::audio::ClipPtr bump();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::pond_art
