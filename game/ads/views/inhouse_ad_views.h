#pragma once
// Layouts of the in-house ad views: the icon tile for a menu and the full-screen picture and
// video views (a portrait and a landscape template of each, kept inactive and copied per show).
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

class ZRKAdsIcon;
class ZRKAdsController;
class ZRKInterstitialAds;
class ZRKVideoAds;

// A rounded tile of `size` canvas units under `parent` with a small "AD" badge; it appears when
// the store holds an icon creative and reports its first click.
ZRKAdsIcon& BuildInHouseIcon(eng::Transform& parent, float size);
ZRKInterstitialAds& BuildInHouseInterstitial(eng::Transform& root, bool landscape);
ZRKVideoAds& BuildInHouseVideo(eng::Transform& root, bool landscape);

// The four full-screen templates under `root`, handed to the controller.
void buildInHouseAdViews(eng::Transform& root, ZRKAdsController& controller);

}  // namespace calmora
