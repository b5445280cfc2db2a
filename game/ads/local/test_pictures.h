#pragma once
// Pictures of the local test ads: generated motifs on soft backgrounds, and their PNG form for
// the plugin, which hands pictures over as encoded image files.
#include "game/ads/sdk/ad_image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::testpictures {

// A soft two-tone gradient with a round motif; `seed` varies colours and placement.
AdImage makePicture(int width, int height, uint32_t seed);
// A small square badge with an "i"-like mark, as ad-choices logos look.
AdImage makeAdChoicesLogo();
// Five stars, the first `stars` of them filled.
AdImage makeRating(double stars);

// An uncompressed PNG (stored deflate blocks): any decoder reads it.
std::vector<uint8_t> encodePng(const AdImage& image);

}  // namespace calmora::testpictures
