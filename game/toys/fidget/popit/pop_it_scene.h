#pragma once
// Builds the pop-it toy's scene (template "Scene/POPIT").
namespace eng {
class GameObject;
}

namespace calmora {

void buildPopIt(eng::GameObject& root);

}  // namespace calmora
