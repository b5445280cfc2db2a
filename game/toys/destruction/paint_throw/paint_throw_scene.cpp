// The paint throwing scene: a framed white wall (or the bricks behind it) that the splashes
// land on, the paint ball on a stand near the player with a can of paint beside it, the colour
// panel with its hue wheel (shown while choosing) and the buttons under the meter.
#include "game/toys/destruction/paint_throw/paint_throw_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/paint_throw/paint_art.h"
#include "game/toys/destruction/paint_throw/paint_throw_controller.h"
#include "game/ui/widgets.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

// Shared by the ball's mesh, its collider and the height of the stand, so the three stay in
// contact when it changes.
constexpr float kBallRadius = 0.35f;
// Eight more than kMaxSplashes, so splashes that are still fading keep their slots while new ones
// land. If all 48 are taken, splashAt reuses the oldest at once.
constexpr int kSplashPool = 48;

void buildWall(Transform& root, PaintThrowController& toy) {
  // The wall the balls strike; what shows on it is one of two faces.
  auto& wall = node(root, "Wall", {0, 3, 0.5f});
  // PaintBall::onCollisionEnter looks for this exact tag; without it a throw would leave no splash
  // and no new ball would be served.
  wall.setTag("Wall");
  // The collider sits on its own object, apart from both faces, so the wall stays solid whichever
  // face HideSplash shows. Its front is at z = 0, and splashes are drawn slightly nearer the
  // player.
  auto& c = wall.addComponent<eng::BoxCollider>();
  c.setSize({90, 30, 1});
  c.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{1, 0}));
  auto brick = mats::matte({1, 1, 1, 1});
  brick->mainTexture = paint_art::bricks();
  // Tiling works because bricks() sets the texture to repeat.
  brick->textureScale = {22, 7};
  auto& bricks = shape(root, "WallBricks", eng::meshes::box({90, 30, 1}), brick, {0, 3, 0.5f});
  auto& plaster = node(root, "WallPlaster");
  shape(plaster.transform(), "Plaster", eng::meshes::box({90, 30, 1}), mats::matte({0.97f, 0.96f, 0.94f, 1}),
        {0, 3, 0.5f});
  // A painter's frame round the part of the wall the throws reach.
  const auto frame = throw_props::wood({0.62f, 0.45f, 0.32f, 1});
  const float fx = 6.2f, fy0 = -2.6f, fy1 = 6.6f;
  // The frame hangs under the plaster, so it disappears with it. The extra 0.3 is one bar's width
  // and fills the corners: the sides are 6.6 + 2.6 + 0.3 = 9.5 tall.
  for (float x : {-fx, fx})
    shape(plaster.transform(), "Frame", eng::meshes::roundedBox({0.3f, fy1 - fy0 + 0.3f, 0.2f}, 0.06f, 3), frame,
          {x, (fy0 + fy1) * 0.5f, -0.08f});
  for (float y : {fy0, fy1})
    shape(plaster.transform(), "Frame", eng::meshes::roundedBox({2 * fx + 0.3f, 0.3f, 0.2f}, 0.06f, 3), frame,
          {0, y, -0.08f});
  toy.Bg = &plaster;
  toy.BgTrans = &bricks;
  // Must agree with isShowBg, which starts true, or the first press of the wall button would not
  // swap the faces.
  bricks.setActive(false);
  // The floor in front of the wall.
  shape(root, "Floor", eng::meshes::box({90, 0.4f, 40}), throw_props::wood({0.80f, 0.66f, 0.52f, 1}),
        {0, -3.2f, -12});
}

void buildSplashes(Transform& toyT, PaintThrowController& toy) {
  // Each splash is its own object, drawn in the order it landed.
  for (int k = 0; k < paint_art::kSplatKinds; ++k) {
    // One material serves all splashes of a kind, so the controller tints and fades each one
    // through its renderer's property block. Changing the material's colour would affect the whole
    // kind.
    auto m = mats::unlit(Color::white());
    m->mainTexture = paint_art::splat(k);
    m->makeTransparent();
    // Steps through every fourth index, so k = 1 makes Splash1, Splash5 and on to Splash45, twelve
    // per kind. Slots in toy.Splash therefore run kind by kind: slot 1 holds Splash4. The
    // controller goes by slot, not by name.
    for (int i = k; i < kSplashPool; i += paint_art::kSplatKinds) {
      auto& s = shape(toyT, "Splash" + std::to_string(i), eng::meshes::quad({3.4f, 3.4f}), m, {0, -30, 0});
      toy.Splash.emplace_back(s.getComponent<eng::MeshRenderer>());
    }
  }
}

void buildBall(Transform& root, Transform& toyT, PaintThrowController& toy) {
  // The controller keeps this material and recolours it for each new ball and while the wheel
  // turns. The colour given here lasts only until start() serves the first ball.
  toy.colorBall = mats::glossy({0.9f, 0.3f, 0.4f, 1});
  toy.colorBall->setFloat("_Glossiness", 0.85f);
  auto& ball = node(toyT, "PaintBall", toy.ballAt);
  shape(ball.transform(), "PaintBallMesh", eng::meshes::uvSphere(kBallRadius, 32, 16), toy.colorBall);
  auto& col = ball.addComponent<eng::SphereCollider>();
  col.setRadius(kBallRadius);
  auto& body = ball.addComponent<eng::Rigidbody>();
  body.setMass(1);
  // Continuous collision keeps a fast ball from passing through the wall between two physics
  // steps.
  body.setContinuous(true);
  // Has to sit on the same object as the body, since the controller finds it through the body and
  // links itself to it in start().
  ball.addComponent<PaintBall>();
  toy.ball = &body;
  // The stand it waits on, and a can of paint beside it.
  const float top = toy.ballAt.y - kBallRadius;
  // Placed under the root but from ballAt, which is local to the toy object, so the two line up
  // only while the toy object has no offset. The top is at -0.674 - 0.35 = -1.024 and the foot at
  // about -3.22, slightly below the floor's surface at -3.0.
  auto& stand = shape(root, "BallStand", eng::meshes::cylinder(0.32f, 2.2f, 28), mats::toyPlastic({0.95f, 0.93f, 0.9f, 1}),
                      {toy.ballAt.x, top - 1.1f, toy.ballAt.z});
  // Holds the waiting ball up, since placeBall turns gravity on; without it the ball would drop
  // before the flick.
  stand.addComponent<eng::BoxCollider>().setSize({0.64f, 2.2f, 0.64f});
  shape(root, "StandCup", eng::meshes::torus(0.2f, 0.05f, 24, 6), mats::metallic({0.8f, 0.8f, 0.82f, 1}),
        {toy.ballAt.x, top + 0.02f, toy.ballAt.z});
  const eng::Vec2 can[] = {{0, 0}, {0.55f, 0}, {0.58f, 0.05f}, {0.58f, 1.0f}, {0.62f, 1.04f}, {0.55f, 1.08f},
                           {0.5f, 1.0f}, {0, 1.0f}};
  shape(root, "PaintCan", eng::meshes::lathe(can, 36), mats::metallic({0.78f, 0.80f, 0.84f, 1}),
        {1.6f, -3.0f, toy.ballAt.z + 1.5f});
  shape(root, "PaintInCan", eng::meshes::disc(0.5f, 32), mats::glossy({0.30f, 0.62f, 0.95f, 1}),
        {1.6f, -2.03f, toy.ballAt.z + 1.5f}, {90, 0, 0});
}

void buildColorPanel(Transform& root, PaintThrowController& toy) {
  // Built active; the controller's start() hides it until the colour button is pressed. Smaller z
  // is nearer the player, so the parts stack as board, wheel, swatch and pointer.
  auto& panel = node(root, "ColorPanel", {0, 1.5f, -12});
  Transform& p = panel.transform();
  shape(p, "PanelBoard", eng::meshes::roundedBox({5.4f, 5.4f, 0.12f}, 0.4f, 6), mats::toyPlastic({0.99f, 0.98f, 0.96f, 1}),
        {0, 0, 0.1f});
  auto wheelMat = mats::unlit(Color::white());
  wheelMat->mainTexture = paint_art::hueWheel();
  wheelMat->makeTransparent();
  shape(p, "HueWheel", eng::meshes::disc(2.1f, 72), wheelMat, {0, 0, -0.01f});
  // The bezel turns with the pointer; its ticks show the turning.
  auto& bezel = node(p, "WheelBezel");
  shape(bezel.transform(), "BezelRing", eng::meshes::torus(2.2f, 0.07f, 72, 8), mats::metallic({0.75f, 0.76f, 0.8f, 1}),
        {0, 0, -0.02f}, {90, 0, 0});
  // Twelve ticks 30 degrees (0.5236 radians) apart. The -90 turns each tick's long side outward: i
  // = 3 lands at the top with no rotation.
  for (int i = 0; i < 12; ++i)
    shape(bezel.transform(), "BezelTick", eng::meshes::box({0.05f, 0.22f, 0.04f}), mats::matte({0.4f, 0.4f, 0.45f, 1}),
          {2.42f * std::cos(0.5236f * static_cast<float>(i)), 2.42f * std::sin(0.5236f * static_cast<float>(i)), -0.03f},
          {0, 0, 30.0f * static_cast<float>(i) - 90});
  toy.ImgColorRotate = &bezel.transform();
  auto& arm = node(p, "WheelPointer");
  // Drawn off centre so the arm pivots on the wheel's middle. At angle 0 the tip lies on +x, where
  // the wheel has hue 0, so turning the arm by wheel_ degrees points at the colour wheelColour
  // returns: 90 degrees is hue 0.25.
  const eng::Vec2 tip[] = {{2.0f, 0}, {2.55f, 0.22f}, {2.55f, -0.22f}};
  shape(arm.transform(), "PointerTip", eng::meshes::extrude(tip, {.depth = 0.06f, .bevel = 0.02f, .bevelSegments = 2}),
        mats::toyPlastic({0.25f, 0.25f, 0.3f, 1}), {0, 0, -0.06f});
  toy.ImgRotate = &arm.transform();
  auto& swatch = shape(p, "ColorSwatch", eng::meshes::disc(0.6f, 40), mats::unlit(Color::white()), {0, 0, -0.04f});
  toy.ImgColorSelected = swatch.getComponent<eng::MeshRenderer>();
  toy.panelSelectColor = &panel;
}

eng::ui::Button& pill(Transform& canvas, const char* name, const char* label, eng::Vec2 at, bool soft = true) {
  auto& b = themed::makeButton(name, canvas, label,
                                soft ? theme::ButtonStyle::Soft : theme::ButtonStyle::Primary);
  // At 270 wide and 300 apart, the pills leave a gap of 30.
  eng::ui::placeAt(eng::ui::rectOf(b.gameObject()), {0.5f, 1}, at, {270, 104});
  return b;
}

void buildButtons(Transform& root, PaintThrowController& toy) {
  eng::ui::CanvasOptions o;
  o.sortingOrder = 6;
  auto& canvas = eng::ui::makeCanvas("CanvasPaint", o, &root);
  Transform& c = canvas.transform();
  auto& wall = pill(c, "BtnWall", "Wall", {-300, -240});
  wall.onClick.addWired(toy, &PaintThrowController::HideSplash);
  auto& clear = pill(c, "BtnClear", "Clear", {0, -240});
  clear.onClick.addWired(toy, &PaintThrowController::OnClickClearSplash);
  auto& show = pill(c, "BtnShowSelectColor", "Colour", {300, -240}, false);
  show.onClick.addWired(toy, &PaintThrowController::OnClickShowSelectColor);
  // Shares its place with the colour button; the controller shows one at a time and hides this one
  // in start().
  auto& hide = pill(c, "BtnHideSelectColor", "Done", {300, -240}, false);
  hide.onClick.addWired(toy, &PaintThrowController::OnClickHideSelectColor);
  toy.BtnShowSelectColor = &show.gameObject();
  toy.BtnHideSelectColor = &hide.gameObject();
}

}  // namespace

void buildPaintThrow(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 1.4f, -2};
  look.halfExtent = {7, 12.5f};
  look.fieldOfView = 55;
  look.backdropBottom = {0.95f, 0.93f, 0.90f, 1};
  look.backdropTop = {0.90f, 0.92f, 0.98f, 1};
  look.lightDirection = {0.25f, -0.6f, 0.75f};
  throw_props::tiltedStage(build, look, 0);

  Transform& r = root.transform();
  auto& toyObj = node(r, "PaintThrow");
  auto& toy = toyObj.addComponent<PaintThrowController>();
  toy.play = &build.play;
  buildWall(r, toy);
  // The pool must be filled before the controller's start() runs, because that sizes its slot
  // states from Splash.
  buildSplashes(toyObj.transform(), toy);
  buildBall(r, toyObj.transform(), toy);
  buildColorPanel(r, toy);
  buildButtons(r, toy);
  toy.audioSwish = calmora::recipes::whoosh(9);
  toy.audioSplash = calmora::recipes::squish(4);
  toy.audioWheel = calmora::recipes::softClick(6);
}

}  // namespace calmora
