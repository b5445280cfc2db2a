#pragma once
// Adds the fortune cookie to a built hub: the offer service on the services object and its two
// popups (the offer, the cracked cookie) on the popup canvas.
namespace eng {
class GameObject;
}

namespace calmora {

void installFortuneCookies(eng::GameObject& hubRoot);

}  // namespace calmora
