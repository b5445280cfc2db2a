// The hydraulic press: a steel bed on a workbench, two pillars and the crosshead, the piston
// and its plate ("Plate", tagged "Wall"), the big press button and the reset button, the low
// zone, the picker and one inactive template per item.
#include "game/toys/destruction/compressor/compressor_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/fragment_ledger.h"
#include "game/toys/common/kitchen_props.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/compressor/compressor_controller.h"
#include "game/toys/destruction/compressor/compressor_items.h"
#include "game/toys/destruction/compressor/pause_compressor.h"

#include <string>

namespace calmora {
namespace {

using eng::Vec3;
namespace mats = eng::materials;

// The plate is 0.2 thick, so raised its underside is at 2.6, well clear of the tallest item at
// 1.2.
constexpr float kTop = 2.7f;  // the plate's centre when raised
// The underside ends at 0.6 here; the ball, 1.1 high, is 0.66 when squashed. A change to either
// figure calls for a look at the other.
constexpr float kLow = 0.7f;  // and at the bottom: a ball squashed to 60 %

// Blue is raised by 0.08 to cool the grey, so a tone above 0.92 would push it past 1. Each call
// makes a new material.
std::shared_ptr<eng::Material> steel(float tone) {
  auto m = mats::metallic({tone, tone + 0.02f, tone + 0.08f, 1});
  m->setFloat("_Glossiness", 0.8f);
  return m;
}

void buildFrame(eng::Transform& root) {
  shape(root, "Bench", eng::meshes::roundedBox({8, 0.6f, 5}, 0.1f),
        kitchen::woodGrain({0.55f, 0.42f, 0.34f, 1}, {0.62f, 0.5f, 0.4f, 1}, 13), {0, -0.5f, 1});
  // Centred at -0.1 and 0.2 high, the bed has its top face at height 0, the level on which the
  // items' bases stand.
  auto& bed = shape(root, "Bed", eng::meshes::roundedBox({3.2f, 0.2f, 1.8f}, 0.05f, 3), steel(0.45f), {0, -0.1f, 0});
  bed.addComponent<eng::BoxCollider>().setSize({3.2f, 0.2f, 1.8f});
  // A thin slab at the bench's top face (-0.5 + 0.3 = -0.2), which catches pieces that leave the
  // bed.
  auto& bench = node(root, "BenchTop", {0, -0.2f, 1});
  bench.addComponent<eng::BoxCollider>().setSize({8, 0.02f, 5});
  auto red = mats::toyPlastic({0.85f, 0.28f, 0.24f, 1});
  for (float x : {-1.35f, 1.35f}) {
    // Reaches from the bed at 0 up to 3.7, inside the crosshead, which spans 3.5 to 4.
    shape(root, "Pillar", eng::meshes::cylinder(0.12f, 3.7f, 24), steel(0.62f), {x, 1.85f, 0});
    // Keep fragments inside the press's width.
    node(root, "Guard", {x, 1, 0}).addComponent<eng::BoxCollider>().setSize({0.24f, 2, 1.8f});
  }
  shape(root, "Crosshead", eng::meshes::roundedBox({3.2f, 0.5f, 1}, 0.1f, 4), red, {0, 3.75f, 0});
  shape(root, "Cylinder", eng::meshes::cylinder(0.32f, 0.7f, 32), red, {0, 4.25f, 0});
}

}  // namespace

// Sets up the scaffold and the fixed frame first, then one "Compressor" object that holds the
// controller, the fragment ledger, the low zone, the plate and the items, and last the buttons and
// the picker, whose events are wired to the controller and so need it to exist.
void buildCompressor(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  look.stageLook.focus = {0, 1.45f, 0};
  look.stageLook.halfExtent = {1.9f, 2.9f};
  look.stageLook.backdropBottom = {0.78f, 0.82f, 0.88f, 1};
  look.stageLook.backdropTop = {0.9f, 0.93f, 0.97f, 1};
  // The pictures are added in index order and the templates further down follow the same order, so
  // the id that the picker hands to OnEarned means the same item in both.
  for (int i = 0; i < compressor_items::kItems; ++i) look.designs.push_back(compressor_items::picture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  buildFrame(toy.root.transform());

  eng::GameObject& object = world.createObject("Compressor", &toy.root.transform());
  auto& c = object.addComponent<CompressorController>();
  c.play = &toy.play;
  auto& ledger = object.addComponent<FragmentLedger>();
  // Both marks give the height of the plate's centre, not of its underside, which is 0.1 lower.
  c.posStart = &node(object.transform(), "PosStart", {0, kTop, 0}).transform();
  c.posEnd = &node(object.transform(), "PosEnd", {0, kLow, 0}).transform();
  auto& zone = node(object.transform(), "PauseCompressor").addComponent<PauseCompressor>();
  // Above the tallest item's top of 1.2, so a plate that touches an item already has its underside
  // below this height.
  zone.top = 1.35f;
  c.pauseCompressor = &zone;

  // The plate with the piston rod above it, moved as a kinematic body.
  auto& plate = node(object.transform(), "Plate", {0, kTop, 0});
  plate.setTag("Wall");
  shape(plate.transform(), "PlateTop", eng::meshes::roundedBox({2.4f, 0.2f, 1.4f}, 0.04f, 3), steel(0.7f));
  // A rod 2.6 long centred 1.4 above the plate begins at 0.1, exactly on the plate's top face.
  shape(plate.transform(), "Rod", eng::meshes::cylinder(0.16f, 2.6f, 24), steel(0.85f), {0, 1.4f, 0});
  plate.addComponent<eng::BoxCollider>().setSize({2.4f, 0.2f, 1.4f});
  auto& plateBody = plate.addComponent<eng::Rigidbody>();
  // Gravity and collisions do not move a kinematic body, so fragments cannot push the plate back.
  plateBody.setKinematic(true);
  c.epTran = &plateBody;

  c.holdClip = calmora::recipes::sizzle(2.0f, 6);
  c.downClip = calmora::recipes::thud(21);
  c.pressUpClip = calmora::recipes::spring(4);
  c.itemCompressors.copyName = "Item";
  for (int i = 0; i < compressor_items::kItems; ++i) {
    // All items share one ledger, so fragments of different items are entered in the same place.
    auto& item = compressor_items::buildItem(object.transform(), i, toy.play, ledger);
    // Templates stay inactive so that they are neither seen nor updated under the plate.
    item.setActive(false);
    c.itemCompressors.templates.emplace_back(&item);
  }

  auto& press = roundButton(toy.root.transform(), "BtnCompre", "PRESS", {0.9f, 0.3f, 0.28f, 1}, {0.75f, -0.38f, -1.4f},
                            0.42f);
  auto& touch = press.addComponent<ToyTouch>();
  // Press and release are wired separately because the plate follows how long the button is held;
  // the reset button needs only a tap.
  touch.onPress.addWired(c, &CompressorController::OnStart);
  touch.onRelease.addWired(c, &CompressorController::OnEnd);
  auto& reset = roundButton(toy.root.transform(), "BtnReset", "NEW", {0.35f, 0.62f, 0.85f, 1}, {-0.9f, -0.38f, -1.4f},
                            0.32f);
  reset.addComponent<ToyTouch>().onTap.addWired(c, &CompressorController::OnReset);

  // Without a camera `shake` stays empty, so code using it must check first.
  if (scaffold.camera) c.shake = &scaffold.camera->gameObject().addComponent<eng::CameraShake>();
  // The picker keeps this callback, so it captures a Ref instead of the bare controller: once the
  // controller is gone the test fails and nothing can be chosen.
  eng::Ref<CompressorController> ref(c);
  scaffold.picker->canChoose = [ref](int id) { return ref && ref->CanChoose(id); };
  scaffold.picker->onEarned.addWired(c, &CompressorController::OnEarned);
  // The picker slides out from the side, so the buttons below the press stay free.
  slideOutPicker(*scaffold.picker, false);
}

}  // namespace calmora
