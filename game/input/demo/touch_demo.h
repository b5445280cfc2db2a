#pragma once
// The touch framework's gallery (`--demo touch`): a tappable cube that writes its events on
// screen, a ring to pinch and turn, a ball to grab, a soft ball to press, a jelly cube and
// balls rolled by tilting. Builds its own camera, light and screen text under `root`.
namespace eng {
class GameObject;
}

namespace calmora {

void buildTouchDemo(eng::GameObject& root);

}  // namespace calmora
