// The hoop shooting scene: a wooden court seen from the free-throw spot, three inactive hoop
// layouts (one hoop ahead; one higher and further; two hoops side by side), the ball template, the
// layout button and the relax meter.
#include "game/toys/throwing/ball_shoot/ball_shoot_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/ball_textures.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/ball_shoot/ball_shoot_controller.h"
#include "game/ui/widgets.h"

#include <cmath>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

// The colliding beads on the rim have radius 0.03, so the free opening is 0.43 in radius; a
// centred ball of 0.24 has 0.19 to spare all round.
constexpr float kRimRadius = 0.46f;
constexpr float kBallRadius = 0.24f;

std::shared_ptr<eng::Material> netMaterial() {
  auto m = mats::unlit({1, 1, 1, 0.95f});
  m->mainTexture = ball_textures::netMesh();
  m->textureScale = {6, 2};
  m->makeTransparent();
  // Both faces are drawn, so the inside of the net's far half shows through the mesh of the near
  // half.
  m->cull = eng::CullMode::Off;
  return m;
}

// A hoop whose rim centre is at `at` (in the layout), facing the player.
void buildHoop(Transform& layout, BallShootController& toy, const std::string& name, Vec3 at) {
  auto& hoop = node(layout, name, at);
  // Everything below is placed relative to the rim centre, so the floor is at -at.y. With at.y = 3
  // the pole is 3.9 long and centred at -1.05, which takes it from the floor at -3 to 0.9 above
  // the rim.
  Transform& h = hoop.transform();
  const Color pole{0.30f, 0.33f, 0.40f, 1};
  // The board's centre is at 0.66 and its front face at 0.62, which is 0.16 behind the back of the
  // rim.
  const float backZ = kRimRadius + 0.2f;
  // The pole from the floor to behind the board, and its padded foot.
  shape(h, "Pole", eng::meshes::cylinder(0.09f, at.y + 0.9f, 24), mats::metallic(pole),
        {0, -at.y * 0.5f + 0.45f, backZ + 0.75f});
  shape(h, "PoleArm", eng::meshes::box({0.14f, 0.14f, 0.8f}), mats::metallic(pole), {0, 0.85f, backZ + 0.38f});
  shape(h, "PoleFoot", eng::meshes::roundedBox({0.7f, 0.3f, 0.7f}, 0.1f, 4), mats::matte({0.25f, 0.4f, 0.75f, 1}),
        {0, -at.y + 0.15f, backZ + 0.75f});
  // The board: white with a red square over the rim.
  auto& board = shape(h, "Backboard", eng::meshes::roundedBox({1.9f, 1.2f, 0.08f}, 0.05f, 4),
                      mats::glossy({0.97f, 0.97f, 0.98f, 1}), {0, 0.45f, backZ});
  // The collider repeats the mesh's size by hand, so a change to one needs the same change to the
  // other.
  board.addComponent<eng::BoxCollider>().setSize({1.9f, 1.2f, 0.08f});
  const Color red{0.92f, 0.25f, 0.22f, 1};
  // The red strips are only drawn. Each is 0.02 thick and centred 0.05 in front of the board's
  // centre, so its back just meets the front face, 0.04 out.
  shape(h, "BoxTop", eng::meshes::box({0.62f, 0.045f, 0.02f}), mats::toyPlastic(red), {0, 0.68f, backZ - 0.05f});
  shape(h, "BoxLeft", eng::meshes::box({0.045f, 0.44f, 0.02f}), mats::toyPlastic(red), {-0.29f, 0.48f, backZ - 0.05f});
  shape(h, "BoxRight", eng::meshes::box({0.045f, 0.44f, 0.02f}), mats::toyPlastic(red), {0.29f, 0.48f, backZ - 0.05f});
  // The rim and its bracket; small spheres along the rim are what a ball bounces off.
  shape(h, "Rim", eng::meshes::torus(kRimRadius, 0.025f, 48, 10), mats::metallic({0.98f, 0.45f, 0.15f, 1}));
  // Spans z from 0.45 to 0.67, enough to bridge the rim at 0.46 and the board's face at 0.62.
  shape(h, "RimBracket", eng::meshes::box({0.2f, 0.05f, 0.22f}), mats::metallic({0.98f, 0.45f, 0.15f, 1}),
        {0, 0, kRimRadius + 0.1f});
  // Sixteen beads sit 22.5 degrees apart, about 0.18 from centre to centre. The gaps of about 0.12
  // are far narrower than the ball's 0.48 diameter, so it cannot slip out between them.
  for (int i = 0; i < 16; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 16;
    auto& bead = node(h, "RimCollider", {kRimRadius * std::cos(a), 0, kRimRadius * std::sin(a)});
    bead.addComponent<eng::SphereCollider>().setRadius(0.03f);
  }
  // The net hangs from the rim, narrowing; it swings when a ball drops through.
  auto& netRoot = node(h, "Net");
  // Radius and height pairs from the rim down: 0.46, 0.368, then about 0.285 at the bottom, still
  // wider than the ball. The net has no collider, so it never holds a ball up.
  const eng::Vec2 profile[] = {{kRimRadius, 0}, {kRimRadius * 0.8f, -0.3f}, {kRimRadius * 0.62f, -0.55f}};
  shape(netRoot.transform(), "NetMesh", eng::meshes::lathe(profile, 24), netMaterial());
  // The volume reaches from 0.07 to 0.17 below the rim, under the beads, and is about 0.51 square,
  // so even its corners stay inside the ring. As a trigger it reports a ball without deflecting
  // it.
  auto& through = node(h, "HoopTrigger", {0, -0.12f, 0});
  auto& trig = through.addComponent<eng::BoxCollider>();
  trig.setSize({kRimRadius * 1.1f, 0.1f, kRimRadius * 1.1f});
  trig.setTrigger(true);
  auto& net = through.addComponent<HoopNet>();
  net.toy = &toy;
  net.net = &netRoot.transform();
}

// Builds one layout under its own node, so a single switch shows or hides all its hoops. Any index
// other than 0 or 1 gives the two-hoop layout, whose boards are 1.9 wide and stand 0.8 apart.
GameObject& buildLayout(Transform& toyT, BallShootController& toy, int index) {
  auto& layout = node(toyT, "Layout" + std::to_string(index));
  switch (index) {
    case 0: buildHoop(layout.transform(), toy, "Hoop", {0, 3.0f, 0}); break;
    case 1: buildHoop(layout.transform(), toy, "Hoop", {0.9f, 3.7f, 2.2f}); break;
    default:
      buildHoop(layout.transform(), toy, "HoopLeft", {-1.35f, 2.7f, -0.8f});
      buildHoop(layout.transform(), toy, "HoopRight", {1.35f, 3.4f, 1.2f});
      break;
  }
  layout.setActive(false);
  return layout;
}

// The controller gets the ball's body here. The object is switched off last, once it is fully set
// up, so the template itself does not fall or collide.
GameObject& buildBall(Transform& toyT, BallShootController& toy) {
  auto& ball = node(toyT, "Ball");
  auto m = mats::softBody({1, 1, 1, 1});
  m->mainTexture = ball_textures::basketball();
  shape(ball.transform(), "BallMesh", eng::meshes::uvSphere(kBallRadius, 40, 20), m);
  auto& col = ball.addComponent<eng::SphereCollider>();
  col.setRadius(kBallRadius);
  // Friction 0.6, then bounciness 0.7.
  col.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.6f, 0.7f}));
  auto& body = ball.addComponent<eng::Rigidbody>();
  body.setMass(1);
  body.setAngularDrag(0.2f);
  // Continuous detection keeps a fast ball from jumping past the thin board or the small rim beads
  // between two physics steps.
  body.setContinuous(true);
  auto& b = ball.addComponent<BallShoot>();
  b.dropBall = calmora::recipes::thud(1);
  toy.ball = &body;
  ball.setActive(false);
  return ball;
}

void buildCourt(Transform& root) {
  auto boards = throw_props::wood({0.86f, 0.64f, 0.42f, 1});
  boards->textureScale = {10, 3};  // planks of a court's width, not stretched over it
  // The slab is 0.2 thick and centred at -0.1, which puts its top at y = 0, the floor height the
  // poles and the ball stand count on.
  auto& floor = shape(root, "Court", eng::meshes::roundedBox({60, 0.2f, 22}, 0.05f, 2), boards, {0, -0.1f, 5});
  floor.addComponent<eng::BoxCollider>().setSize({60, 0.2f, 22});
  // The painted key under the hoop.
  shape(root, "Key", eng::meshes::box({3.2f, 0.01f, 4.6f}), mats::matte({0.86f, 0.42f, 0.32f, 1}), {0, 0.005f, 5.4f});
  // Its top is at 0.014 and the key's at 0.01, so the two do not flicker where they overlap. The
  // line marks the key's near edge, 5.4 - 2.3 = 3.1.
  shape(root, "FreeThrowLine", eng::meshes::box({3.2f, 0.012f, 0.08f}), mats::matte({0.98f, 0.96f, 0.92f, 1}),
        {0, 0.008f, 3.1f});
  // A wall far behind the hoops, so the court has an end.
  shape(root, "Wall", eng::meshes::box({60, 20, 0.2f}), mats::matte({0.82f, 0.86f, 0.95f, 1}), {0, 10, 14});
}

// The stand the waiting ball sits on: a ring on a short post.
void buildBallStand(Transform& toyT, Vec3 ballAt) {
  // The drop that lets the ball rest on the ring: ball and tube centres are 0.24 + 0.025 = 0.265
  // apart, the ring's radius is 0.16, and the height left is sqrt(0.265² - 0.16²), about 0.21.
  // Change the ball or ring size and this must follow.
  const float ringY = ballAt.y - 0.21f;
  auto& stand = node(toyT, "BallStand", {ballAt.x, 0, ballAt.z});
  const Color steel{0.62f, 0.66f, 0.74f, 1};
  shape(stand.transform(), "StandPost", eng::meshes::cylinder(0.03f, ringY, 16), mats::metallic(steel), {0, ringY * 0.5f, 0});
  shape(stand.transform(), "StandFoot", eng::meshes::cylinder(0.18f, 0.03f, 32), mats::metallic(steel), {0, 0.015f, 0});
  // The same mesh is drawn and used as the collider, so the hole is real and the ball settles into
  // it.
  eng::Mesh ring = eng::meshes::torus(0.16f, 0.025f, 32, 8);
  auto& r = shape(stand.transform(), "StandRing", ring, mats::metallic(steel), {0, ringY, 0});
  r.addComponent<eng::MeshCollider>().setMesh(ring.positions(), ring.indices());
}

// The button's picture: two turning arrows round a small hoop, in the court's orange.
std::shared_ptr<eng::Sprite> layoutIcon() {
  namespace paint = eng::paint;
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*tex);
  const eng::Vec2 c{64, 64};
  const paint::Brush orange(Color{0.95f, 0.48f, 0.18f, 1});
  // Angles are in radians. The second arc is the first turned by half a circle (0.35 + 3.14 =
  // 3.49), and each covers 2.4, leaving gaps for the arrowheads.
  p.stroke(paint::Path().arc(c, 42, 42, 0.35f, 2.75f), 11, orange);
  p.stroke(paint::Path().arc(c, 42, 42, 3.49f, 5.89f), 11, orange);
  const float heads[] = {2.75f, 5.89f};
  for (float a : heads) {
    const eng::Vec2 tip{c.x + 42 * std::cos(a), c.y + 42 * std::sin(a)};
    // `along` is the tangent in the direction of growing angle and `out` points away from the
    // centre. Each head starts at the arc's end, reaches 16 pixels ahead and is 26 wide at its
    // base.
    const eng::Vec2 along{-std::sin(a), std::cos(a)}, out{std::cos(a), std::sin(a)};
    const eng::Vec2 tri[] = {tip + along * 16.0f, tip + out * 13.0f, tip - out * 13.0f};
    p.fill(paint::Path::polygon(tri), orange);
  }
  // The hoop in the middle: a rim over a little net.
  p.stroke(paint::Path::ellipse({64, 72}, 17, 6), 5, orange);
  const eng::Vec2 net[] = {{49, 70}, {56, 46}, {72, 46}, {79, 70}};
  p.stroke(paint::Path::polyline(net), 3, paint::Brush(Color{0.55f, 0.58f, 0.66f, 1}));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

// Takes the finished controller, since the click is wired straight to its NextLevel.
void buildLayoutButton(GameObject& root, BallShootController& toy) {
  eng::ui::CanvasOptions o;
  o.sortingOrder = 5;
  auto& canvas = eng::ui::makeCanvas("HoopCanvas", o, &root.transform());
  auto& button = themed::makePanel("NextLayout", canvas.transform(), {0.99f, 0.97f, 0.95f, 0.95f}, 60, true);
  eng::ui::placeAt(*button.rectTransform(), {1, 0}, {-110, 760}, {150, 150});
  auto& b = button.gameObject().addComponent<eng::ui::Button>();
  b.onClick.addWired(toy, &BallShootController::NextLevel);
  auto& icon = eng::ui::makeImage("NextLayoutIcon", button.transform(), Color::white(), layoutIcon());
  // The picture lies over the button, so it must let touches through to it.
  icon.raycastTarget = false;
  eng::ui::placeAt(*icon.rectTransform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
  // The controller gets the icon's transform, not the button's, so moving it leaves the touch area
  // where it is.
  toy.ImgBtnRotate = &icon.transform();
}

}  // namespace

// Sets up the stage and court first, then the controller on a node of its own, with the ball,
// stand and layouts as that node's children. Each of those builders needs the controller or its
// values, so it has to exist before them.
void buildBallShoot(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 1.6f, 3.4f};
  look.halfExtent = {2.6f, 3.5f};
  look.fieldOfView = 40;
  look.backdropBottom = {0.86f, 0.90f, 0.98f, 1};
  look.backdropTop = {0.98f, 0.94f, 0.90f, 1};
  look.lightDirection = {0.25f, -0.8f, 0.55f};
  throw_props::tiltedStage(build, look, 10);

  buildCourt(root.transform());
  auto& toyObj = node(root.transform(), "BallShoot");
  auto& toy = toyObj.addComponent<BallShootController>();
  toy.play = &build.play;
  toy.force = 1.05f;
  buildBall(toyObj.transform(), toy);
  // The stand is placed from the controller's own `ballAt`, so the two cannot drift apart.
  buildBallStand(toyObj.transform(), toy.ballAt);
  // Position in `types` equals layout number, so types[2] is the pair of hoops. All three are
  // still inactive here.
  for (int i = 0; i < 3; ++i) toy.types.emplace_back(&buildLayout(toyObj.transform(), toy, i));
  toy.swish = calmora::recipes::whoosh(5);
  toy.netSound = calmora::recipes::uiSwoosh(3);
  buildLayoutButton(root, toy);
}

}  // namespace calmora
