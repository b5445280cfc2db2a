/*
 * Assembles the toy: scaffold and picker, walled box, controller, hook, one ball template per
 * design, the finger drag and the tower of blocks. The controller is made early because the later
 * parts are tied to it: it receives the templates, the drag and the block bodies, and the blocks,
 * the stack button and the picker refer back to it. The heights of the hook and the tower are
 * derived from the box's centre and inner size, so a change there carries both along.
 */
#include "game/toys/fidget/elastic_ball/elastic_ball_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/toys/common/blob_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"
#include "game/toys/fidget/elastic_ball/elastic_ball_controller.h"
#include "game/toys/fidget/elastic_ball/elastic_ball_look.h"
#include "game/toys/fidget/elastic_ball/puffer_ball.h"
#include "game/toys/fidget/elastic_ball/wood_block.h"

#include <array>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace look = elastic_ball_look;
namespace mats = eng::materials;

constexpr int kBallLayer = 8;
constexpr float kBallRadius = 0.5f;
const Vec3 kCentre{0, -0.5f, 0};
const Vec2 kInner{6.0f, 6.8f};  // its top clear of the button, its floor of the picker
// The ball hangs left of the tower, level with its top: pulled back and let go it swings in.
const Vec3 kHook{-1.2f, kCentre.y + kInner.y / 2 - 0.15f, 0};

// Heights are measured from the floor, so each piece must start where the one below ends. The
// pillars are 1.4 high; the plank on them, 0.4 thick and centred at 1.6, starts at 1.4 and ends at
// 1.8; the cubes centred at 2.2 start at 1.8.
struct BlockSpec {
  Vec2 size;
  Vec2 at;  // centre, from the floor's middle
  Color paint;
};

// A little tower on the right: two pillars and a plank, two cubes and a plank; a cube each side.
const std::array<BlockSpec, 8> kBlocks{{
    {{0.5f, 1.4f}, {0.45f, 0.7f}, {0.93f, 0.36f, 0.32f, 1}},
    {{0.5f, 1.4f}, {1.75f, 0.7f}, {0.30f, 0.58f, 0.90f, 1}},
    {{2.1f, 0.4f}, {1.1f, 1.6f}, {0.98f, 0.82f, 0.36f, 1}},
    {{0.8f, 0.8f}, {0.65f, 2.2f}, {0.40f, 0.76f, 0.52f, 1}},
    {{0.8f, 0.8f}, {1.55f, 2.2f}, {0.96f, 0.60f, 0.30f, 1}},
    {{1.8f, 0.35f}, {1.1f, 2.78f}, {0.86f, 0.72f, 0.54f, 1}},
    {{0.8f, 0.8f}, {-2.3f, 0.4f}, {0.98f, 0.82f, 0.36f, 1}},
    {{0.7f, 0.7f}, {1.1f, 0.35f}, {0.66f, 0.48f, 0.86f, 1}},
}};

// Builds one design's template: a model holding the ball, its elastic line and its shadow. The
// hook is shared by all designs and must already be in place, since its position is read here.
eng::GameObject& buildBall(eng::Transform& parent, eng::Transform& hook, int design) {
  auto& model = node(parent, "Model" + std::to_string(design));
  // The ball starts 3.8 below the hook, which puts its knot 3.35 below, only 0.05 beyond the
  // spring's rest length, so it begins almost at rest.
  auto& ball = node(model.transform(), "ElasticBall", {kHook.x, kHook.y - 3.8f, 0});
  ball.setLayer(kBallLayer);
  ball.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::uvSphere(kBallRadius, 40, 20)),
                                       look::ballSkin(design));
  auto& body = ball.addComponent<eng::Rigidbody2D>();
  body.setMass(1.2f);
  body.setLinearDrag(0.02f);  // a long swing: the elastic, not the air, slows it
  body.setAngularDrag(0.2f);
  // Continuous collision keeps a fast ball from passing through a block or wall between two
  // physics steps.
  body.setContinuous(true);
  auto& col = ball.addComponent<eng::CircleCollider2D>();
  col.setRadius(kBallRadius);
  col.setSharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.5f, 0.6f}));
  // The elastic: a soft spring to the hook, slack enough to hang just above the tower.
  auto& spring = ball.addComponent<eng::SpringJoint2D>();
  // Both automatic settings are turned off so that the anchor and rest length given below stand.
  spring.autoConfigureDistance = false;
  spring.autoConfigureConnectedAnchor = false;
  spring.anchor = {0, kBallRadius * 0.9f};
  // The spring holds to a fixed point copied from the hook, whereas the drawn line follows the
  // hook's transform. If the hook were moved later, the two would part.
  spring.connectedAnchor = {hook.position().x, hook.position().y};
  spring.distance = 3.3f;
  spring.frequency = 2.6f;  // stiff enough to sling the ball back when pulled
  spring.dampingRatio = 0.04f;
  // The knot sits at the spring's own anchor on the ball, so the line ends where the pull acts,
  // and it turns with the ball.
  auto& knot = node(ball.transform(), "Knot", {0, kBallRadius * 0.9f, 0});
  auto& line = model.addComponent<eng::LineRenderer>();
  // The two points are the ends that PufferBall writes as indices 0 and 1.
  line.setPositionCount(2);
  line.setWidth(0.07f, 0.05f);
  line.color = Color{0.85f, 0.28f, 0.35f, 1};
  auto& puffer = model.addComponent<PufferBall>();
  puffer.startPoint = &hook;
  puffer.endPoint = &knot.transform();
  puffer.linea = &line;
  addBlobShadow(model.transform(), ball.transform(), kBallRadius, {0.12f, -0.16f, 0.45f});
  // Templates are left inactive, because all of them hang at the same spot and would otherwise
  // show and collide together.
  model.setActive(false);
  return model;
}

}  // namespace

void buildElasticBall(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -1.2f, 0};  // the picker sits below the box
  look.stageLook.halfExtent = {3.5f, 6.0f};
  look.stageLook.backdropBottom = {0.90f, 0.86f, 0.96f, 1};
  look.stageLook.backdropTop = {0.99f, 0.94f, 0.88f, 1};
  // The pictures go in by design number, the same order as the ball templates below, so both lists
  // agree on what a number means. They must be in the look before the scaffold is built from it.
  for (int i = 0; i < look::kDesigns; ++i) look.designs.push_back(look::ballPicture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  eng::Transform& r = toy.root.transform();
  buildWalledBox(r, {.centre = kCentre, .inner = kInner, .floor = mats::matte({0.96f, 0.90f, 0.80f, 1}),
                     .walls = mats::toyPlastic({0.78f, 0.60f, 0.44f, 1})});

  auto& controllerObj = node(r, "ElasticBallToy");
  auto& controller = controllerObj.addComponent<ElasticBallController>();
  controller.play = &toy.play;
  controller.items.copyName = "Ball";
  controller.stretch = look::creak();
  controller.stack = calmora::recipes::cardFlip(3);

  // The brass hook the elastic hangs from.
  auto& hook = shape(r, "Hook", eng::meshes::cylinder(0.16f, 0.12f, 24), mats::metallic({0.92f, 0.76f, 0.40f, 1}),
                     kHook, {90, 0, 0});
  for (int i = 0; i < look::kDesigns; ++i)
    controller.items.templates.emplace_back(&buildBall(controllerObj.transform(), hook.transform(), i));

  auto& drag = node(r, "BallDrag").addComponent<MultiDragRigidbody2D>();
  drag.layerMask = kBallLayer;
  drag.maxTouch = 5;
  drag.frequency = 5;
  controller.drag = &drag;

  // The floor lies at -0.5 - 3.4 = -3.9, so a pillar centred 0.7 above it stands at y = -3.2.
  const float floorY = kCentre.y - kInner.y / 2;
  auto wood = std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.6f, 0.05f});
  for (size_t i = 0; i < kBlocks.size(); ++i) {
    const BlockSpec& b = kBlocks[i];
    auto& o = shape(r, "Block" + std::to_string(i), eng::meshes::roundedBox({b.size.x, b.size.y, 0.8f}, 0.06f),
                    look::wood(b.paint), {b.at.x, floorY + b.at.y, 0});
    auto& body = o.addComponent<eng::Rigidbody2D>();
    // Mass follows the face area, so larger pieces are harder to shift: a pillar weighs 0.84 and a
    // large cube about 0.77, both less than the ball's 1.2.
    body.setMass(b.size.x * b.size.y * 1.2f);
    body.setAngularDrag(0.3f);
    auto& col = o.addComponent<eng::BoxCollider2D>();
    col.setSize(b.size);
    col.setSharedMaterial(wood);
    auto& block = o.addComponent<WoodBlock>();
    block.play = &toy.play;
    block.rigid = &body;
    // Eight blocks share four knocks, the variant wrapping round: blocks 0 and 4 sound alike.
    block.suonoCubetto = look::knock(static_cast<int>(i));
    block.suonoSlide = look::rasp();
    block.elastic = &controller;
    controller.blocks.emplace_back(&body);
  }

  // The stack button, under the meter.
  auto& button = buttonUnderMeter(r, "BtnStack", "Stack again", 240);
  button.onClick.addWired(controller, &ElasticBallController::Restack);

  scaffold.picker->onEarned.addWired(controller, &ElasticBallController::OnEarned);
}

}  // namespace calmora
