#pragma once
// Small white glyphs the ad views tint: a close cross, chevrons and a ring for countdowns.
#include "engine/render/sprite.h"

#include <memory>

namespace calmora::adviews {

std::shared_ptr<eng::Sprite> closeGlyph();
std::shared_ptr<eng::Sprite> chevronGlyph(bool up);
std::shared_ptr<eng::Sprite> ringGlyph();
// A soft motif picture for ads that bring none of their own (seeded, 16:9).
std::shared_ptr<eng::Sprite> motifPicture(unsigned seed, int width = 480, int height = 270, float radius = 28);

}  // namespace calmora::adviews
