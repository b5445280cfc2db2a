#include "game/toys/calm/fizz_tablet/fizz_tablet_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/input/toy_touch.h"
#include "game/toys/calm/fizz_tablet/c_sui.h"
#include "game/toys/calm/fizz_tablet/fizz_tablet_art.h"
#include "game/toys/calm/fizz_tablet/spwan_c.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/ui/widgets.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace art = fizz_tablet_art;

constexpr float kTableY = -2.7f;      // the table top, where the glass stands
constexpr float kInnerBottom = 0.2f;  // the glass's base is this thick

eng::SpriteRenderer& sprite(Transform& parent, const std::string& name, std::shared_ptr<eng::Sprite> s, Vec3 pos,
                            int order) {
  auto& o = node(parent, name, pos);
  auto& r = o.addComponent<eng::SpriteRenderer>(std::move(s));
  r.sortingOrder = order;
  return r;
}

GameObject& buildTablet(Transform& glass, ToyPlay& play) {
  auto& tab = node(glass, "Tablet");
  auto& face = sprite(tab.transform(), "TabletFace", art::tablet(), {}, 3);
  auto& col = tab.addComponent<eng::BoxCollider2D>();
  col.setSize({0.86f, 0.24f});
  auto& body = tab.addComponent<eng::Rigidbody2D>();
  body.setAngularDrag(2);
  auto& fizz = node(tab.transform(), "Bubbles");
  auto& ps = fizz.addComponent<eng::ParticleSystem>();
  ps.looping = true;
  ps.playOnAwake = false;
  ps.rateOverTime = 60;
  ps.maxParticles = 160;
  ps.startLifetime = {0.8f, 2.0f};
  ps.startSpeed = {0.1f, 0.45f};
  ps.startSize = {0.07f, 0.19f};
  // Air rises whichever way up the tablet lies: thrown out gently all round, then lifted.
  ps.gravityModifier = -0.13f;
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.shape.type = eng::ParticleShapeType::Sphere;
  ps.shape.radius = 0.22f;
  ps.texture = art::bubble();
  ps.sortingOrder = 2;  // in the water, over its picture
  ps.sharedMaterial = eng::materials::particlesAlpha();
  ps.colorOverLifetimeEnabled = true;
  ps.startColor = {Color{1, 1, 1, 1}, Color{0.9f, 0.97f, 1, 1}};
  // Fade in off the tablet, show while rising, thin out near the top.
  ps.colorOverLifetime = eng::Gradient::evenly({Color{1, 1, 1, 0.3f}, Color{1, 1, 1, 1}, Color{1, 1, 1, 0.85f}, Color{1, 1, 1, 0.1f}});
  fizz.transform().setLocalEulerAngles({-90, 0, 0});
  auto& c = tab.addComponent<CSui>();
  c.play = &play;
  c.sound = art::fizz();
  c.color = {1.0f, 0.72f, 0.36f, 1};  // orange vitamin
  c.bubbles = &ps;
  c.picture = &face.transform();
  tab.setActive(false);
  return tab;
}

}  // namespace

void buildFizzTablet(ToyBuild& toy) {
  GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, -0.1f, 0};
  look.stageLook.halfExtent = {2.8f, 4.4f};
  // A soft sage wall, warmer at the top where the window's light falls: deep enough that the
  // clear glass and its water stand out from it.
  look.stageLook.backdropBottom = {0.55f, 0.68f, 0.70f, 1};
  look.stageLook.backdropTop = {0.86f, 0.86f, 0.80f, 1};
  buildToyScaffold(toy, look);
  Transform& r = root.transform();

  // The table: a pale wooden top with a rounded edge, the glass's shadow on it.
  // Deep enough to reach past the bottom of any window.
  shape(r, "Table", eng::meshes::roundedBox({40, 5, 3}, 0.2f), eng::materials::toyPlastic({0.72f, 0.52f, 0.36f, 1}),
        {0, kTableY - 2.5f, 1.2f});
  auto& shadow = node(r, "Shadow", {0.15f, kTableY + 0.01f, 0.2f}, {90, 0, 0});
  shadow.transform().setLocalScale({3.6f, 1.1f, 1});
  shadow.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.2f, 0.25f, 0.35f, 0.45f});

  // The glass: its origin just above the rim, where a tablet is dropped.
  const float rim = kTableY + 4.7f;
  auto& glassObj = node(r, "GlassTop", {0, rim + 0.35f, 0});
  auto& glass = glassObj.addComponent<SpwanC>();
  glass.play = &toy.play;
  glass.drinkClip = art::drink();
  glass.waterY = 4.1f;

  auto& body = node(r, "GlassBody", {0, kTableY + kInnerBottom, 0});
  glass.water = &sprite(body.transform(), "Water", art::water(), {}, 1);
  glass.water->drawMode = eng::SpriteDrawMode::Sliced;
  glass.water->size = {SpwanC::kWaterWidth, glass.waterY};
  glass.valueYWater = &node(body.transform(), "WaterLevel", {0, glass.waterY, 0});
  auto& visual = sprite(r, "Glass", art::glass(), {0, kTableY, -0.05f}, 4);
  // The touch: a box round the whole tumbler.
  auto& box = visual.gameObject().addComponent<eng::BoxCollider>();
  box.setSize({3.0f, 4.7f, 0.6f});
  box.setCenter({0, 2.35f, 0});
  glass.tapCollider = &box;
  auto& touch = visual.gameObject().addComponent<ToyTouch>();
  touch.onPress.addWired(glass, &SpwanC::Press);

  // The water the tablet meets, and the glass's base and sides that hold it.
  auto& zone = node(body.transform(), "WaterZone", {0, glass.waterY * 0.5f, 0});
  zone.setTag("Water");
  auto& trigger = zone.addComponent<eng::BoxCollider2D>();
  trigger.setSize({SpwanC::kWaterWidth - 0.1f, glass.waterY});
  trigger.setTrigger(true);
  auto wall = [&](const char* name, Vec3 at, eng::Vec2 size) {
    node(body.transform(), name, at).addComponent<eng::BoxCollider2D>().setSize(size);
  };
  wall("GlassBase", {0, -0.1f, 0}, {3.0f, 0.2f});
  wall("GlassLeft", {-1.42f, 2.3f, 0}, {0.12f, 4.8f});
  wall("GlassRight", {1.42f, 2.3f, 0}, {0.12f, 4.8f});

  glass.c = &buildTablet(glassObj.transform(), toy.play);

  // The face comes up from below to sip at the rim while the water drains.
  auto& start = node(r, "FaceStart", {2.2f, kTableY - 1.2f, -0.2f});
  start.transform().setLocalScale({0.001f, 0.001f, 0.001f});
  auto& end = node(r, "FaceEnd", {1.75f, rim - 0.1f, -0.2f}, {0, 0, 18});
  glass.posStartFace = &start;
  glass.posEndFace = &end;
  glass.faceWater = &sprite(r, "Face", art::face(), start.transform().localPosition(), 6).gameObject();

  glass.Tut = &sprite(r, "Hint", art::hint(), {0, rim + 1.2f, -0.1f}, 7).gameObject();

  // The drink button, under the meter: a tall banner can cover the bottom of the screen.
  eng::ui::CanvasOptions o;
  o.sortingOrder = 6;
  o.match = 0;
  auto& canvas = eng::ui::makeCanvas("CanvasDrink", o, &r);
  auto& button = themed::makeButton("BtnDrink", canvas.transform(), "Drink");
  eng::ui::placeAt(eng::ui::rectOf(button.gameObject()), {0.5f, 1}, {0, -270}, {420, 140});
  button.onClick.addWired(glass, &SpwanC::DrinkWater);
  glass.btnDrink = &button.gameObject();
}

}  // namespace calmora
