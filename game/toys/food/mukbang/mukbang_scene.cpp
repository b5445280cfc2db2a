// The mukbang's scene: the eater behind a laid table, her order bubble above her, the dish menu
// (the design picker on a slide-out panel), the refill button, and one inactive template per
// dish that the controller copies onto the table when it is served.
#include "game/toys/food/mukbang/mukbang_scene.h"

#include "engine/anim/animator.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/mukbang/food_mukbang.h"
#include "game/toys/food/mukbang/mukbang_controller.h"
#include "game/toys/food/mukbang/mukbang_look.h"

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kTableTop = -1.9f;
constexpr float kPlateZ = -0.9f;  // the camera looks along +z: the plate is on her near side

void buildTable(eng::Transform& root) {
  shape(root, "Table", eng::meshes::roundedBox({12, 0.4f, 5}, 0.12f, 4), mats::matte({0.78f, 0.55f, 0.36f, 1}),
        {0, kTableTop - 0.2f, -0.4f});
  shape(root, "Cloth", eng::meshes::roundedBox({4.2f, 0.03f, 2.6f}, 0.01f, 2), mats::matte({1.0f, 0.86f, 0.86f, 1}),
        {0, kTableTop + 0.01f, kPlateZ});
  for (float side : {-1.0f, 1.0f}) {
    shape(root, "Chopsticks", eng::meshes::capsule(0.03f, 1.6f, 8, 3), mats::toyPlastic({0.55f, 0.32f, 0.2f, 1}),
          {1.75f * side, kTableTop + 0.05f, kPlateZ - 0.1f}, {90, 0, 0});
    shape(root, "Cup", eng::meshes::cylinder(0.22f, 0.5f, 24), mats::glossy({0.9f, 0.96f, 0.98f, 1}),
          {2.5f * side, kTableTop + 0.25f, 0.3f});
  }
  auto& shadow = node(root, "PlateShadow", {0, kTableTop + 0.03f, kPlateZ}, {90, 0, 0});
  shadow.transform().setLocalScale({3.0f, 2.2f, 1});
  shadow.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.35f, 0.18f, 0.1f, 0.3f});
}

eng::TextMesh& buildBubble(eng::Transform& root) {
  auto& bubble = node(root, "Bubble", {0, 2.35f, 1.4f});
  shape(bubble.transform(), "Card", eng::meshes::roundedBox({3.3f, 0.8f, 0.2f}, 0.3f, 6), mats::softBody(Color::white()));
  shape(bubble.transform(), "Tail", eng::meshes::cone(0.2f, 0.4f, 16), mats::softBody(Color::white()), {-0.5f, -0.5f, 0},
        {180, 0, 0});
  auto& text = node(bubble.transform(), "TxtOrder", {0, 0, -0.12f});
  auto& t = text.addComponent<eng::TextMesh>("Ramen");
  t.characterSize = 0.3f;
  t.color = {0.55f, 0.25f, 0.3f, 1};
  return t;
}

}  // namespace

void buildMukbang(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.8f, 0};  // the table sits high enough to clear the menu in a wide window
  look.stageLook.halfExtent = {3.0f, 5.0f};
  look.stageLook.backdropTop = {1.0f, 0.88f, 0.80f, 1};
  look.stageLook.backdropBottom = {0.98f, 0.74f, 0.70f, 1};
  look.designs = mukbang_look::pictures();
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  if (scaffold.camera) scaffold.camera->transform().setLocalEulerAngles({10, 0, 0});
  eng::Transform& root = toy.root.transform();

  buildTable(root);
  auto& controllerObj = node(root, "Mukbang");
  auto& ctl = controllerObj.addComponent<MukbangController>();
  ctl.play = &toy.play;
  ctl.picker = scaffold.picker;
  eng::Animator& girl = mukbang_look::buildGirl(root, {0, -1.1f, 1.6f});
  girl.transform().setLocalEulerAngles({0, 180, 0});  // facing the camera
  ctl.girlAnim = &girl;
  ctl.txtOrder = &buildBubble(root);
  ctl.clipServe = mukbang_look::plateSlide();

  auto& refill = roundButton(root, "BtnRefill", "REFILL", {0.98f, 0.62f, 0.42f, 1}, {2.1f, -0.9f, kPlateZ}, 0.5f);
  refill.addComponent<ToyTouch>().onPress.addWired(ctl, &MukbangController::PressRefill);
  ctl.btnRefill = &refill;

  // The dish templates stay inactive; serving copies one under the controller.
  auto& dishes = node(controllerObj.transform(), "Dishes");
  const float plateY = kTableTop + 0.02f;
  for (int i = 0; i < mukbang_look::kDishCount; ++i) {
    eng::GameObject& dish = mukbang_look::buildDish(dishes.transform(), i);
    auto& f = dish.addComponent<FoodMukbang>();
    f.play = &toy.play;
    f.timeEat = mukbang_look::kDishes[i].timeEat;
    f.clipEat = mukbang_look::chewing(i);
    f.posStartPlate = {7, plateY, kPlateZ};
    f.posEndPlate = {0, plateY, kPlateZ};
    f.posDestroyPlate = {-7, plateY, kPlateZ};
    f.posMoveEat = &mukbang_look::mouthOf(girl);
    f.foodHome = dish.transform().find("Food");
    f.foodPos = f.foodHome->localPosition();
    f.foodScale = f.foodHome->localScale();
    dish.addComponent<ToyTouch>().onPress.addWired(f, &FoodMukbang::Tap);
    dish.transform().setPosition(f.posStartPlate);
    dish.setActive(false);
    ctl.foods.emplace_back(&dish);
  }

  // The free dish is on the table when she sits down, so the first tap already feeds her.
  scaffold.picker->onEarned.addWired(ctl, &MukbangController::OnEarned);
  slideOutPicker(*scaffold.picker, true);
}

}  // namespace calmora
