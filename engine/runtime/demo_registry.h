#pragma once
// Engine and game galleries (`--demo NAME`): each a function that builds a scene under a root.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

using DemoBuilder = std::function<void(GameObject& root)>;

void registerDemo(std::string name, std::string description, DemoBuilder builder);
// False (with the known names in `error`) when no demo has that name.
bool buildDemo(std::string_view name, GameObject& root, std::string& error);
std::vector<std::string> demoNames();

}  // namespace eng
