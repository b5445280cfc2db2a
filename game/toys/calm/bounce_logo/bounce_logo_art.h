#pragma once
// The bouncing logo's picture (drawn white, so its renderer's colour tints it) and its note.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/vec2.h"

#include <memory>

namespace eng {
class Sprite;
}

namespace calmora::bounce_logo_art {

std::shared_ptr<eng::Sprite> logo();
// The solid part of the picture, in world units (the walls stop it there, not at the glow).
eng::Vec2 logoSize();
// A soft round glow, drawn white: the halo behind the logo takes the logo's colour.
std::shared_ptr<eng::Sprite> halo();
// The screen the logo flies over: deep blue glass, brighter in the middle, fine scan lines and
// a pale reflection across the top corner. One unit square, stretched over the view.
std::shared_ptr<eng::Sprite> screen();
eng::audio::ClipPtr bounce();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::bounce_logo_art
