// The gears toy's scene: a wooden wall with four inactive trains of brass, copper and steel
// gears, a crank on the first gear (a 2D body on a hinge, carried round by a finger through
// FingerGrab2D) and the "NextGears" button. GearManager turns the gears from the crank's angle;
// BongBongControl counts play time toward the continue popup.
#include "game/toys/fidget/gears/gears_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/bong_bong_control.h"
#include "game/toys/common/finger_grab_2d.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/gears/gear_manager.h"
#include "game/toys/fidget/gears/gear_sets.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// The crank's body sits on this layer and the finger grab's mask is made from it, so the two must
// change together.
constexpr int kCrankLayer = 8;
// Pivot to knob: the grab collider, the arm's length and the visible knob are all placed from it,
// which keeps the finger's target on the knob.
constexpr float kArm = 1.45f;
// The crank and the root of the gear sets both stand here, so the first gear, centred at 0, 0 in
// its set, shares the crank's axis.
const Vec3 kPivot{0, -1.7f, 0};
constexpr float kGearZ = 0.45f, kWallZ = 0.85f;

const Color kMetals[] = {{0.84f, 0.64f, 0.30f, 1}, {0.80f, 0.45f, 0.30f, 1}, {0.72f, 0.74f, 0.78f, 1}};

// A spur gear facing the camera: `teeth` trapezoid teeth round a pitch circle.
eng::Mesh gearMesh(int teeth, float module) {
  const float r = module * static_cast<float>(teeth) / 2;
  // The root is cut deeper than the tip is tall, so a tooth never touches the bottom of the gap it
  // enters. With module 0.1 and 24 teeth: pitch radius 1.2, tip 1.295, root 1.085, leaving 0.02 of
  // clearance.
  const float tip = r + module * 0.95f, root = r - module * 1.15f;
  const float pitch = 2 * 3.14159265f / static_cast<float>(teeth);
  std::vector<Vec2> outline;
  for (int k = 0; k < teeth; ++k) {
    const float c = pitch * static_cast<float>(k);
    // Angles in pitches from the tooth's centre. Tooth 0 is centred on angle 0, which is what the
    // phases in gear_sets count from. At the pitch circle a tooth is about 0.45 of a pitch wide,
    // under half, so meshing teeth keep a little play.
    const float at[] = {-0.5f, -0.3f, -0.16f, 0.16f, 0.3f};
    const float rad[] = {root, root, tip, tip, root};
    for (int i = 0; i < 5; ++i) outline.push_back(Vec2{std::cos(c + at[i] * pitch), std::sin(c + at[i] * pitch)} * rad[i]);
  }
  return eng::meshes::extrude(outline, {.depth = 0.22f, .bevel = 0.025f, .bevelSegments = 2, .smoothAngle = 10});
}

std::shared_ptr<eng::Mesh> shared(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

// One gear: the turning transform (what the crank drives), its teeth turned to mesh, spoke
// holes on the bigger ones, a hub and an axle cap.
void buildGear(eng::Transform& set, const gear_sets::Gear& g, float module, int n) {
  // Meshes are kept for the whole run and shared by gears with equal teeth and module. The module
  // is keyed in thousandths (0.075 becomes 75), so two modules closer than that would wrongly
  // share a mesh.
  static std::map<std::pair<int, int>, std::shared_ptr<eng::Mesh>> meshes;
  auto& mesh = meshes[{g.teeth, static_cast<int>(module * 1000)}];
  if (!mesh) mesh = shared(gearMesh(g.teeth, module));
  auto& gear = node(set, "Gear" + std::to_string(n), {g.centre.x, g.centre.y, kGearZ});
  eng::Transform& t = gear.transform();
  // The meshing phase goes on this child, so the parent that the crank turns can start from angle
  // zero.
  auto& teeth = node(t, "Teeth", {}, {0, 0, g.phase});
  teeth.addComponent<eng::MeshRenderer>(mesh, mats::metallic(kMetals[n % 3]));
  auto dark = mats::matte({0.18f, 0.13f, 0.10f, 1});
  // The holes are dark discs laid on the face, not openings: 0.116 is just past half the 0.22
  // depth, which keeps them from being buried in the metal. They hang on the teeth and turn with
  // them.
  if (g.radius > 0.7f) {
    for (int i = 0; i < 5; ++i) {
      const float a = 1.2566f * static_cast<float>(i);
      shape(teeth.transform(), "Hole", eng::meshes::disc(g.radius * 0.22f, 20), dark,
            {std::cos(a) * g.radius * 0.55f, std::sin(a) * g.radius * 0.55f, -0.116f});
    }
  }
  // Small gears keep a hub of at least 0.14: at radius 0.36 the share would be only 0.094, while
  // at 1.2 it gives 0.312. Taking the next metal in the list sets the hub off from its gear.
  shape(t, "Hub", eng::meshes::cylinder(std::max(0.14f, g.radius * 0.26f), 0.34f, 28), mats::metallic(kMetals[(n + 1) % 3]),
        {0, 0, -0.04f}, {90, 0, 0});
  shape(t, "Cap", eng::meshes::hemisphere(0.09f, 16, 6), mats::glossy({0.25f, 0.22f, 0.2f, 1}), {0, 0, -0.21f},
        {-90, 0, 0}, {1, 0.5f, 1});
}

// The crank: an arm on the first gear's axle and a wooden knob, one 2D body turning on a hinge.
eng::GameObject& buildCrank(eng::Transform& root, GearManager& logic) {
  eng::World& w = root.gameObject().world();
  // The pivot is a sibling of the crank, not its child, so it stays still as a reference while the
  // crank turns.
  auto& pivot = node(root, "CrankPivot", kPivot);
  auto& crank = node(root, "Crank", kPivot);
  crank.setLayer(kCrankLayer);
  auto& body = crank.addComponent<eng::Rigidbody2D>();
  // Without this the off-centre knob would sink to the bottom by itself whenever it was let go.
  body.setGravityScale(0);
  body.setMass(0.6f);
  body.setAngularDrag(1.2f);
  body.setLinearDrag(0.5f);
  auto& knobCol = crank.addComponent<eng::CircleCollider2D>();
  knobCol.setRadius(0.5f);
  knobCol.setOffset({0, kArm});
  auto& hinge = crank.addComponent<eng::HingeJoint2D>();
  // The hinge's fixed end is set by hand: the body's own origin is pinned to kPivot, the point
  // where the crank is placed, so the joint starts with nothing to correct.
  hinge.autoConfigureConnectedAnchor = false;
  hinge.anchor = {};
  hinge.connectedAnchor = {kPivot.x, kPivot.y};
  eng::Transform& c = crank.transform();
  auto steel = mats::metallic({0.42f, 0.44f, 0.50f, 1});
  // The arm is 0.3 longer than kArm and centred halfway, so it runs from -0.15 to 1.6 and passes
  // both the axle and the knob's centre by 0.15.
  shape(c, "CrankArm", eng::meshes::roundedBox({0.3f, kArm + 0.3f, 0.12f}, 0.06f, 4), steel, {0, kArm / 2, -0.1f});
  shape(c, "CrankBoss", eng::meshes::cylinder(0.26f, 0.2f, 24), steel, {0, 0, -0.12f}, {90, 0, 0});
  auto& knob = node(c, "CrankHandle", {0, kArm, -0.2f});
  // Radius and height pairs for the lathe; the first and last have radius 0, which closes the knob
  // at both ends.
  const Vec2 grip[] = {{0, -0.35f}, {0.22f, -0.35f}, {0.3f, -0.2f}, {0.3f, 0.2f}, {0.25f, 0.35f}, {0, 0.38f}};
  shape(knob.transform(), "Knob", eng::meshes::lathe(grip, 32), mats::glossy({0.55f, 0.22f, 0.14f, 1}), {0, 0, -0.2f},
        {-90, 0, 0});
  // Scripts and the benchmark's monkey reach the knob by its 3D box.
  knob.addComponent<eng::BoxCollider>().setSize({0.9f, 0.9f, 0.6f});
  logic.manovella = &knob.transform();
  logic.pernoManovella = &pivot.transform();
  logic.manovellaRigid = &body;
  (void)w;
  return crank;
}

eng::GameObject& buildNextButton(eng::Transform& root, GearManager& logic) {
  auto& button = node(root, "NextGears", {1.9f, -4.1f, -0.1f});
  eng::Transform& t = button.transform();
  shape(t, "Plate", eng::meshes::cylinder(0.62f, 0.16f, 40), mats::toyPlastic({0.30f, 0.50f, 0.46f, 1}), {}, {90, 0, 0});
  shape(t, "Icon", gearMesh(10, 0.075f), mats::metallic(kMetals[0]), {0, 0.08f, -0.12f}, {0, 0, 9}, {1, 1, 0.5f});
  auto& label = node(t, "Label", {0, -0.38f, -0.12f});
  auto& text = label.addComponent<eng::TextMesh>("Next");
  text.characterSize = 0.2f;
  text.color = {0.98f, 0.96f, 0.9f, 1};
  // The touch box is slightly wider than the plate, 1.3 against 1.24 across.
  button.addComponent<eng::BoxCollider>().setSize({1.3f, 1.3f, 0.4f});
  auto& touch = button.addComponent<ToyTouch>();
  touch.onPress.addWired(logic, &GearManager::PressNext);
  return button;
}

}  // namespace

void buildGears(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.5f, 0};
  look.stageLook.halfExtent = {3.0f, 5.1f};
  look.stageLook.backdropBottom = {0.86f, 0.80f, 0.72f, 1};
  look.stageLook.backdropTop = {0.96f, 0.92f, 0.86f, 1};
  look.stageLook.lightDirection = {0.45f, -0.55f, 0.7f};
  buildToyScaffold(toy, look);
  toy.root.addComponent<BongBongControl>().play = &toy.play;
  eng::Transform& root = toy.root.transform();

  // The wall: a walnut board with a brass rail top and bottom.
  shape(root, "Wall", eng::meshes::roundedBox({6.4f, 8.6f, 0.3f}, 0.12f, 6), mats::matte({0.45f, 0.30f, 0.20f, 1}),
        {0, -0.3f, kWallZ});
  shape(root, "Panel", eng::meshes::roundedBox({5.9f, 8.1f, 0.1f}, 0.05f, 4), mats::matte({0.55f, 0.38f, 0.26f, 1}),
        {0, -0.3f, kWallZ - 0.18f});
  // The board spans y -4.6 to 4.0, so each rail lies 0.15 inside its edge.
  for (float y : {3.85f, -4.45f})
    shape(root, "Rail", eng::meshes::cylinder(0.06f, 6.0f, 16), mats::metallic(kMetals[0]), {0, y, kWallZ - 0.3f},
          {0, 0, 90});

  auto& logic = root.gameObject().addComponent<GearManager>();
  logic.play = &toy.play;
  auto& gears = node(root, "Gears", {kPivot.x, kPivot.y, 0});
  int setIndex = 0;
  // types and ratios grow together, one entry per set, and the ratios follow the order of the
  // gears' names. GearManager relies on both orders to pair a gear with its ratio.
  for (const auto& s : gear_sets::all()) {
    auto& set = node(gears.transform(), "GearSet" + std::to_string(setIndex++));
    std::vector<float> ratios;
    int n = 0;
    for (const auto& g : s.gears) {
      buildGear(set.transform(), g, s.module, n++);
      ratios.push_back(g.ratio);
    }
    // Every set starts hidden; choosing the one to show is left to GearManager.
    set.setActive(false);
    logic.types.emplace_back(&set);
    logic.ratios.push_back(std::move(ratios));
  }
  // The wall's soft shadow round the trains.
  auto& shade = node(root, "WallShade", {0.3f, -0.6f, kWallZ - 0.24f});
  // At z 0.61 the shade lies between the panel's front face at 0.62 and the backs of the gears, so
  // it darkens the wood and not the metal.
  shade.transform().setLocalScale({7.5f, 9.5f, 1});
  shade.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.1f, 0.05f, 0.02f, 0.3f});

  buildCrank(root, logic);
  for (unsigned i = 0; i < 4; ++i) logic.suono.push_back(calmora::recipes::click(20 + i));
  logic.suonoCambio = calmora::recipes::thud(3);
  buildNextButton(root, logic);

  auto& grabber = node(root, "CrankGrab");
  auto& grab = grabber.addComponent<FingerGrab2D>();
  grab.play = &toy.play;
  // Bit 8 alone, so a finger can take hold of the crank's body and nothing on other layers.
  grab.layerMask = 1u << kCrankLayer;
  grab.frequency = 6;
  grab.holdDrag = 3;
}

}  // namespace calmora
