#pragma once
// The boba tea's pictures and sounds: the pickers' cup and topping tiles, the pour, the plop of
// a topping, the slurp and the last sip's chime.
#include "engine/audio/audio_clip.h"
#include "engine/core/math/color.h"

#include <memory>

namespace eng {
class Sprite;
}

namespace calmora::boba_tea_look {

struct Tea {
  eng::Color body, surface;
};
struct Topping {
  eng::Color looks[3];
  int lookCount;
  float size;  // across
  bool cube;
};

std::shared_ptr<eng::Sprite> cupPicture(const Tea& tea);
std::shared_ptr<eng::Sprite> toppingPicture(const Topping& topping);

eng::audio::ClipPtr pour();
eng::audio::ClipPtr plop(std::uint32_t seed);
eng::audio::ClipPtr slurp();
eng::audio::ClipPtr finished();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::boba_tea_look
