/*
 * Puts a cap, a label and a collider under one node and returns it; it has no behaviour until the
 * caller adds some.
 */
#include "game/toys/common/round_button.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "game/toys/common/scene_parts.h"

namespace calmora {

eng::GameObject& roundButton(eng::Transform& parent, const char* name, const char* label, eng::Color color, eng::Vec3 at,
                             float radius) {
  auto& b = node(parent, name, at);
  shape(b.transform(), "Cap", eng::meshes::cylinder(radius, 0.2f, 40), eng::materials::glossy(color), {0, 0, -0.08f},
        {90, 0, 0});
  // The cap is 0.2 thick about z -0.08, so its front is at -0.18 and the label stands 0.02 before
  // it.
  auto& text = node(b.transform(), "Label", {0, 0, -0.2f}).addComponent<eng::TextMesh>(label);
  text.characterSize = radius * 0.42f;
  text.color = eng::Color::white();
  // Wider than the cap to forgive a near miss: at radius 0.62 the side is 1.612 against a diameter
  // of 1.24.
  const float side = radius * 2.6f;
  b.addComponent<eng::BoxCollider>().setSize({side, side, 0.5f});
  return b;
}

}  // namespace calmora
