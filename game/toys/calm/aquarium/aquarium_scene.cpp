// The aquarium's scene: a glass tank on a wooden stand, deep blue water with light shafts, sand
// and pebbles, swaying weed, two streams of bubbles, six fish of random skins, the wobbling
// surface and the food box on the rim. The glass ("TankGlass") and the food box ("FoodBox")
// take the finger through their ToyTouch; Aquarium does the rest.
#include "game/toys/calm/aquarium/aquarium_scene.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/calm/aquarium/aquarium.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// The water spans x -2.75 to 2.75 and y -2.3 to 2.0; z runs from 0 near the glass to 2.2 at the
// back wall. Parts are placed from these, but some offsets below are plain numbers that suit this
// size.
constexpr float kHalfW = 2.75f, kBottom = -2.3f, kTop = 2.0f, kDepth = 2.2f;
const Color kSkins[] = {{1.0f, 0.55f, 0.15f, 1}, {0.98f, 0.85f, 0.25f, 1}, {0.35f, 0.65f, 1.0f, 1},
                        {0.95f, 0.40f, 0.55f, 1}, {0.60f, 0.90f, 0.70f, 1}};

// The alpha passed as a replaces the colour's own.
std::shared_ptr<eng::Material> seeThrough(Color c, float a) {
  auto m = mats::unlit({c.r, c.g, c.b, a});
  m->makeTransparent();
  return m;
}

// A fish, nose toward -X at scale +1: body, tail (returned, it wags), fin and eye.
eng::Transform& buildFish(eng::GameObject& fish, const std::shared_ptr<eng::Material>& skin, float size) {
  eng::Transform& t = fish.transform();
  shape(t, "Body", eng::meshes::icosphere(0.5f, 3), skin, {}, {}, {1.0f * size, 0.62f * size, 0.36f * size});
  // The tail's node sits at the fin's root, just inside the body's end (0.42 against 0.5), so
  // turning the node wags the fin without opening a gap.
  auto& tail = node(t, "Tail", {0.42f * size, 0, 0});
  const std::array<Vec2, 3> fin{Vec2{0, 0}, Vec2{0.42f, 0.3f}, Vec2{0.42f, -0.3f}};
  shape(tail.transform(), "TailFin", eng::meshes::extrude(fin, {.depth = 0.04f, .bevel = 0.015f}), skin, {}, {},
        {size, size, 1});
  const std::array<Vec2, 3> top{Vec2{-0.15f, 0}, Vec2{0.15f, 0}, Vec2{0.08f, 0.22f}};
  shape(t, "Fin", eng::meshes::extrude(top, {.depth = 0.03f, .bevel = 0.01f}), skin, {0, 0.26f * size, 0}, {}, {size, size, 1});
  auto eyeWhite = mats::glossy(Color::white());
  // There is one eye, on the -Z side toward the glass. The fish turns round by mirroring X, not by
  // rotating, so the eye stays on the near side in both directions.
  shape(t, "Eye", eng::meshes::uvSphere(0.07f * size, 12, 8), eyeWhite, {-0.3f * size, 0.07f * size, -0.13f * size});
  shape(t, "Pupil", eng::meshes::uvSphere(0.04f * size, 10, 6), mats::glossy({0.05f, 0.05f, 0.08f, 1}),
        {-0.33f * size, 0.07f * size, -0.18f * size});
  return tail.transform();
}

// Eighteen very short noise bursts, scattered over the first 0.45 s and pitched between 3000 and
// 6000 Hz, sound like falling grains. Stopping short of 0.5 leaves the last burst room to die
// away.
eng::audio::ClipPtr sprinkle() {
  using namespace eng::audio::synth;
  Rng rng = recipeRng(4, 0x63696266);
  SynthBuilder b(0.5f);
  for (int i = 0; i < 18; ++i)
    addNoiseBurst(b, rng.uniform() * 0.45f, {.filter = FilterType::BandPass, .hz = 3000 + 3000 * rng.uniform(), .q = 2,
                                              .tau = 0.004f, .gain = 0.3f + 0.3f * rng.uniform()}, rng.next());
  finishOneShot(b, 0.5f, 0.03f);
  return b.build("aquarium:sprinkle");
}

}  // namespace

// Builds the tank front to back around one Aquarium component, whose lists are filled as the parts
// are made. Those lists have to be complete before Aquarium::start() runs. Moving parts must be
// children of the tank, since Aquarium works with their local positions and copies the emitter's
// straight to the flakes.
void buildAquarium(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, 0.1f, 0};
  look.stageLook.halfExtent = {3.1f, 3.9f};
  look.stageLook.backdropBottom = {0.86f, 0.82f, 0.76f, 1};
  look.stageLook.backdropTop = {0.94f, 0.92f, 0.88f, 1};
  look.stageLook.ambient = {{0.70f, 0.80f, 0.90f, 1}, {0.45f, 0.50f, 0.55f, 1}, 1};
  buildToyScaffold(toy, look);
  eng::Transform& root = toy.root.transform();
  // A constant seed lays the tank out the same way each time. Adding, removing or reordering a
  // draw changes the values of those after it.
  eng::Random rng(0x66697368);

  auto& tankObj = node(root, "Tank");
  eng::Transform& tank = tankObj.transform();
  // Stand, back wall of deep water, sand, pebbles.
  shape(tank, "Stand", eng::meshes::roundedBox({kHalfW * 2 + 0.8f, 0.7f, kDepth + 0.8f}, 0.1f, 4),
        mats::toyPlastic({0.55f, 0.38f, 0.26f, 1}), {0, kBottom - 0.55f, kDepth / 2});
  shape(tank, "Water", eng::meshes::box({kHalfW * 2, kTop - kBottom, 0.05f}), mats::unlit({0.10f, 0.36f, 0.55f, 1}),
        {0, (kTop + kBottom) / 2, kDepth});
  // A half-clear panel just in front of the water darkens its lower half: centred at -2.3 + 4.3 x
  // 0.25 = -1.225 and 2.15 tall, it runs from -2.3 to -0.15.
  shape(tank, "Deep", eng::meshes::box({kHalfW * 2, (kTop - kBottom) * 0.5f, 0.04f}), seeThrough({0.02f, 0.12f, 0.25f, 1}, 0.5f),
        {0, kBottom + (kTop - kBottom) * 0.25f, kDepth - 0.05f});
  // Centred on the tank's bottom and 0.4 thick, so the sand's top is at -2.1; the pebbles' centres
  // lie at that height, leaving them half buried.
  shape(tank, "Sand", eng::meshes::roundedBox({kHalfW * 2, 0.4f, kDepth}, 0.15f, 4), mats::matte({0.93f, 0.84f, 0.62f, 1}),
        {0, kBottom, kDepth / 2});
  for (int i = 0; i < 9; ++i) {
    const float s = rng.range(0.12f, 0.3f);
    shape(tank, "Pebble", eng::meshes::icosphere(1, 2), mats::glossy(eng::lerp(Color{0.5f, 0.5f, 0.55f, 1}, Color{0.8f, 0.7f, 0.6f, 1}, rng.value())),
          {rng.range(-kHalfW + 0.3f, kHalfW - 0.3f), kBottom + 0.2f, rng.range(0.6f, kDepth - 0.2f)}, {}, {s, s * 0.6f, s});
  }
  auto& logic = tankObj.addComponent<Aquarium>();
  logic.play = &toy.play;
  // Weed: tall blades swaying from the sand.
  for (int i = 0; i < 7; ++i) {
    // Four blades stand on the left from -2.35 to -1.45 and three on the right from 1.45 to 2.05,
    // leaving the middle open for the fish.
    const float x = (i < 4 ? -kHalfW + 0.4f : kHalfW - 1.3f) + 0.3f * static_cast<float>(i % 4);
    // The node is the blade's foot, 0.05 under the sand's top, so the sway set in
    // Aquarium::update() bends the weed about its root and hides the cut end.
    auto& plant = node(tank, "Weed", {x, kBottom + 0.15f, kDepth - 0.3f - 0.15f * static_cast<float>(i % 3)});
    const float h = rng.range(1.6f, 2.8f);
    const std::array<Vec2, 5> blade{Vec2{-0.12f, 0}, Vec2{0.12f, 0}, Vec2{0.08f, h * 0.6f}, Vec2{0.02f, h}, Vec2{-0.08f, h * 0.55f}};
    shape(plant.transform(), "Blade", eng::meshes::extrude(blade, {.depth = 0.05f, .bevel = 0.02f}),
          mats::softBody(eng::lerp(Color{0.20f, 0.55f, 0.30f, 1}, Color{0.45f, 0.75f, 0.35f, 1}, rng.value())));
    logic.piante.emplace_back(&plant.transform());
  }
  // Light from above in soft shafts.
  for (int i = 0; i < 3; ++i)
    shape(tank, "LightShaft", eng::meshes::quad({0.9f, (kTop - kBottom) * 1.1f}), seeThrough({1, 1, 0.9f, 1}, 0.07f),
          {-1.6f + 1.5f * static_cast<float>(i), (kTop + kBottom) / 2, kDepth * 0.6f}, {0, 0, 12});
  // Bubbles from two stones, coming round again at the bottom.
  auto bubble = seeThrough({0.9f, 0.97f, 1.0f, 1}, 0.45f);
  for (int i = 0; i < 14; ++i) {
    // Odd bubbles rise near x = 1.6 and even ones near -1.9, seven to a stream.
    const float x = (i % 2 ? 1.6f : -1.9f) + rng.range(-0.1f, 0.1f);
    const float s = rng.range(0.05f, 0.11f);
    // Random starting heights make the streams look full from the first frame.
    auto& b = shape(tank, "Bubble", eng::meshes::uvSphere(1, 12, 8), bubble,
                    {x, rng.range(kBottom, kTop), kDepth - 0.5f}, {}, {s, s, s});
    logic.bolle.emplace_back(&b.transform());
  }
  // Bubbles wrap between -2.1, the top of the sand, and 1.9, just under the surface.
  logic.bubbleBottom = kBottom + 0.2f;
  logic.bubbleTop = kTop - 0.1f;

  // The fish, each at its own depth, height and pace.
  auto& limitR = node(tank, "LimitRight", {kHalfW - 0.55f, 0, 0});
  auto& limitL = node(tank, "LimitLeft", {-kHalfW + 0.55f, 0, 0});
  logic.limiteDx = &limitR.transform();
  logic.limiteSx = &limitL.transform();
  for (int i = 0; i < 6; ++i) {
    // Heights step by 0.62 from -1.5 to 1.6, so no two fish share a lane. Depths run from 0.5 to
    // 1.25, in front of the weed, which starts at 1.6.
    auto& fish = node(tank, "Fish" + std::to_string(i),
                      {rng.range(-1.5f, 1.5f), kBottom + 0.8f + 0.62f * static_cast<float>(i), 0.5f + 0.25f * static_cast<float>(i % 4)});
    // Relies on the whole-number range() leaving out its upper bound: five skins, indexes 0 to 4.
    const auto& skin = kSkins[static_cast<size_t>(rng.range(0, static_cast<int>(std::size(kSkins))))];
    // The tail, body and pace lists are matched by index in Aquarium, so each fish adds one entry
    // to all three.
    logic.code.emplace_back(&buildFish(fish, mats::glossy(skin), rng.range(0.75f, 1.05f)));
    logic.pesci.emplace_back(&fish.transform());
    logic.velocitaPesci.push_back(rng.range(6.0f, 11.0f));
  }

  // The surface and the glass.
  auto& surface = shape(tank, "Surface", eng::meshes::box({kHalfW * 2, 0.06f, kDepth}), seeThrough({0.75f, 0.92f, 1.0f, 1}, 0.35f),
                        {0, kTop, kDepth / 2});
  logic.acquarioOndoso = &surface.transform();
  auto glassMat = mats::glossy({0.9f, 0.96f, 1.0f, 0.12f});
  glassMat->makeTransparent();
  shape(tank, "Rim", eng::meshes::roundedBox({kHalfW * 2 + 0.2f, 0.14f, kDepth + 0.2f}, 0.05f, 3),
        mats::toyPlastic({0.25f, 0.27f, 0.30f, 1}), {0, kTop + 0.3f, kDepth / 2});
  auto& glass = shape(tank, "TankGlass", eng::meshes::box({kHalfW * 2 + 0.1f, kTop - kBottom + 0.5f, 0.04f}), glassMat,
                      {0, (kTop + kBottom) / 2 + 0.1f, -0.05f});
  // One collider over the whole front takes the taps; the fish have none, and TapGlass finds those
  // in reach by distance.
  glass.addComponent<eng::BoxCollider>().setSize({kHalfW * 2 + 0.1f, kTop - kBottom + 0.5f, 0.1f});
  glass.addComponent<ToyTouch>().onPress.addWired(logic, &Aquarium::TapGlass);
  logic.suonoTap = calmora::recipes::glassClink(9);

  // The food box on the rim and the emitter under the surface; the food is a pool of flakes.
  auto& box = shape(tank, "FoodBox", eng::meshes::roundedBox({0.7f, 0.5f, 0.5f}, 0.08f, 3),
                    mats::toyPlastic({0.95f, 0.45f, 0.35f, 1}), {kHalfW - 0.5f, kTop + 0.65f, 0.4f});
  // Larger than the visible box (1.0 by 0.8 against 0.7 by 0.5), so it is easier to hit with a
  // finger.
  box.addComponent<eng::BoxCollider>().setSize({1.0f, 0.8f, 0.6f});
  auto& food = box.addComponent<ToyTouch>();
  // All three are needed: HoldFood does nothing until PressFood has set isFeeding, and ReleaseFood
  // clears it.
  food.onPress.addWired(logic, &Aquarium::PressFood);
  food.onHold.addWired(logic, &Aquarium::HoldFood);
  food.onRelease.addWired(logic, &Aquarium::ReleaseFood);
  logic.ciboScatola = &box.transform();
  // Kept apart from the box, because HoldFood slides the emitter after the finger while the box
  // just shakes in place. It starts under the box, 0.1 below the surface.
  auto& emitter = node(tank, "FoodEmitter", {kHalfW - 0.5f, kTop - 0.1f, 0.8f});
  logic.ciboTrans = &emitter.transform();
  auto flake = mats::toyPlastic({0.85f, 0.45f, 0.20f, 1});
  // With at least 0.08 s between drops, the 40 flakes take 3.2 s or more to come round.
  // Aquarium::start() moves them out of sight until they are used.
  for (int i = 0; i < 40; ++i)
    logic.flakes.emplace_back(&shape(tank, "Flake", eng::meshes::roundedBox({0.07f, 0.03f, 0.07f}, 0.01f, 1), flake,
                                     {0, kTop, 0.8f}).transform());
  logic.suonoCibo = sprinkle();
}

void registerAquariumSounds() {
  constexpr const char* kToy = "AQUARIUM";
  // The bursts are spread along the clip instead of forming one attack at its start, hence
  // kAttacksThroughout.
  registerToyClip(kToy, "sprinkle", sprinkle, {.transientSeconds = kAttacksThroughout});
}

}  // namespace calmora
