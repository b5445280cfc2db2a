#pragma once
// What this part adds to the hub scene: the feature carousel in the menu, the random-toy popup,
// and the ad views. The menu canvas is put in front of the camera, so the native slots in it
// have world places to test against the screen.
namespace eng {
class Camera;
class Engine;
class GameObject;
}  // namespace eng

namespace calmora {

class OrvCalmoraController;

// Before the hub is built: the catalogue's native-ad rows get their slots, the design pickers'
// model-offer checks reach the running toy's offer (made with the toy when its scene has none),
// and the report gains "carousel".
void bootOffers(eng::Engine& engine);

void buildHubOffersAndAds(eng::GameObject& root, eng::GameObject& services, eng::Camera& camera,
                          OrvCalmoraController& hub);

}  // namespace calmora
