#pragma once
// The feature carousel's scene content: five featured-toy cards, the native-ad card, the
// centre zone that notices a card dragged away, the three slide anchors and the page dots.
#include <string>
#include <vector>

namespace eng {
class Transform;
}

namespace calmora {

class FeatureBannerControl;

struct FeaturedToy {
  std::string id, title, line;
};

// The cards in show order: five toys that have a scene.
std::vector<FeaturedToy> featuredToys();

// Builds the carousel at the top of the menu canvas, below its header, and moves the tabs and
// pages down to make room.
FeatureBannerControl& buildFeatureCarousel(eng::Transform& menuCanvas);

}  // namespace calmora
