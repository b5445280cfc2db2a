/*
 * Creates child objects in the parent's own world, so callers need only pass a transform. `node`
 * does the placing; `shape` and `spriteShape` build on it, adding a scale and a renderer. The
 * button helper goes through the UI canvas instead.
 */
#include "game/toys/common/scene_parts.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets.h"

namespace calmora {

eng::GameObject& node(eng::Transform& parent, const std::string& name, eng::Vec3 pos, eng::Vec3 euler) {
  auto& o = parent.gameObject().world().createObject(name, &parent);
  // Both are local, so a child's numbers are measured from its parent and stay valid wherever that
  // is moved.
  o.transform().setLocalPosition(pos);
  o.transform().setLocalEulerAngles(euler);
  return o;
}

eng::GameObject& shape(eng::Transform& parent, const std::string& name, eng::Mesh mesh,
                       std::shared_ptr<eng::Material> material, eng::Vec3 pos, eng::Vec3 euler, eng::Vec3 scale) {
  auto& o = node(parent, name, pos, euler);
  o.transform().setLocalScale(scale);
  // The mesh arrives by value and is moved into shared ownership, so a freshly built one is passed
  // along without a copy here.
  o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(std::move(mesh)), std::move(material));
  return o;
}

eng::SpriteRenderer& spriteShape(eng::Transform& parent, const std::string& name, std::shared_ptr<eng::Sprite> sprite,
                                 eng::Vec3 pos, int order, float scale) {
  auto& o = node(parent, name, pos);
  o.transform().setLocalScale({scale, scale, 1});
  auto& r = o.addComponent<eng::SpriteRenderer>(std::move(sprite));
  r.sortingOrder = order;
  return r;
}

eng::ui::Button& buttonUnderMeter(eng::Transform& parent, const std::string& name, const std::string& label,
                                  float top, float width, float height) {
  eng::ui::CanvasOptions o;
  // The canvas hangs under `parent`, so it goes away together with the toy.
  o.sortingOrder = 6;
  o.match = 1;
  auto& canvas = eng::ui::makeCanvas("Canvas" + name, o, &parent);
  auto& button = themed::makeButton(name, canvas.transform(), label);
  // Anchored at the middle of the top edge with Y upward, hence the minus: a `top` of 240 places
  // it 240 units below that edge.
  eng::ui::placeAt(eng::ui::rectOf(button.gameObject()), {0.5f, 1}, {0, -top}, {width, height});
  return button;
}

}  // namespace calmora
