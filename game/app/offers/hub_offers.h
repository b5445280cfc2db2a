#pragma once
// What this part adds to the hub scene: the feature carousel in the menu, the random-toy popup
// and the ad views; popups that open the native panel make room for it and close it. The menu canvas is
// put in front of the camera, so the native slots in it have world places to test against the
// screen.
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

// Builds them into the hub, with the ad views over everything (their services are on
// `services`).
void buildHubOffers(eng::GameObject& root, eng::GameObject& services, eng::Camera& camera, OrvCalmoraController& hub);

}  // namespace calmora
