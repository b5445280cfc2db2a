// The salt shaker's scene: a glass shaker with a steel cap, held cap down over a dish, the
// "Shake" hint, a pool of grains, the picker's four salts. SaltShaker pours on every shaking
// frame (the phone, the desktop's shake key, a script's `shake`) and on a press of the shaker;
// BongBongControl counts play time toward the continue popup.
#include "game/toys/fidget/salt_shaker/salt_shaker_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/bong_bong_control.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/salt_shaker/salt_shaker.h"

#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// One grain is poured per shaking frame and lives 2 s, so at 60 frames a second about 120 are out
// at once. Above 70 frames a second the pool wraps round and takes grains that are still showing.
constexpr int kGrains = 140;
constexpr float kDishY = -2.3f;

struct Salt {
  Color grain;
  Color glass;
};
// The position in this table is the design id: the pictures and the three material lists are
// filled from it in order, and the first entry is the look at the start.
const Salt kSalts[] = {
    {{0.98f, 0.98f, 0.97f, 1}, {0.86f, 0.94f, 1.0f, 1}},  // sea salt
    {{0.98f, 0.70f, 0.74f, 1}, {1.0f, 0.88f, 0.90f, 1}},  // pink salt
    {{0.22f, 0.20f, 0.19f, 1}, {0.98f, 0.88f, 0.70f, 1}},  // pepper
    {{1.0f, 0.93f, 0.70f, 1}, {0.80f, 0.92f, 0.86f, 1}},   // golden sugar
};

std::shared_ptr<eng::Sprite> picture(const Salt& s) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  // A little heap of the salt with a few grains flying.
  p.fill(eng::paint::Path::ellipse({64, 40}, 44, 20), eng::paint::Brush(eng::lerp(s.grain, Color::black(), 0.15f)));
  p.fill(eng::paint::Path::ellipse({64, 48}, 36, 22), eng::paint::Brush(s.grain));
  // Little squares of 8 pixels, centred on these points above the heap.
  const Vec2 bits[] = {{40, 86}, {58, 100}, {78, 90}, {92, 108}, {66, 76}};
  for (Vec2 b : bits) p.fill(eng::paint::Path::rect({b.x - 4, b.y - 4, 8, 8}), eng::paint::Brush(s.grain));
  p.stroke(eng::paint::Path::ellipse({64, 48}, 36, 22), 2, eng::paint::Brush(Color{0, 0, 0, 0.25f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

// Used for the first glass as well as for the list of tints, so choosing design 0 again brings
// back the same look.
std::shared_ptr<eng::Material> glassOf(const Salt& s) {
  auto m = mats::jelly(s.glass, 0.35f);
  m->setFloat("_Glossiness", 0.95f);
  return m;
}

// The shaker upright, base at y = -1, its cap's top at SaltShaker::kCapTop.
void buildShaker(eng::GameObject& shaker, SaltShaker& logic) {
  eng::Transform& t = shaker.transform();
  // A profile of radius and height that climbs the outside and comes back down the inside, which
  // gives the glass real thickness: 0.08 at height 0.55 and 0.14 at the floor.
  const Vec2 body[] = {{0, -1.0f},  {0.52f, -1.0f}, {0.58f, -0.92f}, {0.6f, 0.55f}, {0.52f, 0.78f},
                       {0.5f, 0.82f}, {0.44f, 0.82f}, {0.52f, 0.55f}, {0.5f, -0.86f}, {0, -0.86f}};
  auto& glass = shape(t, "ShakerGlass", eng::meshes::lathe(body, 48), glassOf(kSalts[0]));
  logic.glass = glass.getComponent<eng::MeshRenderer>();
  // Starts 0.01 above the glass floor and stays just inside the inner wall, so the two surfaces do
  // not coincide and flicker.
  const Vec2 inside[] = {{0, -0.85f}, {0.49f, -0.85f}, {0.5f, 0.2f}, {0, 0.2f}};
  auto& fill = shape(t, "ShakerSalt", eng::meshes::lathe(inside, 40, {.capEnd = true}), mats::softBody(kSalts[0].grain));
  logic.fill = fill.getComponent<eng::MeshRenderer>();
  // The cap begins at 0.78, below the glass's rim at 0.82, and is wider than the neck, so it hides
  // the rim.
  const Vec2 cap[] = {{0, 0.78f}, {0.55f, 0.78f}, {0.56f, 1.0f}, {0.5f, 1.12f}, {0, SaltShaker::kCapTop}};
  auto steel = mats::metallic({0.86f, 0.87f, 0.9f, 1});
  shape(t, "ShakerCap", eng::meshes::lathe(cap, 48), steel);
  auto holes = mats::matte({0.25f, 0.25f, 0.28f, 1});
  for (int i = 0; i < 5; ++i) {
    // Five holes from -0.24 to 0.24 across. Their height drops from 1.17 in the middle to 1.122 at
    // the ends, following the slope of the cap.
    const float x = -0.24f + 0.12f * static_cast<float>(i);
    shape(t, "Hole", eng::meshes::disc(0.035f, 12), holes, {x, SaltShaker::kCapTop - 0.03f - std::abs(x) * 0.2f, -0.06f},
          {-70, 0, 0});
  }
  shaker.addComponent<eng::BoxCollider>().setSize({1.3f, 2.4f, 1.3f});
}

}  // namespace

// Sets up the look and scaffold, then the table and dish, the shaker with its material lists, the
// grain pool, the hint, and last the picker's event. The order matters in two places: the pictures
// must be in the look before the scaffold is built, and the starting salt must be chosen before
// the pool's renderers are made with it.
void buildSaltShaker(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.4f, 0};
  look.stageLook.halfExtent = {2.8f, 4.6f};
  look.stageLook.backdropBottom = {0.93f, 0.88f, 0.80f, 1};
  look.stageLook.backdropTop = {0.98f, 0.95f, 0.90f, 1};
  for (const Salt& s : kSalts) look.designs.push_back(picture(s));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  toy.root.addComponent<BongBongControl>().play = &toy.play;
  eng::Transform& root = toy.root.transform();

  // The table and the dish the salt falls on.
  shape(root, "Table", eng::meshes::roundedBox({9, 0.5f, 3}, 0.12f, 6), mats::matte({0.80f, 0.64f, 0.48f, 1}),
        {0, kDishY - 0.45f, 1.0f});
  const Vec2 dish[] = {{0, -0.12f}, {1.1f, -0.12f}, {1.7f, 0.1f}, {1.78f, 0.16f}, {1.7f, 0.18f}, {1.1f, 0.0f}, {0, 0.0f}};
  // The dish's middle lies 0.08 below kDishY, so grains, placed by their centres, come to rest
  // just above it rather than sunk in.
  shape(root, "Dish", eng::meshes::lathe(dish, 64), mats::glossy({0.62f, 0.74f, 0.86f, 1}), {0, kDishY - 0.08f, 0.3f},
        {-12, 0, 0});

  // Turned 155 degrees, the shaker's own up direction becomes about (-0.42, -0.91), so grains
  // leave the cap downward and a little to the left. The cap's top ends up near (-0.16, 0.31),
  // over the dish.
  auto& shaker = node(root, "Shaker", {0.35f, 1.4f, 0}, {0, 0, 155});
  auto& logic = shaker.addComponent<SaltShaker>();
  logic.play = &toy.play;
  logic.salt = &shaker.transform();
  logic.dishY = kDishY;
  buildShaker(shaker, logic);
  for (unsigned i = 0; i < 3; ++i) logic.sound.push_back(calmora::recipes::scratch(0.12f, i));
  // One entry per salt goes into each list, because ShowDesign looks up all three with the same
  // id.
  for (const Salt& s : kSalts) {
    logic.salts.push_back(mats::softBody(s.grain));
    logic.sprites.push_back(glassOf(s));
    logic.fills.push_back(mats::softBody(s.grain));
  }
  logic.saltid = logic.salts.front();
  // The touch goes on the object that carries the box collider, so a press on the glass or the cap
  // reaches the same handler.
  auto& touch = shaker.addComponent<ToyTouch>();
  touch.onPress.addWired(logic, &SaltShaker::Press);

  auto grainMesh = std::make_shared<eng::Mesh>(eng::meshes::roundedBox({0.09f, 0.09f, 0.09f}, 0.02f, 2));
  auto& pool = node(root, "Grains");
  for (int i = 0; i < kGrains; ++i) {
    // Grains wait far below the view until start() hides them. Each is turned 37 degrees further
    // than the last, and pouring sets only the position, so the identical cubes do not fall all
    // lined up.
    auto& g = node(pool.transform(), "Grain", {0, -20, 0}, {0, 0, 37.0f * static_cast<float>(i)});
    logic.grains.emplace_back(&g.addComponent<eng::MeshRenderer>(grainMesh, logic.saltid));
  }

  auto& hint = node(root, "ShakeHint", {0, 3.1f, 0});
  auto& text = hint.addComponent<eng::TextMesh>("Shake!");
  text.characterSize = 0.8f;
  text.color = {0.55f, 0.42f, 0.36f, 1};
  // The shaker shows this hint at the start and hides it on the first shaking frame.
  logic.iconTut = &hint;

  scaffold.picker->onEarned.addWired(logic, &SaltShaker::ShowDesign);
}

}  // namespace calmora
