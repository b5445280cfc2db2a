#pragma once
// The money gun's painted pieces: the banknote, the gun skins and their picker tiles, and the
// whirr of the spray. Made once per run.
#include "engine/audio/audio_clip.h"

#include <memory>
#include <vector>

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

namespace calmora::money_gun {

inline constexpr int kSkins = 5;

const std::shared_ptr<eng::Texture2D>& noteTexture();
// One texture per skin; skin 0 (free) is the gold gun.
const std::vector<std::shared_ptr<eng::Texture2D>>& skinTextures();
std::vector<std::shared_ptr<eng::Sprite>> skinPictures();
// The gun's motor and the flutter of notes leaving it, seamless.
eng::audio::ClipPtr sprayLoop();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::money_gun
