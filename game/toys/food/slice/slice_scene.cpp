// The slicing board: a wooden board on a kitchen table seen from the cook's side and above, the
// row of a food lying across it with the chef's knife over its first cut, the hint, and the
// three food templates.
#include "game/toys/food/slice/slice_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/kitchen_props.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/slice/slice_controller.h"
#include "game/toys/food/slice/slice_foods.h"
#include "game/toys/food/slice/slice_item.h"

#include <algorithm>

namespace calmora {
namespace {

using eng::Vec3;
namespace mats = eng::materials;

// The row runs along the kitchen's z; the kitchen is turned so it crosses the screen at a slant.
constexpr float kYaw = 62;

void buildBoard(eng::Transform& k) {
  shape(k, "Table", eng::meshes::roundedBox({9, 0.6f, 16}, 0.1f),
        kitchen::woodGrain({0.6f, 0.42f, 0.3f, 1}, {0.7f, 0.52f, 0.38f, 1}, 3), {0, -0.45f, 1});
  auto& board = shape(k, "Board", eng::meshes::roundedBox({2.6f, 0.16f, 7}, 0.07f, 5),
                      kitchen::woodGrain({0.88f, 0.72f, 0.52f, 1}, {0.95f, 0.82f, 0.62f, 1}, 9), {0, -0.08f, 0.6f});
  board.addComponent<eng::BoxCollider>().setSize({2.6f, 0.16f, 7});
  auto& table = node(k, "TableTop", {0, -0.16f, 1});
  table.addComponent<eng::BoxCollider>().setSize({9, 0.1f, 16});
}

}  // namespace

void buildSlice(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyStageLook look;
  look.focus = {0.3f, 0.7f, 0};
  look.halfExtent = {1.75f, 2.1f};  // the width fits a portrait screen, the height a wide one
  look.backdropBottom = {0.93f, 0.86f, 0.8f, 1};
  look.backdropTop = {0.98f, 0.94f, 0.9f, 1};
  look.lightColor = {1, 0.96f, 0.9f, 1};
  throw_props::tiltedStage(toy, look, 24);

  auto& kitchen = node(toy.root.transform(), "Kitchen", {}, {0, kYaw, 0});
  buildBoard(kitchen.transform());
  auto& c = kitchen.addComponent<SliceController>();
  c.play = &toy.play;

  float tallest = 0;
  for (int i = 0; i < slice_foods::kFoods; ++i) tallest = std::max(tallest, slice_foods::height(i));
  c.posTarget = &node(kitchen.transform(), "PosTarget").transform();
  c.posStart = &node(kitchen.transform(), "PosStart", {0, 0, 5}).transform();
  c.knifeStart = &node(kitchen.transform(), "KnifeStart", {0, tallest + 0.5f, 0}).transform();
  c.knifeEnd = &node(kitchen.transform(), "KnifeEnd", {0, 0.01f, 0}).transform();
  // The knife's blade lies in the cut's plane, its handle out past the board's near edge.
  auto& knife = kitchen::chefKnife(kitchen.transform());
  knife.transform().setLocalPosition(c.knifeStart->localPosition() + Vec3{0.2f, 0, 0});
  knife.transform().setLocalEulerAngles({0, 180, 0});
  c.knife = &knife.transform();
  c.knifeStart->setLocalPosition(knife.transform().localPosition());
  c.knifeEnd->setLocalPosition(c.knifeEnd->localPosition() + Vec3{0.2f, 0, 0});

  // On the table in front of the food, clear of the knife and of the meter above.
  auto& hint = node(toy.root.transform(), "TutCut", {0.3f, 0.12f, -1.5f}, {30, 0, 0});
  auto& text = hint.addComponent<eng::TextMesh>("HOLD TO SLICE");
  text.characterSize = 0.22f;
  text.color = {0.55f, 0.35f, 0.28f, 1};
  c.tutCut = &hint;

  auto& templates = node(kitchen.transform(), "Foods");
  auto saw = calmora::recipes::scratch(1.2f, 4);
  for (int i = 0; i < slice_foods::kFoods; ++i) {
    auto& f = slice_foods::buildFood(templates.transform(), i);
    auto& item = *f.getComponent<SliceItem>();
    item.play = &toy.play;
    item.cutClip = saw;
    f.setActive(false);
    c.sliceItems.emplace_back(&f);
  }
  (void)world;
}

}  // namespace calmora
