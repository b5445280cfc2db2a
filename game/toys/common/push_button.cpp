/*
 * Assembles a button from a ring, a cap, a label and a box collider, and wires its touch component
 * to `Press`. The press moves the cap node alone, so ring, label and collider stay put while it
 * dips.
 */
#include "game/toys/common/push_button.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_play.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/scene_parts.h"

#include <memory>

namespace calmora {

void PushButton::Press(const ToyFinger&) {
  if (eng::Transform* c = cap.get()) {
    // A second press can come in the middle of a dip. Stopping the tween and going back to rest
    // first keeps the cap from drifting a little with each quick press.
    eng::Tweens::kill(*c);
    c->setLocalPosition({0, 0, 0});
    eng::tween::joltPosition(*c, {0, 0, 0.08f}, 0.25f, 2, 0.3f);
  }
  if (play) play->sfx(click, {.volume = 0.6f, .randomPitch = 0.06f});
  onClick.invoke();
}

PushButton& makePushButton(eng::Transform& parent, const std::string& name, const std::string& label, eng::Vec3 pos,
                           ToyPlay& play, const PushButtonLook& look) {
  const float r = look.radius;
  auto& o = node(parent, name, pos);
  // The ring it sits in, then the cap standing out of it toward the camera.
  shape(o.transform(), "Ring", eng::meshes::torus(r + 0.04f, 0.06f, 40, 10), eng::materials::toyPlastic(look.ring),
        {0, 0, 0}, {90, 0, 0});
  // The cap gets a node of its own resting at zero, the position `Press` returns it to; the face's
  // offset and turn stay on the child.
  auto& capRoot = node(o.transform(), "Cap");
  shape(capRoot.transform(), "CapFace", eng::meshes::cylinder(r, 0.16f, 40), eng::materials::glossy(look.cap),
        {0, 0, -0.06f}, {90, 0, 0});
  auto& text = node(o.transform(), "Label", {0, -r - 0.22f, -0.05f});
  auto& t = text.addComponent<eng::TextMesh>(label);
  t.characterSize = 0.32f;
  t.color = look.label;
  auto& box = o.addComponent<eng::BoxCollider>();
  // One box takes in cap and label: at radius 0.42 it runs from y -0.862 to 0.462, with the label
  // at -0.64.
  box.setSize({r * 2.2f, r * 2.2f + 0.4f, 0.4f});
  box.setCenter({0, -0.2f, 0});
  auto& b = o.addComponent<PushButton>();
  b.play = &play;
  b.cap = &capRoot.transform();
  // Made on the first call and shared by all the buttons after it.
  static const eng::audio::ClipPtr click = calmora::recipes::softClick(3);
  b.click = click;
  auto& touch = o.addComponent<ToyTouch>();
  touch.onPress.addWired(b, &PushButton::Press);
  return b;
}

}  // namespace calmora
