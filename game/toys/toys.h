#pragma once
// Every toy scene the program has, registered as the template "Scene/" + its catalogue id so
// the launcher can open it.
#include <span>

namespace eng {
class GameObject;
}

namespace calmora {

struct ToyScene {
  const char* id;                       // catalogue id, upper case
  void (*build)(eng::GameObject& root);  // builds the whole scene under root
};

// In catalogue order of the toys' families.
std::span<const ToyScene> toyScenes();

// Adds every toy scene to the templates; safe to call again.
void registerToys();

}  // namespace calmora
