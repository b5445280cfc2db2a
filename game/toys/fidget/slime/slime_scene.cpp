/*
 * Assembles the slime toy: the stage look with its picker pictures, the scaffold built from that
 * look, the wall shadow, the deformable blob and the controller. The blob's renderer and the
 * controller are given the same material. A pick therefore travels from the picker to OnEarned,
 * which swaps the texture on that material.
 */
#include "game/toys/fidget/slime/slime_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/input/mesh_deformer.h"
#include "game/input/mesh_deformer_input.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/slime/slime_controller.h"
#include "game/toys/fidget/slime/slime_look.h"

#include <memory>

namespace calmora {

void buildSlime(ToyBuild& toy) {
  namespace look = slime_look;
  ToyLook tl;
  tl.stageLook.focus = {0, -0.5f, 0};
  tl.stageLook.halfExtent = {2.9f, 4.4f};
  tl.stageLook.backdropBottom = {0.95f, 0.88f, 0.92f, 1};
  tl.stageLook.backdropTop = {0.90f, 0.92f, 0.99f, 1};
  // Pictures must be in the look before the scaffold is built from it, and in the same order as
  // the textures below, so that one id means the same design in both.
  for (int i = 0; i < look::kDesigns; ++i) tl.designs.push_back(look::picture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, tl);
  eng::Transform& r = toy.root.transform();

  // A soft shadow on the wall behind, so the blob sits in the light rather than floats.
  auto& shade = node(r, "Shadow", {0.15f, -0.45f, 1.2f});
  shade.transform().setLocalScale({5.6f, 4.6f, 1});
  shade.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", eng::Color{0.35f, 0.25f, 0.45f, 0.35f});

  // The slime: a glossy, flattened blob on the spring-mesh deformer, tipped back like the dish.
  auto material = eng::materials::jelly(eng::Color::white(), 0.92f);
  material->setFloat("_Glossiness", 0.92f);
  material->setFloat("_Specular", 0.7f);
  auto& slime = node(r, "Slime", {0, -0.15f, 0.1f}, {-28, 0, 0});
  slime.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(look::blob(2.2f, 0.38f)), material);
  auto& col = slime.addComponent<eng::BoxCollider>();
  // Fitted to the blob: radius 2.2 makes it 4.4 high, and depth 0.38 makes it about 1.67 thick.
  col.setSize({4.5f, 4.4f, 1.7f});
  auto& deformer = slime.addComponent<MeshDeformer>();
  deformer.springForce = 14;  // a soft slime: slower back, so a dent lingers a moment
  deformer.damping = 4;
  auto& input = slime.addComponent<MeshDeformerInput>();
  input.force = 40;
  input.audioClippo = look::squish();

  auto& controller = node(r, "SlimeToy").addComponent<SlimeController>();
  // Only the address is kept, and update() uses it unchecked, so play has to outlive the
  // controller.
  controller.play = &toy.play;
  controller.material = material;
  controller.slime = &slime.transform();
  for (int i = 0; i < look::kDesigns; ++i) controller.texture2Ds.push_back(look::texture(i));
  // Wired once the material and textures are in place, because OnEarned ignores an id while either
  // is missing.
  scaffold.picker->onEarned.addWired(controller, &SlimeController::OnEarned);
}

}  // namespace calmora
