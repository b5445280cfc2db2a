// The balloon toy's scene: the stage, a hand pump whose hose ends in an upright nozzle with the
// balloon on it, the confetti, the burst counter and the relax meter, wired to Balloons.
#include "game/toys/fidget/balloons/balloons_scene.h"

#include "engine/physics2d/layer_matrix.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/confetti.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/balloons/balloon_meshes.h"
#include "game/toys/fidget/balloons/balloon_sounds.h"
#include "game/toys/fidget/balloons/balloons.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kPumpScale = 6;            // the pump is modelled in its handle's travel units
const Vec3 kPumpAt{-1.45f, -4.0f, 0};      // the pump's foot
const Vec3 kNozzleAt{0.8f, -4.0f, 0};      // the foot of the stand the balloon sits on
constexpr float kNozzleHeight = 1.9f;      // lifts the balloon to the middle of a tall screen
constexpr float kBase = 0.08f;             // the pump's foot under its handle's zero

std::shared_ptr<eng::Material> latex() {
  auto m = mats::glossy(Color::white());
  m->setFloat("_Glossiness", 0.85f);
  m->setFloat("_Specular", 0.6f);
  return m;
}

// Soft, bright balloon colours; the last one is the list's end mark and is never drawn.
std::vector<Color> balloonColours() {
  return {{0.98f, 0.45f, 0.55f, 1}, {0.45f, 0.72f, 0.98f, 1}, {0.99f, 0.78f, 0.35f, 1}, {0.56f, 0.86f, 0.62f, 1},
          {0.76f, 0.58f, 0.96f, 1}, {0.99f, 0.60f, 0.40f, 1}, {0.40f, 0.85f, 0.86f, 1}, {1, 1, 1, 1}};
}

void buildPump(Transform& root, Balloons& b) {
  const Color body{0.36f, 0.62f, 0.92f, 1}, trim{0.97f, 0.96f, 0.94f, 1}, rubber{0.22f, 0.22f, 0.27f, 1};
  auto& pump = node(root, "PumpBody", kPumpAt + Vec3{0, kBase * kPumpScale, 0});
  pump.transform().setLocalScale({kPumpScale, kPumpScale, kPumpScale});
  Transform& p = pump.transform();
  // Foot plate, barrel, and the cap the rod runs through. The barrel reaches below the handle's
  // zero so the rod, pushed all the way down, stays inside it.
  shape(p, "Foot", eng::meshes::roundedBox({0.2f, 0.02f, 0.09f}, 0.008f, 4), mats::toyPlastic(trim),
        {0, 0.01f - kBase, 0});
  auto& barrel = shape(p, "Barrel", balloons::pumpBarrel(0.045f, 0.19f), mats::toyPlastic(body), {0, 0.02f - kBase, 0});
  b.meshPompa = barrel.getComponent<eng::MeshRenderer>();
  shape(p, "Cap", eng::meshes::cylinder(0.05f, 0.012f, 40), mats::toyPlastic(trim), {0, 0.136f, 0});
  shape(p, "Collar", eng::meshes::torus(0.046f, 0.006f, 40, 10), mats::toyPlastic(trim), {0, 0.03f - kBase, 0});

  // The handle: a T bar on a rod that slides into the barrel.
  auto& handle = node(p, "PumpHandle", {0, Balloons::kHandleUp, 0});
  b.TayCam = &handle.transform();
  shape(handle.transform(), "Rod", eng::meshes::cylinder(0.007f, 0.21f, 16), mats::metallic({0.82f, 0.84f, 0.88f, 1}),
        {0, -0.105f, 0});
  shape(handle.transform(), "Grip", eng::meshes::capsule(0.016f, 0.2f, 24, 8), mats::toyPlastic(body), {0, 0, 0},
        {0, 0, 90});

  // The gauge on the barrel's front, its needle swinging up as the handle goes down.
  auto& gauge = node(p, "Gauge", {0, 0.04f, -0.047f}, {0, 0, 0});
  shape(gauge.transform(), "Dial", eng::meshes::cylinder(0.026f, 0.006f, 32), mats::toyPlastic(trim), {}, {-90, 0, 0});
  shape(gauge.transform(), "Rim", eng::meshes::torus(0.026f, 0.004f, 32, 8), mats::toyPlastic(rubber), {}, {-90, 0, 0});
  shape(gauge.transform(), "Zone", eng::meshes::cylinder(0.012f, 0.002f, 20), mats::matte({0.98f, 0.45f, 0.5f, 1}),
        {0.012f, 0.012f, -0.003f}, {-90, 0, 0});
  auto& needle = node(gauge.transform(), "PumpNeedle", {0, 0, -0.005f}, {0, 180, 90});
  b.kim = &needle.transform();
  shape(needle.transform(), "Pointer", eng::meshes::box({0.004f, 0.022f, 0.002f}), mats::toyPlastic(rubber),
        {0, 0.009f, 0});
  shape(needle.transform(), "Pin", eng::meshes::cylinder(0.004f, 0.004f, 12), mats::toyPlastic(rubber), {}, {-90, 0, 0});

  // The hose from the barrel's foot along the ground to the stand.
  const float run = (kNozzleAt.x - kPumpAt.x) / kPumpScale;
  // A soft lilac hose: a black one read harsh against the pastel room.
  const Color hose{0.66f, 0.60f, 0.86f, 1};
  shape(p, "Hose", eng::meshes::capsule(0.009f, run, 16, 6), mats::toyPlastic(hose), {run * 0.5f, 0.028f - kBase, 0},
        {0, 0, 90});

  // Holding anywhere on the pump works it.
  auto& grip = node(root, "Pump", kPumpAt + Vec3{0, 0.44f * kPumpScale * 0.5f, 0});
  auto& box = grip.addComponent<eng::BoxCollider>();
  box.setSize({0.26f * kPumpScale, 0.46f * kPumpScale, 0.12f * kPumpScale});
  auto& touch = grip.addComponent<ToyTouch>();
  touch.onPress.addWiredNoArgs(b, &Balloons::ToccaPompa);
  touch.onRelease.addWiredNoArgs(b, &Balloons::LasciaPompa);
}

void buildBalloon(Transform& root, Balloons& b) {
  const Color hose{0.66f, 0.60f, 0.86f, 1}, trim{0.97f, 0.96f, 0.94f, 1};  // the nozzle matches the hose
  shape(root, "Nozzle", eng::meshes::cylinder(0.07f, kNozzleHeight, 24), mats::toyPlastic(hose),
        kNozzleAt + Vec3{0, kNozzleHeight * 0.5f, 0});
  shape(root, "NozzleFoot", eng::meshes::cylinder(0.32f, 0.14f, 40), mats::toyPlastic(trim), kNozzleAt + Vec3{0, 0.07f, 0});
  shape(root, "NozzleTip", eng::meshes::torus(0.085f, 0.025f, 24, 10), mats::toyPlastic(trim),
        kNozzleAt + Vec3{0, kNozzleHeight - 0.16f, 0});
  Vec3 neck = kNozzleAt + Vec3{0, kNozzleHeight - 0.12f, 0};
  auto& balloon = shape(root, "Balloon", balloons::balloonMesh(), latex(), neck);
  b.meshPalloncino = balloon.getComponent<eng::MeshRenderer>();

  auto& burst = node(root, "Confetti", neck + Vec3{0, balloons::balloonMiddle(0), -0.2f});
  // A burst that fills the screen: big paper bits thrown wide that flutter down slowly.
  auto& ps = addConfetti(burst, 3 * Balloons::kConfetti);
  ps.startLifetime = {1.8f, 3.0f};
  ps.startSpeed = {6.0f, 13.0f};
  ps.startSize = {0.2f, 0.34f};
  ps.gravityModifier = 0.3f;
  ps.drag = 1.7f;
  ps.shape.type = eng::ParticleShapeType::Sphere;
  ps.shape.radius = 0.9f;
  b.particelle = &ps;
}

}  // namespace

void buildBalloons(ToyBuild& build) {
  GameObject& root = build.root;
  ToyLook look;
  // The area reaches below the ground, so the pump stands clear of the banner the hub may show.
  look.stageLook.focus = {-0.2f, -1.6f, 0};
  look.stageLook.halfExtent = {2.7f, 4.0f};
  look.stageLook.backdropBottom = {0.90f, 0.93f, 0.99f, 1};
  look.stageLook.backdropTop = {0.99f, 0.92f, 0.95f, 1};
  buildToyScaffold(build, look);
  auto& fill = node(root.transform(), "Fill Light", {6, 2, -8});
  auto& light = fill.addComponent<eng::Light>();
  light.type = eng::LightType::Point;
  light.range = 30;
  light.intensity = 0.35f;
  light.color = Color{1.0f, 0.92f, 0.96f, 1};

  auto& toy = node(root.transform(), "Balloons");
  auto& b = toy.addComponent<Balloons>();
  b.play = &build.play;
  b.colori = balloonColours();
  b.suonoPompa = balloon_sounds::pumpStroke();
  b.suonoEsplosione = balloon_sounds::burst();
  buildPump(toy.transform(), b);
  buildBalloon(toy.transform(), b);

  // The count of burst balloons, on a little sign leaning on the stand.
  const Vec3 signAt = kNozzleAt + Vec3{1.0f, 0.45f, 0};
  shape(toy.transform(), "Sign", eng::meshes::roundedBox({0.85f, 0.75f, 0.16f}, 0.12f, 6),
        mats::toyPlastic({0.99f, 0.97f, 0.95f, 1}), signAt, {0, 0, -4});
  auto& count = node(toy.transform(), "BurstCount", signAt + Vec3{0, 0, -0.1f}, {0, 0, -4});
  auto& text = count.addComponent<eng::TextMesh>("0");
  text.characterSize = 0.6f;
  text.color = Color{0.55f, 0.42f, 0.68f, 1};
  b.scrittaPunti = &text;
}

}  // namespace calmora
