// The lemonade's scene: a glass of lemonade on a sunny table, four inactive glasses (a tumbler,
// a tall glass, a jar, a goblet), the six toppings (one of each, hidden until added), the "BtnGlass" button and the
// topping strip. NUOCCHANH adds a picked topping into the glass shown, where the glass's
// InputAcceleration rolls it about as the phone tilts.
#include "game/toys/food/lemonade/lemonade_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/input/input_acceleration.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/lemonade/lemonade_art.h"
#include "game/toys/food/lemonade/nuocchanh.h"

#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kToppingLayer = 8;
constexpr float kTableY = -2.6f;

struct GlassShape {
  float bottom, top;  // inner radius at the floor and at the rim
  float height;       // of the inside
  float stem;         // a goblet's stem below the bowl
  int holds;          // toppings that fit
};
const GlassShape kGlasses[] = {
    {0.95f, 1.2f, 2.9f, 0, 4},   // tumbler
    {0.72f, 0.82f, 4.0f, 0, 5},  // tall glass
    {1.1f, 1.05f, 3.3f, 0, 6},   // jar
    {0.55f, 1.35f, 2.4f, 1.3f, 4},  // goblet
};

std::shared_ptr<eng::Material> glassMaterial() {
  auto m = mats::jelly({0.90f, 0.97f, 1.0f, 1}, 0.24f);
  m->setFloat("_Glossiness", 0.96f);
  m->setFloat("_Specular", 0.9f);
  return m;
}

// Glass i, its floor inside at y = 0: the body (child 0), the rolling toppings'
// InputAcceleration (child 1), the straw and the inner walls as a closed 2D edge.
eng::GameObject& buildGlass(eng::Transform& parent, int i) {
  const GlassShape& g = kGlasses[i];
  auto& glass = node(parent, "Glass" + std::to_string(i), {0, kTableY + g.stem + 0.25f, 0});
  eng::Transform& t = glass.transform();
  auto& bodyObj = node(t, "GlassBody");
  eng::Transform& b = bodyObj.transform();
  const float w = 0.08f, base = 0.25f, h = g.height;
  const Vec2 shell[] = {{0, -base},           {g.bottom + w - 0.04f, -base}, {g.bottom + w, -base + 0.05f},
                        {g.top + w, h - 0.03f}, {g.top + w / 2, h + 0.02f},   {g.top, h - 0.02f},
                        {g.bottom, 0.02f},      {g.bottom - 0.03f, 0},       {0, 0}};
  shape(b, "Shell", eng::meshes::lathe(shell, 56), glassMaterial());
  const float fill = h * 0.78f, topR = g.bottom + (g.top - g.bottom) * 0.78f - 0.02f;
  const Vec2 drink[] = {{0, 0.02f}, {g.bottom - 0.02f, 0.02f}, {topR, fill}, {0, fill}};
  shape(b, "Drink", eng::meshes::lathe(drink, 48, {.capStart = false, .capEnd = true}),
        mats::jelly({1.0f, 0.74f, 0.12f, 1}, 0.45f));
  shape(b, "Rim", eng::meshes::torus(g.top + w / 2, w / 2 + 0.01f, 56, 8), glassMaterial(), {0, h, 0});
  if (i == 2) {  // the jar's screw thread
    for (int k = 0; k < 3; ++k)
      shape(b, "Thread", eng::meshes::torus(g.top + w + 0.02f, 0.035f, 48, 8), glassMaterial(),
            {0, h - 0.12f - 0.11f * static_cast<float>(k), 0});
  }
  if (g.stem > 0) {
    const Vec2 stem[] = {{0, -base - g.stem}, {0.85f, -base - g.stem}, {0.8f, -base - g.stem + 0.08f},
                         {0.12f, -base - g.stem + 0.25f}, {0.1f, -base}, {0, -base}};
    shape(b, "Stem", eng::meshes::lathe(stem, 40), glassMaterial());
  }
  auto& roll = node(t, "Rolling");
  auto& tilt = roll.addComponent<InputAcceleration>();
  tilt.potenzaInclinazione = 6;
  tilt.potenzaShake = 2.5f;
  // The glass's own straw, leaning on the rim.
  auto& straw = node(t, "GlassStraw", {0.2f, 0, 0.1f}, {0, 0, -12});
  const Vec3 path[] = {{0, 0.3f, 0}, {0, h + 0.9f, 0}, {-0.1f, h + 1.3f, 0}, {-0.45f, h + 1.45f, 0}};
  shape(straw.transform(), "Straw", eng::meshes::tube(path, 0.09f, 14), mats::glossy({0.40f, 0.80f, 0.62f, 1}));
  tilt.drinkingStrawTp = &straw;
  auto& walls = node(t, "Walls");
  walls.addComponent<eng::EdgeCollider2D>().setPoints(
      {{-g.top, h}, {-g.bottom, 0}, {g.bottom, 0}, {g.top, h}, {-g.top, h}});
  return glass;
}

eng::GameObject& buildGlassButton(eng::Transform& root, NUOCCHANH& logic) {
  auto& button = node(root, "BtnGlass", {2.25f, 2.6f, -0.3f});
  eng::Transform& t = button.transform();
  shape(t, "Plate", eng::meshes::cylinder(0.55f, 0.16f, 40), mats::toyPlastic({0.98f, 0.78f, 0.30f, 1}), {}, {90, 0, 0});
  const Vec2 cup[] = {{0, -0.25f}, {0.17f, -0.25f}, {0.22f, 0.22f}, {0.19f, 0.22f}, {0.15f, -0.2f}, {0, -0.2f}};
  shape(t, "Icon", eng::meshes::lathe(cup, 24), mats::glossy({0.95f, 0.98f, 1.0f, 1}), {0, 0.08f, -0.15f});
  auto& label = node(t, "Label", {0, -0.33f, -0.12f});
  auto& text = label.addComponent<eng::TextMesh>("Glass");
  text.characterSize = 0.17f;
  text.color = {0.45f, 0.28f, 0.10f, 1};
  button.addComponent<eng::BoxCollider>().setSize({1.2f, 1.2f, 0.4f});
  button.addComponent<ToyTouch>().onPress.addWired(logic, &NUOCCHANH::PressGlass);
  return button;
}

}  // namespace

void buildLemonade(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.6f, 0};
  look.stageLook.halfExtent = {2.9f, 4.6f};
  look.stageLook.backdropBottom = {0.99f, 0.88f, 0.62f, 1};
  look.stageLook.backdropTop = {0.80f, 0.93f, 0.96f, 1};
  look.designs = lemonade_art::pictures();
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  if (scaffold.camera) scaffold.camera->transform().setLocalEulerAngles({8, 0, 0});
  eng::Transform& root = toy.root.transform();

  // A striped tablecloth on the table.
  shape(root, "Table", eng::meshes::roundedBox({14, 0.4f, 6}, 0.1f, 4), mats::matte({0.97f, 0.95f, 0.90f, 1}),
        {0, kTableY - 0.2f, 2});
  for (int k = -3; k <= 3; ++k)
    shape(root, "Stripe", eng::meshes::box({0.7f, 0.02f, 6}), mats::matte({0.98f, 0.70f, 0.35f, 1}),
          {1.6f * static_cast<float>(k), kTableY + 0.005f, 2});
  auto& shadow = node(root, "GlassShadow", {0.35f, kTableY + 0.02f, 0.4f}, {90, 0, 0});
  shadow.transform().setLocalScale({3.4f, 2.0f, 1});
  shadow.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.35f, 0.22f, 0.05f, 0.35f});

  auto& controller = node(root, "Lemonade");
  auto& logic = controller.addComponent<NUOCCHANH>();
  logic.play = &toy.play;
  logic.picker = scaffold.picker;
  auto& glasses = node(controller.transform(), "Glasses");
  for (int i = 0; i < 4; ++i) {
    logic.cup.emplace_back(&buildGlass(glasses.transform(), i));
    logic.holds.push_back(kGlasses[i].holds);
  }
  auto& toppings = node(controller.transform(), "Toppings");
  for (int i = 0; i < lemonade_art::kToppings; ++i)
    logic.topping.emplace_back(&lemonade_art::buildTopping(toppings.transform(), i, kToppingLayer));
  logic.plop = lemonade_art::plop();
  logic.swap = lemonade_art::glassSwap();
  buildGlassButton(root, logic);

  // The strip adds toppings: no topping is chosen at start, and one already in the glass (or a
  // full glass) turns a pick down before any video.
  scaffold.picker->chooseFirst = false;
  scaffold.picker->onEarned.addWired(logic, &NUOCCHANH::OnEarned);
}

}  // namespace calmora
