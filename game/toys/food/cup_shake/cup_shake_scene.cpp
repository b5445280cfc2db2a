// The shake cup game's scene: a felt tray seen face on (the shared walled box) with wooden
// shelves on its walls, a red party cup standing on one of five places, a ping-pong ball and the
// score card. CupManager kicks the ball on every shaking frame and scores it into the cup.
#include "game/toys/food/cup_shake/cup_shake_scene.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/blob_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"
#include "game/toys/food/cup_shake/cup_manager.h"
#include "game/toys/food/cup_shake/ping_pong_ball.h"
#include "game/toys/common/toy_sounds.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

const Vec3 kCentre{0, -0.9f, 0};
const Vec2 kInner{4.6f, 6.6f};
constexpr float kBall = 0.27f;
constexpr float kCupH = 0.95f, kCupBottom = 0.42f, kCupTop = 0.62f;
const float kFloor = kCentre.y - kInner.y / 2;

struct Place {
  Vec2 at;      // the cup's foot
  float turn;   // degrees
  float shelf;  // the shelf's length from the wall (0: on the floor)
  float side;   // -1 left wall, 1 right wall
};
const Place kPlaces[] = {
    {{1.15f, kFloor}, 0, 0, 1},
    {{-1.45f, kFloor + 2.0f}, -6, 1.6f, -1},
    {{1.45f, kFloor + 3.4f}, 6, 1.6f, 1},
    {{-1.4f, kFloor + 4.9f}, 0, 1.7f, -1},
    {{-1.2f, kFloor}, 0, 0, -1},
};

eng::audio::ClipPtr tockSound() {
  using namespace eng::audio::synth;
  SynthBuilder b(0.2f);
  addTone(b, 0, 2100, 0.0005f, 0.025f, 0.6f);
  addTone(b, 0, 3400, 0.0005f, 0.012f, 0.3f);
  addNoiseBurst(b, 0, {.filter = FilterType::BandPass, .hz = 4000, .q = 1.5f, .tau = 0.004f, .gain = 0.5f}, 11);
  finishOneShot(b, 0.8f, 0.02f);
  return b.build("cupshake:tock");
}

// The red party cup, its foot at the origin: side walls and floor as 2D colliders, the trigger
// inside just above the floor.
void buildCup(eng::GameObject& cup) {
  eng::Transform& t = cup.transform();
  const Vec2 profile[] = {{0, 0},        {kCupBottom, 0}, {kCupTop, kCupH}, {kCupTop + 0.04f, kCupH + 0.03f},
                          {kCupTop - 0.04f, kCupH}, {kCupBottom - 0.05f, 0.07f}, {0, 0.07f}};
  shape(t, "CupShell", eng::meshes::lathe(profile, 48), mats::glossy({0.88f, 0.16f, 0.18f, 1}), {0, 0, 0.2f});
  shape(t, "CupRim", eng::meshes::torus(kCupTop + 0.01f, 0.035f, 48, 8), mats::glossy(Color::white()),
        {0, kCupH, 0.2f});
  const float wall = 0.08f;
  auto side = [&](float s) {
    auto& w = node(t, s < 0 ? "CupWallLeft" : "CupWallRight");
    auto& c = w.addComponent<eng::PolygonCollider2D>();
    const float b = kCupBottom * s, top = kCupTop * s, in = -wall * s;
    c.setPoints({{b, 0}, {top, kCupH}, {top + in, kCupH}, {b + in, 0.05f}});
  };
  side(-1);
  side(1);
  auto& floor = node(t, "CupFloor", {0, 0.04f, 0});
  floor.addComponent<eng::BoxCollider2D>().setSize({kCupBottom * 2, 0.08f});
  auto& inside = cup.addComponent<eng::BoxCollider2D>();
  inside.setSize({kCupBottom * 1.6f, 0.35f});
  inside.setOffset({0, 0.3f});
  inside.setTrigger(true);
}

}  // namespace

void buildCupShake(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -1.1f, 0};
  look.stageLook.halfExtent = {2.9f, 4.8f};
  look.stageLook.backdropBottom = {0.80f, 0.88f, 0.84f, 1};
  look.stageLook.backdropTop = {0.95f, 0.95f, 0.88f, 1};
  buildToyScaffold(toy, look);
  eng::Transform& root = toy.root.transform();
  buildWalledBox(root, {.centre = kCentre, .inner = kInner, .floor = mats::matte({0.24f, 0.52f, 0.40f, 1}),
                        .walls = mats::toyPlastic({0.72f, 0.52f, 0.34f, 1})});
  // The tray as a whole takes a press: a short shake by hand.
  auto& tray = node(root, "Tray", kCentre + Vec3{0, 0, 0.5f});
  tray.addComponent<eng::BoxCollider>().setSize({kInner.x, kInner.y, 0.2f});

  auto wood = mats::toyPlastic({0.84f, 0.66f, 0.44f, 1});
  auto& places = node(root, "Places");
  int n = 0;
  auto& cupObj = node(root, "Cup", {kPlaces[0].at.x, kPlaces[0].at.y, 0});
  auto& cupBody = cupObj.addComponent<eng::Rigidbody2D>();
  cupBody.setBodyType(eng::RigidbodyType2D::Kinematic);
  buildCup(cupObj);
  auto& logic = cupObj.addComponent<CupManager>();
  logic.play = &toy.play;
  logic.bicchiere = &cupBody;
  for (const Place& p : kPlaces) {
    auto& place = node(places.transform(), "Place" + std::to_string(n++), {p.at.x, p.at.y, 0}, {0, 0, p.turn});
    logic.posizioni.emplace_back(&place.transform());
    if (p.shelf <= 0) continue;
    // A shelf from the wall under the place, a little wider than the cup's foot.
    const float wallX = p.side * kInner.x / 2;
    const float mid = wallX - p.side * p.shelf / 2;
    auto& shelf = shape(root, "Shelf", eng::meshes::roundedBox({p.shelf, 0.16f, 0.9f}, 0.05f, 3), wood,
                        {mid, p.at.y - 0.08f, 0.1f}, {0, 0, p.turn});
    shelf.addComponent<eng::BoxCollider2D>().setSize({p.shelf, 0.16f});
  }

  auto& start = node(root, "BallStart", {0, kFloor + kBall + 0.05f, 0});
  auto& ball = shape(root, "Ball", eng::meshes::uvSphere(kBall, 28, 14), mats::glossy({1.0f, 0.62f, 0.20f, 1}),
                     start.transform().localPosition());
  ball.setTag("Player");
  auto& rb = ball.addComponent<eng::Rigidbody2D>();
  rb.setMass(0.1f);
  rb.setLinearDrag(0.2f);
  rb.setContinuous(true);
  auto& col = ball.addComponent<eng::CircleCollider2D>();
  col.setRadius(kBall);
  col.setSharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.2f, 0.7f}));
  auto& knock = ball.addComponent<PingPongBall>();
  knock.play = &toy.play;
  knock.tock = tockSound();
  addBlobShadow(root, ball.transform(), kBall * 1.3f, {0.08f, -0.12f, 0.4f}, 0.3f);
  logic.pallina = &rb;
  logic.posPallinaIniziale = &start.transform();
  logic.potenzaShake = 0.6f;
  logic.suonoVittoria = calmora::recipes::rewardJingle(2);
  tray.addComponent<ToyTouch>().onPress.addWired(logic, &CupManager::PressTray);

  // The score card on the felt at the top of the tray, behind the ball's plane.
  auto& card = shape(root, "ScoreCard", eng::meshes::roundedBox({1.5f, 0.8f, 0.1f}, 0.1f, 4),
                     mats::toyPlastic({0.98f, 0.96f, 0.90f, 1}), {0.35f, kCentre.y + kInner.y / 2 - 0.75f, 0.35f});
  auto& score = node(card.transform(), "Score", {0, -0.05f, -0.1f});
  auto& text = score.addComponent<eng::TextMesh>("0");
  text.characterSize = 0.55f;
  text.color = {0.80f, 0.18f, 0.20f, 1};
  logic.scritta = &text;
  auto& hint = node(root, "Hint", {0, kFloor - 0.75f, -0.3f});
  auto& hintText = hint.addComponent<eng::TextMesh>("Shake the ball into the cup");
  hintText.characterSize = 0.26f;
  hintText.color = {0.30f, 0.42f, 0.36f, 1};
}

void registerCupShakeSounds() {
  constexpr const char* kToy = "CUPSHAKE";
  registerToyClip(kToy, "tock", tockSound, {.transientSeconds = 0.06f});
}

}  // namespace calmora
