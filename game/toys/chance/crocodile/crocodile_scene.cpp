// The crocodile dentist's scene: the stage looking down a little into the open mouth, a round
// mat under the crocodile, one inactive template per model and the reset button in front.
#include "game/toys/chance/crocodile/crocodile_scene.h"

#include "engine/render/components/camera.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/crocodile/crocodile_controller.h"
#include "game/toys/chance/crocodile/crocodile_models.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

namespace calmora {

namespace mats = eng::materials;

constexpr float kPitch = 50;  // steep enough that no tooth hides the one behind it

void buildCrocodile(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, 0, -0.9f};
  look.stageLook.halfExtent = {2.4f, 3.4f};
  look.stageLook.backdropBottom = {0.98f, 0.92f, 0.78f, 1};
  look.stageLook.backdropTop = {0.74f, 0.88f, 0.98f, 1};
  look.stageLook.lightDirection = {0.3f, -0.75f, 0.6f};
  for (int i = 0; i < crocodile_models::kModels; ++i) look.designs.push_back(crocodile_models::picture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  scaffold.camera->transform().setRotation(eng::Quat::euler(kPitch, 0, 0));
  eng::Transform& root = toy.root.transform();

  shape(root, "Mat", eng::meshes::cylinder(3.4f, 0.12f, 64), mats::matte({0.99f, 0.85f, 0.55f, 1}), {0, -0.62f, 0.6f});
  shape(root, "MatRim", eng::meshes::torus(3.4f, 0.07f, 64, 8), mats::toyPlastic({0.98f, 0.62f, 0.42f, 1}), {0, -0.56f, 0.6f});

  auto& game = node(root, "Crocodiles");
  auto& c = game.addComponent<CrocodileController>();
  c.play = &toy.play;
  c.modelCrocodiles.copyName = "Crocodile";
  auto& reset = roundButton(root, "BtnReset", "AGAIN", {0.36f, 0.72f, 0.5f, 1}, {1.85f, 0, -0.6f}, 0.45f);
  reset.transform().setLocalEulerAngles({kPitch, 0, 0});
  reset.addComponent<ToyTouch>().onPress.addWiredNoArgs(c, &CrocodileController::InitGame);
  reset.setActive(false);
  for (int i = 0; i < crocodile_models::kModels; ++i)
    c.modelCrocodiles.templates.push_back(&crocodile_models::build(game.transform(), i, c, reset, toy.play));
  scaffold.picker->onEarned.addWired(c, &CrocodileController::OnEarned);
}

}  // namespace calmora
