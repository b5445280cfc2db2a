#pragma once
// Builds the fidget cube toy (catalogue id FIDCUBE) under a scene root.
namespace eng {
class GameObject;
}

namespace calmora {

void buildFidgetCube(eng::GameObject& root);

}  // namespace calmora
