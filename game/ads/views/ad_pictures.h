#pragma once
// Turning the pictures ad SDKs hand over into sprites the views draw: raw pixels (rows top
// first) or encoded image bytes, with rounded corners so they sit in the hub's soft cards.
#include "engine/render/sprite.h"
#include "game/ads/native_ads_mediation_plugin.h"
#include "game/ads/sdk/ad_image.h"

#include <memory>

namespace calmora::adviews {

// Transparent outside a rounded rectangle of corner `radius` pixels (0 leaves it square).
void roundCorners(eng::Texture2D& texture, float radius);

std::shared_ptr<eng::Sprite> spriteOf(const AdImage& image, float radius = 0);
// Decoded bytes, or the soft placeholder for a missing or undecodable picture.
std::shared_ptr<eng::Sprite> spriteOf(const PluginPicture& picture, float radius = 0);
// A quiet grey tile shown where an ad has no picture.
std::shared_ptr<eng::Sprite> placeholderSprite();

}  // namespace calmora::adviews
