#pragma once
// A gallery of input: every finger and the mouse drawn where they are, with their phases, the
// keys held, the simulated tilt and compass, and the back key.
namespace eng {
class GameObject;
void buildInputDemo(GameObject& root);
}  // namespace eng
