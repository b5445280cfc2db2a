// The roulette's scene: a felt table under a warm desk lamp, two paper targets on stands, the
// revolver on its turning pivot (frame, barrel, grip, hammer, trigger, the loading drum and the
// drum between shots, the muzzle flame) and the shoot and replay buttons.
#include "game/toys/chance/roulette/roulette_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/roulette/roulette_controller.h"
#include "game/toys/chance/roulette/roulette_look.h"
#include "game/toys/chance/roulette/roulette_sounds.h"
#include "game/toys/common/flashlight_blink.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <cmath>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

// The targets stand this far to either side of the middle, at x = -3.1 and x = 3.1.
constexpr float kTargetX = 3.1f;
constexpr float kTable = -1.25f;  // the felt's top

// Each call makes a new material, so tinting the metal of one part group leaves the others as they
// are.
std::shared_ptr<eng::Material> steel() {
  auto m = mats::metallic({0.62f, 0.66f, 0.76f, 1});
  m->setFloat("_Glossiness", 0.85f);
  return m;
}

// A drum: a fluted cylinder along X with a chamber mouth at its front.
void drum(Transform& parent, const std::string& name, RouletteController& c, bool spinning) {
  // Both drums are built at this same spot in the gun and look alike, so they can stand in for one
  // another without a visible change.
  auto& d = node(parent, name, {0.18f, 0.06f, 0});
  auto metal = steel();
  shape(d.transform(), "Body", eng::meshes::cylinder(0.33f, 0.56f, 36), metal, {}, {0, 0, 90});
  auto groove = mats::matte({0.3f, 0.32f, 0.4f, 1});
  for (int i = 0; i < 6; ++i) {
    // The flutes sit at 30, 90, 150, 210, 270 and 330 degrees. That 60 degree spacing must match
    // the end angle of drumStep(), or the drum would visibly jump when its step starts over.
    const float a = static_cast<float>(i) * 60.0f + 30.0f, r = 0.3f;
    const float rad = a * 3.14159265f / 180.0f;
    shape(d.transform(), "Flute", eng::meshes::capsule(0.07f, 0.44f, 12, 4), groove,
          {0, r * std::cos(rad), r * std::sin(rad)}, {0, 0, 90});
  }
  auto& anim = d.addComponent<eng::Animator>();
  // The flag picks the clip and also which controller reference is filled: the spinning drum goes
  // to dauXoay, the stepping one to dauXoayOneFrame. One call of each kind is needed to fill both.
  if (spinning) {
    anim.addState("DrumSpin", roulette_look::drumSpin(), true);
    c.dauXoay = &d;
  } else {
    anim.addState("DrumStep", roulette_look::drumStep());
    c.dauXoayOneFrame = &d;
  }
}

// Builds the gun as nested nodes: the pivot turns it to a side, the body below it kicks, and the
// moving parts hang under the body. Along the way it fills the controller's references to the
// animators, drums, trigger, hammer and flame.
void buildGun(Transform& root, RouletteController& c) {
  auto& pivot = node(root, "Gun", {0, 0.2f, 0});
  // The scale reaches everything below the pivot, so the sizes that follow are before scaling. The
  // muzzle at x = 1.95, for example, ends up 1.95 * 1.3 = 2.535 from the pivot, still short of the
  // targets at 3.1.
  pivot.transform().setLocalScale({1.3f, 1.3f, 1.3f});
  auto& turn = pivot.addComponent<eng::Animator>();
  turn.addState("GunPos_Start", roulette_look::gunStart(), true);
  turn.addState("GunPos_Roulette_Right", roulette_look::gunTurn(true));
  turn.addState("GunPos_Roulette_Left", roulette_look::gunTurn(false));
  c.gunAnim = &turn;

  // Everything that kicks with the shot, held round the grip.
  auto& body = node(pivot.transform(), "GunBody");
  // The kick has its own animator on a node below the turning pivot. Its -0.18 along X is
  // therefore backwards along the barrel whichever side the gun points to, and it does not fight
  // the turn over the same transform.
  auto& kick = body.addComponent<eng::Animator>();
  kick.addState("Still", roulette_look::still(), true);
  kick.addState("Shot", roulette_look::recoil());
  // Leads back to the resting state once the shot has played through, with no condition to meet,
  // so the kick is ready for another shot.
  kick.addTransition("Shot", "Still", {}, 1.0f);
  c.recoil = &kick;
  // A second clip with the same keys as the "Shot" state. Both come from recoil(), so the length
  // the controller reads here, 0.6 s, stays equal to what the animator plays.
  c.clipGunShoot = roulette_look::recoil();
  Transform& g = body.transform();

  auto metal = steel();
  auto wood = mats::toyPlastic({0.62f, 0.4f, 0.28f, 1});
  wood->setFloat("_Glossiness", 0.5f);
  shape(g, "Frame", eng::meshes::roundedBox({1.15f, 0.6f, 0.26f}, 0.1f, 5), metal, {-0.05f, 0.08f, 0});
  shape(g, "Barrel", eng::meshes::cylinder(0.12f, 1.5f, 28), metal, {1.2f, 0.2f, 0}, {0, 0, 90});
  shape(g, "Rib", eng::meshes::roundedBox({1.5f, 0.08f, 0.12f}, 0.03f, 3), metal, {1.2f, 0.34f, 0});
  shape(g, "Sight", eng::meshes::roundedBox({0.08f, 0.1f, 0.06f}, 0.02f, 2), metal, {1.88f, 0.4f, 0});
  shape(g, "Muzzle", eng::meshes::torus(0.12f, 0.03f, 24, 8), metal, {1.95f, 0.2f, 0}, {0, 0, 90});
  shape(g, "Grip", eng::meshes::roundedBox({0.42f, 1.0f, 0.3f}, 0.14f, 6), wood, {-0.72f, -0.48f, 0}, {0, 0, -18});
  shape(g, "Guard", eng::meshes::torus(0.2f, 0.035f, 24, 8), metal, {-0.08f, -0.32f, 0}, {90, 0, 0});
  drum(g, "DrumSpin", c, true);
  drum(g, "Drum", c, false);

  // The node is the hinge and the blade hangs 0.12 below it, so turning the node swings the blade
  // instead of spinning it about its own middle. The hammer is built the same way, with its spur
  // above the hinge.
  auto& trigger = node(g, "Trigger", {-0.06f, -0.2f, 0});
  shape(trigger.transform(), "Blade", eng::meshes::capsule(0.035f, 0.28f, 12, 4), metal, {0.02f, -0.12f, 0}, {0, 0, -12});
  c.trigger = &trigger.transform();
  auto& hammer = node(g, "Hammer", {-0.55f, 0.32f, 0});
  shape(hammer.transform(), "Spur", eng::meshes::roundedBox({0.12f, 0.3f, 0.1f}, 0.04f, 3), metal, {-0.05f, 0.12f, 0},
        {0, 0, 25});
  c.hammer = &hammer.transform();

  // The muzzle flame: a glowing cone and a puff of sparks, hidden until the fatal chamber.
  auto& fire = node(g, "Fire", {2.05f, 0.2f, 0});
  shape(fire.transform(), "Flame", eng::meshes::cone(0.22f, 0.7f, 24), mats::emissive({1, 0.72f, 0.35f, 1}, 2.2f),
        {0.33f, 0, 0}, {0, 0, -90});
  shape(fire.transform(), "Core", eng::meshes::uvSphere(0.16f, 16, 8), mats::emissive({1, 0.95f, 0.8f, 1}, 3),
        {0.05f, 0, 0});
  auto& sparks = fire.addComponent<eng::ParticleSystem>();
  sparks.duration = 0.2f;
  sparks.looping = false;
  // With no steady rate, the sparks come from the single burst of 40 at time 0, which fits under
  // the cap of 60.
  sparks.rateOverTime = 0;
  sparks.bursts.push_back({0, 40});
  sparks.maxParticles = 60;
  sparks.startLifetime = {0.3f, 0.7f};
  sparks.startSpeed = {2.0f, 5.0f};
  sparks.startSize = {0.05f, 0.12f};
  sparks.startColor = eng::ColorRange({1, 0.9f, 0.5f, 1}, {1, 0.55f, 0.3f, 1});
  sparks.drag = 2.5f;
  sparks.shape.type = eng::ParticleShapeType::Cone;
  sparks.shape.angle = 25;
  // Sparks already in the air keep their own path in the world and are not dragged along while the
  // gun recoils.
  sparks.simulationSpace = eng::SimulationSpace::World;
  fire.transform().setLocalEulerAngles({0, 0, -90});
  fire.setActive(false);
  c.fire = &fire;
}

void buildTable(Transform& root, RouletteController& c) {
  auto felt = mats::matte({0.36f, 0.6f, 0.5f, 1});
  // The box is 0.3 thick and placed by its centre, so lowering it by 0.15 puts its top exactly at
  // kTable.
  shape(root, "Felt", eng::meshes::roundedBox({9, 0.3f, 5}, 0.1f, 4), felt, {0, kTable - 0.15f, 1.2f});
  // The felt-lined back of the case the gun is shown in, where the lamp throws its pool.
  shape(root, "FeltBack", eng::meshes::roundedBox({14, 14, 0.3f}, 0.1f, 4), felt, {0, 0, 1.6f});
  auto rim = mats::toyPlastic({0.6f, 0.4f, 0.3f, 1});
  shape(root, "Rim", eng::meshes::roundedBox({9.4f, 0.36f, 0.4f}, 0.15f, 4), rim, {0, kTable - 0.12f, -1.3f});
  // The gun's stand, a turned wooden post.
  shape(root, "Stand", eng::meshes::cylinder(0.12f, 0.9f, 20), rim, {-0.5f, kTable + 0.45f, 0.3f});
  // Raised by half its 0.12 height so that it rests on the felt; the post does the same with 0.45
  // of its 0.9.
  shape(root, "StandFoot", eng::meshes::cylinder(0.5f, 0.12f, 32), rim, {-0.5f, kTable + 0.06f, 0.3f});

  // Paper targets on stands, one for each side; moved to their anchors at start.
  auto paper = mats::matte({0.99f, 0.96f, 0.9f, 1});
  auto ring = mats::matte({0.95f, 0.5f, 0.52f, 1});
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -kTargetX : kTargetX;
    // The anchor is an empty node at the target's own position, which keeps the place known even
    // if the target is moved.
    auto& anchor = node(root, side == 0 ? "TargetLeftAnchor" : "TargetRightAnchor", {x, 0.3f, 0.5f});
    auto& t = node(root, side == 0 ? "TargetLeft" : "TargetRight", {x, 0.3f, 0.5f}, {0, side == 0 ? 30.0f : -30.0f, 0});
    shape(t.transform(), "Post", eng::meshes::cylinder(0.06f, 1.6f, 12), rim, {0, -0.8f, 0.05f});
    shape(t.transform(), "Board", eng::meshes::cylinder(0.62f, 0.06f, 40), paper, {0, 0.1f, 0}, {90, 0, 0});
    // Rings of radius 0.5, 0.35 and 0.2, at z = -0.035, just ahead of the board's front face at
    // -0.03. The bull lies a little further out at -0.04.
    for (int i = 0; i < 3; ++i)
      shape(t.transform(), "Ring", eng::meshes::torus(0.5f - 0.15f * static_cast<float>(i), 0.03f, 40, 6), ring,
            {0, 0.1f, -0.035f}, {90, 0, 0});
    shape(t.transform(), "Bull", eng::meshes::cylinder(0.08f, 0.02f, 20), ring, {0, 0.1f, -0.04f}, {90, 0, 0});
    // Target and anchor are pushed together, so an index means the same side in both lists: 0 is
    // left, 1 is right.
    c.Boxs.push_back(&t.transform());
    c.PosBoxs.push_back(&anchor.transform());
  }
}

// Shared by both buttons and their plate, so they move together when this changes.
const Vec3 kButtonAt{0, -2.45f, -1.6f};

}  // namespace

// Sets the stage first, then creates the controller, because the table, gun, lamp and buttons
// built after it store their references in it.
void buildRoulette(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.3f, 0};
  look.stageLook.halfExtent = {3.9f, 2.9f};
  look.stageLook.backdropBottom = {0.3f, 0.24f, 0.24f, 1};
  look.stageLook.backdropTop = {0.4f, 0.32f, 0.34f, 1};
  look.stageLook.lightIntensity = 0.55f;
  look.stageLook.ambient = {{0.42f, 0.42f, 0.52f, 1}, {0.3f, 0.26f, 0.28f, 1}, 1};
  buildToyScaffold(toy, look);

  auto& game = node(toy.root.transform(), "Roulette");
  auto& c = game.addComponent<RouletteController>();
  // Kept as a plain pointer, so the play object has to outlive the controller.
  c.play = &toy.play;
  c.flashlight = &game.addComponent<FlashlightBlink>();
  c.clipShoot = roulette_sounds::bang();
  c.ReloadAmmoClip = roulette_sounds::reload();
  c.clickClip = roulette_sounds::click();

  // The desk lamp over the table: its warm light is the one the shot brightens.
  auto& lamp = node(game.transform(), "DeskLamp", {0.6f, 3.2f, -0.6f});
  shape(lamp.transform(), "Cord", eng::meshes::cylinder(0.025f, 3, 8), mats::matte({0.25f, 0.22f, 0.24f, 1}), {0, 1.7f, 0});
  shape(lamp.transform(), "Shade", eng::meshes::cone(0.6f, 0.5f, 32), mats::toyPlastic({0.95f, 0.75f, 0.45f, 1}));
  shape(lamp.transform(), "Bulb", eng::meshes::uvSphere(0.16f, 16, 8), mats::emissive({1, 0.93f, 0.75f, 1}, 1.5f),
        {0, -0.22f, 0});
  // The light is a node apart from the lamp's shapes, lower and nearer the front than the shade,
  // so that it reaches the faces turned to the viewer.
  auto& light = node(game.transform(), "LampLight", {0.6f, 2.6f, -1.6f}).addComponent<eng::Light>();
  light.type = eng::LightType::Point;
  light.color = {1, 0.86f, 0.66f, 1};
  light.range = 9;
  // Starts at the controller's own idle constant, so the lamp's first brightness cannot drift from
  // the value the controller knows.
  light.intensity = RouletteController::kLightIdle;
  c.lightBG = &light;

  buildTable(game.transform(), c);
  buildGun(game.transform(), c);

  // The ring both buttons sit in; it stays while they take turns (scripts press it).
  shape(game.transform(), "ButtonPlate", eng::meshes::cylinder(0.75f, 0.16f, 40), mats::toyPlastic({0.95f, 0.93f, 0.9f, 1}),
        kButtonAt + Vec3{0, 0, 0.05f}, {90, 0, 0});
  auto& shoot = roundButton(game.transform(), "BtnShoot", "SHOOT", {0.94f, 0.42f, 0.45f, 1}, kButtonAt);
  // A press goes through PressShoot() to Shoot(); the replay button goes through PressReplay() to
  // GameStart(false).
  shoot.addComponent<ToyTouch>().onPress.addWired(c, &RouletteController::PressShoot);
  c.btnShoot = &shoot;
  auto& replay = roundButton(game.transform(), "BtnReplay", "REPLAY", {0.45f, 0.78f, 0.6f, 1}, kButtonAt);
  replay.addComponent<ToyTouch>().onPress.addWired(c, &RouletteController::PressReplay);
  // Both buttons occupy the same place, so one has to be inactive. The scene opens with the shoot
  // button showing.
  replay.setActive(false);
  c.btnReplay = &replay;
}

}  // namespace calmora
