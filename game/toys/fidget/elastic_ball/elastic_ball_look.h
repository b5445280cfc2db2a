#pragma once
// The elastic-ball toy's looks and sounds: the ball skins (one per design) with their picker
// pictures, painted wood for the blocks, and the knocks, rasp and creak, made once per run.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"

#include <memory>

namespace eng {
class Material;
class Sprite;
}  // namespace eng

namespace calmora::elastic_ball_look {

constexpr int kDesigns = 5;
std::shared_ptr<eng::Material> ballSkin(int design);
std::shared_ptr<eng::Sprite> ballPicture(int design);
std::shared_ptr<eng::Material> wood(eng::Color paint);

eng::audio::ClipPtr knock(int variant);  // a block's clack, four variants
eng::audio::ClipPtr rasp();               // a block sliding
eng::audio::ClipPtr creak();              // the elastic taking the strain

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::elastic_ball_look
