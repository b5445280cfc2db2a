#pragma once
// The hub's part of the ads: the ad services on its services object and the views that draw
// the local networks' ads (full-screen card, collapsible banner, native panel, app-open cover).
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace calmora {

// Adds the mediation, facade, network, app-open, banner, native and plugin components with
// their unit ids, and the in-house ads under a pacing store.
void addAdsServices(eng::GameObject& services);
// Builds the ad views under `root` and hands the native panel, the app-open cover and the
// in-house templates to the services added above; the in-house icon goes in the menu's header.
void buildAdsViews(eng::Transform& root, eng::GameObject& services);

}  // namespace calmora
