/*
 * Builds the whole fire toy in code: stage, garden, three houses with three fires each, nozzle,
 * spray switch and next-house button. Everything is created once and joined by pointers and wired
 * events. A touch on the switch goes to Toggle, which turns the jet and its trigger on; the
 * trigger, carried by the nozzle that FireHose moves, meets the box of a FireOff, and that burns
 * down its timer. The controller and the nozzle's parts must exist before Toggle and FireHose are
 * given references to them.
 */
#include "game/toys/destruction/fire/fire_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/app/play/toy_play.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/fire/fire_art.h"
#include "game/toys/destruction/fire/fire_flighting.h"
#include "game/toys/destruction/fire/fire_hose.h"
#include "game/toys/destruction/fire/fire_off.h"
#include "game/toys/destruction/fire/toggle.h"

#include <array>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

// Height of the ground line in the root's space; the houses and bushes stand on it and the lawn is
// placed from it.
constexpr float kGround = -1.6f;

// The main body of a fire. The lifetime set here is just the starting value: FireOff::update
// overwrites it with timer / 50, so 100 gives 2 seconds and 50 gives 1, which shortens the flames.
// At full strength about 60 * 2 = 120 particles live at once, under the cap of 160.
eng::ParticleSystem& flames(Transform& parent) {
  auto& ps = node(parent, "Flame").addComponent<eng::ParticleSystem>();
  ps.rateOverTime = 60;
  ps.maxParticles = 160;
  ps.startLifetime = 2;
  ps.startSpeed = {0.3f, 0.6f};
  ps.startSize = {0.6f, 1.0f};
  ps.startRotation = {0, 360};
  ps.angularVelocity = {-40, 40};
  ps.shape.type = eng::ParticleShapeType::Cone;
  ps.shape.angle = 10;
  ps.shape.radius = 0.3f;
  ps.startColor = {Color{1.0f, 0.52f, 0.14f, 1}, Color{1.0f, 0.78f, 0.26f, 1}};
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient::evenly({Color{1.0f, 0.95f, 0.65f, 0.9f}, Color{1.0f, 0.62f, 0.18f, 0.7f},
                                                Color{0.95f, 0.35f, 0.1f, 0.25f}, Color{0.8f, 0.2f, 0.08f, 0}});
  ps.sizeOverLifetimeEnabled = true;
  ps.sizeOverLifetime = eng::AnimationCurve::linear(0, 1, 1, 0.1f);
  ps.sharedMaterial = eng::materials::particlesAlpha();
  ps.sortingOrder = 3;
  return ps;
}

// Sparks that fly faster and spread wider than the flames. They share the lifetime of 2 that
// FireOff drives, so about 10 * 2 = 20 are alive at full burn, half the cap.
eng::ParticleSystem& embers(Transform& parent) {
  auto& ps = node(parent, "Embers").addComponent<eng::ParticleSystem>();
  ps.rateOverTime = 10;
  ps.maxParticles = 40;
  ps.startLifetime = 2;
  ps.startSpeed = {0.8f, 1.6f};
  ps.startSize = {0.06f, 0.14f};
  ps.shape.type = eng::ParticleShapeType::Cone;
  ps.shape.angle = 30;
  ps.shape.radius = 0.3f;
  ps.startColor = {Color{1.0f, 0.7f, 0.2f, 1}, Color{1.0f, 0.95f, 0.6f, 1}};
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient::twoColor(Color{1, 1, 1, 1}, Color{1, 0.4f, 0.1f, 0});
  ps.texture = eng::particle_textures::sparkle();
  ps.sortingOrder = 4;
  return ps;
}

// Smoke that starts 0.6 above the fire's origin and grows as it ages, from 0.6 to 1.8 times its
// size. Sorting order 2 keeps it behind the flames at 3 and the embers at 4.
eng::ParticleSystem& soot(Transform& parent) {
  auto& o = node(parent, "Soot", {0, 0.6f, 0});
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.rateOverTime = 6;
  ps.maxParticles = 30;
  ps.startLifetime = 2;
  ps.startSpeed = {0.5f, 0.8f};
  ps.startSize = {0.5f, 0.8f};
  ps.startRotation = {0, 360};
  ps.shape.type = eng::ParticleShapeType::Cone;
  ps.shape.angle = 15;
  ps.shape.radius = 0.2f;
  ps.startColor = Color{0.35f, 0.32f, 0.36f, 0.55f};
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient::twoColor(Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0});
  ps.sizeOverLifetimeEnabled = true;
  ps.sizeOverLifetime = eng::AnimationCurve::linear(0, 0.6f, 1, 1.8f);
  ps.sharedMaterial = eng::materials::particlesAlpha();
  ps.sortingOrder = 2;
  return ps;
}

// Silent until asked: it neither loops, plays on awake nor has a rate, so particles come just from
// the emit(18) in FireOff::update. The cap of 24 leaves room for that burst.
eng::ParticleSystem& steam(Transform& parent) {
  auto& ps = node(parent, "Steam").addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.playOnAwake = false;
  ps.rateOverTime = 0;
  ps.maxParticles = 24;
  ps.startLifetime = {0.8f, 1.4f};
  ps.startSpeed = {0.6f, 1.4f};
  ps.startSize = {0.4f, 0.8f};
  ps.shape.type = eng::ParticleShapeType::Hemisphere;
  ps.shape.radius = 0.3f;
  ps.startColor = Color{0.96f, 0.97f, 1, 0.8f};
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient::twoColor(Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
  ps.sizeOverLifetimeEnabled = true;
  ps.sizeOverLifetime = eng::AnimationCurve::linear(0, 0.5f, 1, 1.6f);
  ps.sharedMaterial = eng::materials::particlesAlpha();
  ps.sortingOrder = 5;
  return ps;
}

// Makes one fire as a child of the house, so `at` and the trigger's size are scaled with it. The
// trigger and FireOff sit on the same object, where the spray's enter and exit are received.
FireOff& buildFireSpot(Transform& house, const std::string& name, Vec2 at, ToyPlay& play) {
  auto& o = node(house, name, {at.x, at.y, 0});
  auto& trigger = o.addComponent<eng::BoxCollider2D>();
  trigger.setSize({1.0f, 1.2f});
  trigger.setTrigger(true);
  auto& fire = o.addComponent<FireOff>();
  fire.play = &play;
  fire.glow = &spriteShape(o.transform(), "Glow", fire_art::glow(), {0, 0.3f, 0}, 2, 1.2f);
  fire.fires = {&flames(o.transform()), &embers(o.transform()), &soot(o.transform())};
  // Kept out of `fires`, because FireOff deactivates those objects in the same update that emits
  // the steam, and the puff has to outlive them.
  fire.steam = &steam(o.transform());
  fire.douse = fire_art::douse();
  return fire;
}

// Placement of one house. The fire positions are given before scaling: for the first house, {0,
// 3.3} at scale 0.9 ends up 2.97 above the ground, at y = 1.37 in the root's space.
struct HouseLook {
  float scale;
  std::array<Vec2, 3> fires;  // in the picture's units from its ground middle
};

// The index is also the number passed to fire_art::house, so reordering these rows without the
// pictures would put fires in the wrong places.
const std::array<HouseLook, 3> kHouses{{
    {0.9f, {Vec2{-1.09f, 1.8f}, Vec2{0.0f, 3.3f}, Vec2{1.09f, 1.8f}}},
    {0.8f, {Vec2{-0.8f, 3.07f}, Vec2{0.8f, 1.97f}, Vec2{0.8f, 4.17f}}},
    {0.9f, {Vec2{0.0f, 3.0f}, Vec2{-1.48f, 1.5f}, Vec2{1.48f, 1.5f}}},
}};

// Builds the spray switch and connects it both ways: its touch events go to Toggle, and FireHose
// learns its transform so that a finger landing here does not pull the nozzle over.
void buildSwitch(Transform& r, Toggle& toggle, FireHose& hose) {
  auto& sw = node(r, "SprayButton", {2.05f, -3.75f, -0.25f});
  auto& box = sw.addComponent<eng::BoxCollider>();
  box.setSize({1.5f, 1.5f, 0.6f});
  shape(sw.transform(), "Base", eng::meshes::roundedBox({1.4f, 1.4f, 0.3f}, 0.2f),
        eng::materials::toyPlastic({0.93f, 0.82f, 0.22f, 1}), {0, 0, 0.1f});
  // Turned 90 degrees about x so the cylinder's flat end faces the camera.
  auto& cap = shape(sw.transform(), "Cap", eng::meshes::cylinder(0.5f, 0.34f, 40),
                    eng::materials::glossy({0.90f, 0.22f, 0.20f, 1}), {0, 0, -0.12f}, {90, 0, 0});
  // A child of the turned cap, so it needs the opposite turn to face the camera again, and local
  // -y is its way forward. It moves with the cap when pressed.
  auto& mark = spriteShape(cap.transform(), "Drop", fire_art::drop(), {0, -0.18f, 0}, 7);
  mark.transform().setLocalEulerAngles({-90, 0, 0});
  toggle.cap = &cap.transform();
  auto& touch = sw.addComponent<ToyTouch>();
  touch.onPress.addWired(toggle, &Toggle::Press);
  touch.onRelease.addWired(toggle, &Toggle::Release);
  hose.switchObject = &sw.transform();
}

}  // namespace

// Assembles the toy under toy.root. The look must be filled in before buildToyScaffold, which
// takes it and returns the camera used by the hose further down.
void buildFire(ToyBuild& toy) {
  GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, -0.2f, 0};
  look.stageLook.halfExtent = {3.1f, 5.0f};
  look.stageLook.backdropTop = {0.40f, 0.47f, 0.72f, 1};
  look.stageLook.backdropBottom = {0.99f, 0.74f, 0.56f, 1};
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  Transform& r = root.transform();

  // Sliced drawing stretches the lawn to 40 by 9, far wider than the 6.2 units of the stage's
  // focus area, so its ends stay off to the sides.
  auto& lawn = spriteShape(r, "Lawn", fire_art::lawn(), {0, kGround + 0.25f, 0.05f}, 0);
  lawn.drawMode = eng::SpriteDrawMode::Sliced;
  lawn.size = {40, 9};
  spriteShape(r, "BushLeft", fire_art::bush(), {-2.9f, kGround, 0}, 1, 1.1f);
  spriteShape(r, "BushRight", fire_art::bush(), {2.9f, kGround, 0}, 1, 0.9f);

  auto& controllerObj = node(r, "FireFighting");
  auto& controller = controllerObj.addComponent<FireFlighting>();
  controller.play = &toy.play;
  controller.crackle = fire_art::crackle();
  controller.allOut = calmora::recipes::chime(79);
  controller.nextClip = calmora::recipes::uiSwoosh(2);
  // Fires are appended house by house, so fire k of house m has index 3 * m + k in fireOffs: index
  // 4 is "Fire1_1", the middle fire of maps[1].
  for (int m = 0; m < 3; ++m) {
    const HouseLook& h = kHouses[static_cast<size_t>(m)];
    auto& house = node(r, "House" + std::to_string(m), {0, kGround, 0});
    house.transform().setLocalScale({h.scale, h.scale, 1});
    spriteShape(house.transform(), "Picture", fire_art::house(m), {}, 1);
    for (int k = 0; k < 3; ++k)
      controller.fireOffs.emplace_back(&buildFireSpot(house.transform(), "Fire" + std::to_string(m) + "_" + std::to_string(k),
                                                      h.fires[static_cast<size_t>(k)], toy.play));
    controller.maps.emplace_back(&house);
  }

  // The nozzle: a kinematic body carrying the jet and its trigger.
  auto& nozzle = node(r, "Nozzle", {0.9f, -3.0f, -0.1f});
  auto& body = nozzle.addComponent<eng::Rigidbody2D>();
  // Kinematic, so FireHose::update alone decides where it goes through movePosition.
  body.setKinematic(true);
  auto& grip = nozzle.addComponent<eng::BoxCollider>();  // where scripts and the monkey take hold
  grip.setSize({0.8f, 1.4f, 0.4f});
  grip.setCenter({0, -0.6f, 0});
  // A separate child for the drawing, since FireHose leans this transform. The brass, jet and
  // drops tilt with it while the spray zone, attached to the nozzle itself, stays upright.
  auto& lookObj = node(nozzle.transform(), "NozzleLook");
  spriteShape(lookObj.transform(), "Brass", fire_art::nozzle(), {}, 6);
  auto& jet = spriteShape(lookObj.transform(), "Jet", fire_art::jet(), {0, 0.02f, 0}, 5);
  jet.transform().setLocalScale({1.0f, 1.0f, 1});
  // Hung under the jet so that Toggle hides the drops together with it.
  auto& drops = node(jet.transform(), "Drops", {0, 0.1f, 0}).addComponent<eng::ParticleSystem>();
  drops.rateOverTime = 60;
  drops.maxParticles = 140;
  drops.startLifetime = {0.5f, 0.9f};
  drops.startSpeed = {4.5f, 6.5f};
  drops.startSize = {0.06f, 0.14f};
  drops.gravityModifier = 0.25f;
  drops.shape.type = eng::ParticleShapeType::Cone;
  drops.shape.angle = 7;
  drops.shape.radius = 0.05f;
  // In world space, drops already in the air keep their own path when the nozzle moves.
  drops.simulationSpace = eng::SimulationSpace::World;
  drops.startColor = {Color{0.85f, 0.94f, 1, 0.9f}, Color{1, 1, 1, 1}};
  drops.sharedMaterial = eng::materials::particlesAlpha();
  drops.sortingOrder = 5;
  auto& zone = node(nozzle.transform(), "SprayZone");
  // FireOff::onTriggerEnter2D looks for exactly this tag; with another one the spray would put
  // nothing out.
  zone.setTag("Smoke");
  auto& spray = zone.addComponent<eng::BoxCollider2D>();
  spray.setSize({0.9f, 3.4f});
  // A height of 3.4 centred at 2.1 covers 0.4 to 3.8 above the nozzle's origin.
  spray.setOffset({0, 2.1f});
  spray.setTrigger(true);

  // Placed on the controller's object, outside the jet and zone that it deactivates, so switching
  // those off leaves the switch itself running.
  auto& toggle = controllerObj.addComponent<Toggle>();
  toggle.play = &toy.play;
  toggle.smoke = &jet;
  toggle.col = &zone;
  toggle.sound = fire_art::hose();
  toggle.clickDown = calmora::recipes::click(4);
  toggle.clickUp = calmora::recipes::softClick(4);
  toggle.fireFlighting = &controller;
  controller.sherFire = &toggle;

  auto& hose = nozzle.addComponent<FireHose>();
  hose.play = &toy.play;
  hose.cam = scaffold.camera;
  hose.body = &body;
  hose.look = &lookObj.transform();
  hose.toggle = &toggle;
  buildSwitch(r, toggle, hose);

  // The next house, under the meter.
  auto& button = buttonUnderMeter(r, "BtnNext", "Next house", 270, 420, 140);
  button.onClick.addWired(controller, &FireFlighting::NextMap);
}

}  // namespace calmora
