#pragma once
// Small scene-building steps every toy builder repeats.
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

#include <memory>
#include <string>

namespace eng {
namespace ui {
class Button;
}
class GameObject;
class Material;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace calmora {

// An empty object under parent at a local position and rotation (Euler degrees).
eng::GameObject& node(eng::Transform& parent, const std::string& name, eng::Vec3 pos = {}, eng::Vec3 euler = {});
// A drawn mesh under parent.
eng::GameObject& shape(eng::Transform& parent, const std::string& name, eng::Mesh mesh,
                       std::shared_ptr<eng::Material> material, eng::Vec3 pos = {}, eng::Vec3 euler = {},
                       eng::Vec3 scale = {1, 1, 1});
// A button of the toy's own, centred under the relax meter on a canvas of its own that keeps
// its size by the screen's height (so a wide window does not blow it up).
eng::ui::Button& buttonUnderMeter(eng::Transform& parent, const std::string& name, const std::string& label,
                                  float top = 240, float width = 380, float height = 110);
// A sprite under parent, drawn at `order` among the scene's sprites, scaled evenly.
eng::SpriteRenderer& spriteShape(eng::Transform& parent, const std::string& name, std::shared_ptr<eng::Sprite> sprite,
                                 eng::Vec3 pos = {}, int order = 0, float scale = 1);

}  // namespace calmora
