#pragma once
// The hub scene: its services, the loading screen, the menu with two tabs, the in-toy overlay
// and the shared popups. Registered as the template "Hub".
namespace eng {
class GameObject;
}

namespace calmora {

inline constexpr const char* kHubTemplate = "Hub";

void buildHub(eng::GameObject& root);
void registerHubTemplate();

}  // namespace calmora
