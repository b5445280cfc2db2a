#pragma once
// Pictures of the catalogue tiles: the favourite star's two looks and the new and hot badges,
// taken from the interface pictures and painted here when those lack them.
#include "engine/render/sprite.h"

#include <memory>

namespace calmora::catalogue::art {

std::shared_ptr<eng::Sprite> starOn();
std::shared_ptr<eng::Sprite> starOff();
std::shared_ptr<eng::Sprite> badgeNew();
std::shared_ptr<eng::Sprite> badgeHot();

}  // namespace calmora::catalogue::art
