// The slot machine's scene: the stage, a table, the cabinet (its animator pulls the lever, its
// collider takes the tap), the reels, the marquee with its bulbs and the confetti cannons.
#include "game/toys/chance/slot_machine/slot_machine_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/slot_machine/slot_machine.h"
#include "game/toys/chance/slot_machine/slot_machine_look.h"
#include "game/toys/chance/slot_machine/slot_machine_sounds.h"
#include "game/toys/common/confetti.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kReelRadius = 0.5f;
constexpr float kReelWidth = 0.56f;
// Centre to centre, so neighbouring drums stand 0.66 - 0.56 = 0.1 apart.
constexpr float kReelGap = 0.66f;
const Vec3 kReelsAt{0, 0.5f, -0.2f};
// Follows from the "Body" box below: 0.05 - 1.3 / 2 = -0.6. The drums reach z = -0.2 - 0.5 = -0.7,
// so they bulge 0.1 out of the body, and that bulge is what the window shows.
constexpr float kFront = -0.6f;  // the body's front face

// Makes a new material on each call; parts meant to share one keep the pointer, as the rims and
// the axle do.
std::shared_ptr<eng::Material> chrome() {
  auto m = mats::metallic({0.7f, 0.73f, 0.8f, 1});
  m->setFloat("_Glossiness", 0.9f);
  return m;
}

// Puts all three drums under one node, so a single rotation turns them together. A cylinder's axis
// is its local y, so each drum is tipped 90 degrees about x to lie along the node's z.
void buildReels(Transform& cabinet, SlotMachine& slot) {
  // The drum turns about its forward axis, which points along the row of reels.
  auto& reels = node(cabinet, "Reels", kReelsAt, {0, 90, 0});
  // `SlotMachine::update` turns this node. A spin's 7260 degrees are twenty full turns and 60
  // more, so the reels halt one symbol further on each time.
  slot.machine = &reels.transform();
  auto rim = chrome();
  for (int i = 0; i < 3; ++i) {
    // One material per reel, since each carries its own strip.
    auto strip = mats::toyPlastic(Color::white());
    strip->mainTexture = slot_machine::reelStrip(i);
    strip->setFloat("_Glossiness", 0.45f);
    // Gives -0.66, 0 and 0.66, which centres the row on the node.
    const float along = (static_cast<float>(i) - 1) * kReelGap;
    auto& reel = shape(reels.transform(), "Reel" + std::to_string(i), eng::meshes::cylinder(kReelRadius, kReelWidth, 48, false),
                       strip, {0, 0, along}, {90, 0, 0});
    for (float side : {-1.0f, 1.0f})
      shape(reel.transform(), "Rim", eng::meshes::torus(kReelRadius, 0.025f, 48, 8), rim, {0, side * kReelWidth * 0.5f, 0});
  }
  // Spokes' hub: the axle the reels turn on.
  shape(reels.transform(), "Axle", eng::meshes::cylinder(0.06f, kReelGap * 3, 16), rim, {}, {90, 0, 0});
}

// The front panels round the window the reels show through, and the glass.
void buildFront(Transform& cabinet) {
  const Color red{0.93f, 0.36f, 0.42f, 1}, cream{0.99f, 0.95f, 0.88f, 1};
  auto panel = chrome();
  // The panels' back faces lie flush on the body at -0.6 and their front faces at -0.84, ahead of
  // the drums.
  const float z = kFront - 0.12f, depth = 0.24f;
  // The row of drums is 2 * 0.66 + 0.56 = 1.88 wide, so this window of 2.12 leaves 0.12 free at
  // either end.
  const float winLeft = -1.06f, winRight = 1.06f, winLow = kReelsAt.y - 0.36f, winHigh = kReelsAt.y + 0.36f;
  const float left = -1.25f, right = 1.25f;
  // Takes edges instead of a centre and a size, so panels given the same edge meet exactly. The
  // material comes by value: the move empties only the copy, and `panel` stays usable for the next
  // bar.
  auto bar = [&](const char* name, float x0, float x1, float y0, float y1, std::shared_ptr<eng::Material> m) {
    shape(cabinet, name, eng::meshes::roundedBox({x1 - x0, y1 - y0, depth}, 0.06f, 4), std::move(m),
          {(x0 + x1) / 2, (y0 + y1) / 2, z});
  };
  bar("PanelLeft", left, winLeft, winLow, winHigh, panel);
  bar("PanelRight", winRight, right, winLow, winHigh, panel);
  bar("PanelLow", left, right, -0.95f, winLow, panel);
  bar("PanelHigh", left, right, winHigh, 1.25f, panel);
  // The window's inner lining, a warm shadow round the reels.
  shape(cabinet, "WindowBack", eng::meshes::box({winRight - winLeft, winHigh - winLow, 0.02f}), mats::matte({0.3f, 0.22f, 0.3f, 1}),
        {0, kReelsAt.y, kReelsAt.z + 0.1f});
  auto glass = mats::jelly({0.9f, 0.95f, 1, 1}, 0.16f);
  // Sits at -0.82, just inside the panels' front and clear of the drums at -0.7.
  shape(cabinet, "Glass", eng::meshes::quad({winRight - winLeft, winHigh - winLow}), glass, {0, kReelsAt.y, z - depth / 2 + 0.02f});
  // The pay line across the middle row.
  shape(cabinet, "PayLine", eng::meshes::box({winRight - winLeft - 0.04f, 0.018f, 0.01f}), mats::emissive(red, 0.6f),
        {0, kReelsAt.y, z - depth / 2 + 0.03f});

  // The marquee: a rounded crown with a ring of bulbs.
  shape(cabinet, "Marquee", eng::meshes::roundedBox({2.4f, 0.85f, 0.7f}, 0.3f, 8), mats::toyPlastic(red), {0, 1.68f, -0.25f});
  auto bulb = mats::emissive({1, 0.9f, 0.6f, 1}, 1.4f);
  // Nine columns from x = -1 to 1, with a bulb 0.3 above and one 0.3 below the title's line.
  for (int i = 0; i < 9; ++i) {
    const float x = -1.0f + 0.25f * static_cast<float>(i);
    shape(cabinet, "Bulb", eng::meshes::uvSphere(0.055f, 12, 8), bulb, {x, 1.98f, -0.6f});
    shape(cabinet, "Bulb", eng::meshes::uvSphere(0.055f, 12, 8), bulb, {x, 1.38f, -0.6f});
  }
  // The marquee's front is at -0.25 - 0.35 = -0.6; the title stands 0.02 ahead of it so the
  // letters are not buried.
  auto& title = node(cabinet, "Title", {0, 1.68f, -0.62f});
  auto& text = title.addComponent<eng::TextMesh>("LUCKY 7");
  text.characterSize = 0.42f;
  text.color = cream;

  // The coin tray and the base.
  shape(cabinet, "Tray", eng::meshes::roundedBox({1.4f, 0.22f, 0.45f}, 0.08f, 4), chrome(), {0, -0.72f, -0.9f});
  // Nothing is cut out: a dark slab rising 0.035 above the tray's top at -0.61 passes for the
  // opening.
  shape(cabinet, "TrayHole", eng::meshes::roundedBox({1.2f, 0.05f, 0.32f}, 0.02f, 2), mats::matte({0.25f, 0.2f, 0.26f, 1}),
        {0, -0.6f, -0.92f});
  // Fills the height from the table's top at -1.35 to the body's underside at -1.05; moving any of
  // the three opens a gap or an overlap.
  shape(cabinet, "Base", eng::meshes::roundedBox({2.7f, 0.3f, 1.5f}, 0.1f, 4), mats::toyPlastic(red), {0, -1.2f, 0.05f});
  // Stripes of the cabinet's trim under the window.
  for (int i = 0; i < 2; ++i)
    shape(cabinet, "Stripe", eng::meshes::roundedBox({2.45f, 0.06f, 0.04f}, 0.02f, 2), mats::toyPlastic(red),
          {0, -0.15f - 0.14f * static_cast<float>(i), -0.86f});
}

void buildLever(Transform& cabinet) {
  auto metal = chrome();
  shape(cabinet, "LeverHousing", eng::meshes::cylinder(0.2f, 0.2f, 32), metal, {1.35f, 0.1f, 0.05f}, {0, 0, 90});
  // The pivot of the pull. The arm is 1.25 long and centred 0.62 up, so its foot is at this node's
  // origin and a turn about x swings it from there.
  auto& lever = node(cabinet, "Lever", {1.48f, 0.1f, 0.05f});
  shape(lever.transform(), "Arm", eng::meshes::cylinder(0.045f, 1.25f, 16), metal, {0, 0.62f, 0});
  shape(lever.transform(), "Knob", eng::meshes::uvSphere(0.17f, 32, 16), mats::glossy({0.95f, 0.3f, 0.38f, 1}), {0, 1.3f, 0});
}

eng::ParticleSystem& confettiCannon(Transform& cabinet, const char* name, Vec3 at, float tilt) {
  // A quarter-second stream up out of the marquee's corner.
  return addConfettiCannon(node(cabinet, name, at, {0, 0, tilt}), 160);
}

}  // namespace

// Sets up the stage, then the cabinet with its `SlotMachine`, and hangs the parts on it. The
// component has to exist before `buildReels`, which gives it the node to spin. From then on a
// press runs `Tap`, and `update` does the rest frame by frame.
void buildSlotMachine(ToyBuild& toy) {
  GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0.15f, 0.4f, 0};
  look.stageLook.halfExtent = {1.9f, 2.2f};
  look.stageLook.backdropBottom = {0.96f, 0.88f, 0.86f, 1};
  look.stageLook.backdropTop = {0.86f, 0.84f, 0.97f, 1};
  buildToyScaffold(toy, look);
  auto& fill = node(root.transform(), "Fill Light", {-5, 3, -6});
  auto& light = fill.addComponent<eng::Light>();
  light.type = eng::LightType::Point;
  light.range = 25;
  light.intensity = 0.45f;
  light.color = Color{1.0f, 0.93f, 0.88f, 1};

  shape(root.transform(), "Table", eng::meshes::roundedBox({6, 0.3f, 3}, 0.1f, 4), mats::toyPlastic({0.86f, 0.7f, 0.58f, 1}),
        {0, -1.5f, 0.3f});

  auto& cabinet = node(root.transform(), "SlotMachine");
  auto& slot = cabinet.addComponent<SlotMachine>();
  // Without this, `Tap` and `update` return at once. It is a plain pointer, so the play must
  // outlive the component.
  slot.play = &toy.play;
  slot.soundTurn = slot_machine_sounds::leverPull();
  slot.soundDrag = slot_machine_sounds::reelsSpin();
  slot.soundWin = slot_machine_sounds::win();
  slot.soundPaperFx = slot_machine_sounds::confetti();
  // Must sit on the cabinet itself: `SlotMachine::start` looks for it on its own object, and the
  // clips' paths begin at the cabinet's children.
  auto& animator = cabinet.addComponent<eng::Animator>();
  animator.addState("Idle", slot_machine::idleClip(), true);
  animator.addState(SlotMachine::kPullState, slot_machine::pullClip());
  animator.addTransition(SlotMachine::kPullState, "Idle", {}, 1.0f);
  // The whole cabinet and its lever take the tap.
  auto& box = cabinet.addComponent<eng::BoxCollider>();
  // Spans x from -1.45 to 1.85. The shift of 0.2 to the right takes in the knob, which reaches
  // 1.65.
  box.setSize({3.3f, 3.6f, 1.4f});
  box.setCenter({0.2f, 0.5f, 0});
  // Stays wired during a spin; `Tap` itself ignores presses until the reels have stopped.
  cabinet.addComponent<ToyTouch>().onPress.addWired(slot, &SlotMachine::Tap);

  shape(cabinet.transform(), "Body", eng::meshes::roundedBox({2.5f, 2.5f, 1.3f}, 0.18f, 6), chrome(), {0, 0.2f, 0.05f});
  buildReels(cabinet.transform(), slot);
  buildFront(cabinet.transform());
  buildLever(cabinet.transform());
  // Mirrored tilts and positions make a matching pair. `celebrate` plays whatever is in this list,
  // so a further cannon needs only another entry.
  slot.paperFxs.push_back(&confettiCannon(cabinet.transform(), "ConfettiLeft", {-1.1f, 2.1f, -0.6f}, 22));
  slot.paperFxs.push_back(&confettiCannon(cabinet.transform(), "ConfettiRight", {1.1f, 2.1f, -0.6f}, -22));
}

}  // namespace calmora
