#pragma once
// The hub's part of the ads: the ad services on its services object and the views that draw
// the local networks' ads (full-screen card, collapsible banner, native panel, app-open cover).
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

// Adds the mediation, facade, network, app-open, banner, native and plugin components with
// their unit ids.
void addAdsServices(eng::GameObject& services);
// Builds the ad views under `root` and hands the native panel and the app-open cover to the
// services added above.
void buildAdsViews(eng::Transform& root, eng::GameObject& services);

}  // namespace calmora
