// The bouncing balls' scene: a shallow box seen face on, its four walls tagged "Wall", ten
// rubber balls of three sizes rolled by tilting (InputAcceleration), scattered by a shake and
// carried by fingers (FingerGrab2D), each with a Pallina and a soft shadow on the felt behind it.
#include "game/toys/throwing/bounce_balls/bounce_balls_scene.h"

#include "engine/core/random.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/scene/world.h"
#include "game/input/input_acceleration.h"
#include "game/toys/common/blob_shadow.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/finger_grab_2d.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"
#include "game/toys/throwing/bounce_balls/bounce_balls_sounds.h"
#include "game/toys/throwing/bounce_balls/pallina.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kBalls = 10;
constexpr int kBallLayer = 8;  // what a finger grabs
const Vec2 kInner{4.4f, 6.8f};  // the box's floor inside its walls
const Vec3 kCentre{0, -0.55f, 0};

// A rubber ball's skin: its colour with a pale band round the middle, so its spin shows.
std::shared_ptr<eng::Texture2D> ballSkin(Color c) {
  auto t = std::make_shared<eng::Texture2D>(128, 64);
  eng::paint::Painter p(*t);
  p.clear(c);
  const Color band = eng::lerp(c, Color::white(), 0.75f);
  p.fill(eng::paint::Path::rect({0, 27, 128, 10}), eng::paint::Brush(band));
  p.fill(eng::paint::Path::rect({0, 24, 128, 2}), eng::paint::Brush(eng::lerp(c, Color::white(), 0.35f)));
  p.fill(eng::paint::Path::rect({0, 38, 128, 2}), eng::paint::Brush(eng::lerp(c, Color::white(), 0.35f)));
  t->apply();
  return t;
}

std::shared_ptr<eng::Material> rubber(Color c) {
  auto m = mats::glossy(Color::white());
  m->mainTexture = ballSkin(c);
  m->setFloat("_Glossiness", 0.7f);
  m->setFloat("_Specular", 0.45f);
  return m;
}

}  // namespace

void buildBounceBalls(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, -0.35f, 0};
  look.stageLook.halfExtent = {3.1f, 5.6f};
  look.stageLook.backdropBottom = {0.86f, 0.84f, 0.96f, 1};
  look.stageLook.backdropTop = {0.98f, 0.92f, 0.90f, 1};
  buildToyScaffold(toy, look);
  buildWalledBox(root.transform(), {.centre = kCentre, .inner = kInner,
                                    .floor = mats::matte({0.42f, 0.36f, 0.62f, 1}),
                                    .walls = mats::toyPlastic({0.98f, 0.95f, 0.90f, 1})});

  eng::World& w = root.world();
  auto& controls = w.createObject("BallBox", &root.transform());
  auto& tilt = controls.addComponent<InputAcceleration>();
  // The tilt is the balls' only gravity: an upright phone rolls them to the bottom.
  tilt.potenzaInclinazione = 16;
  tilt.potenzaShake = 10;
  auto& gate = controls.addComponent<BuzzGate>();
  auto& grab = controls.addComponent<FingerGrab2D>();
  grab.play = &toy.play;
  grab.layerMask = 1u << kBallLayer;

  const Color colours[] = {{0.96f, 0.30f, 0.36f, 1}, {0.99f, 0.80f, 0.22f, 1}, {0.26f, 0.62f, 0.96f, 1},
                           {0.36f, 0.82f, 0.48f, 1}, {0.99f, 0.52f, 0.24f, 1}, {0.94f, 0.44f, 0.78f, 1},
                           {0.56f, 0.42f, 0.92f, 1}, {0.22f, 0.80f, 0.80f, 1}};
  auto bounce = std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.3f, 0.72f});
  const float radii[] = {0.36f, 0.46f, 0.58f};
  eng::Random rng(0x62616c6c);
  auto shadows = &w.createObject("Shadows", &root.transform()).transform();
  for (int i = 0; i < kBalls; ++i) {
    const int size = i % 3;
    const float r = radii[size];
    auto& o = w.createObject("Ball" + std::to_string(i), &root.transform());
    o.setLayer(kBallLayer);
    // Stacked loosely in the upper half, as if just poured in.
    o.transform().setLocalPosition(kCentre + Vec3{-1.6f + 1.05f * static_cast<float>(i % 4) + rng.range(-0.1f, 0.1f),
                                                  0.4f + 1.15f * static_cast<float>(i / 4), 0});
    o.transform().setLocalEulerAngles({0, 0, rng.range(0.0f, 360.0f)});
    o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::uvSphere(r, 32, 16)),
                                      rubber(colours[i % 8]));
    auto& body = o.addComponent<eng::Rigidbody2D>();
    body.setGravityScale(0);
    body.setMass(r * r * 6);
    body.setLinearDrag(0.15f);
    body.setAngularDrag(0.4f);
    body.setContinuous(true);
    auto& col = o.addComponent<eng::CircleCollider2D>();
    col.setRadius(r);
    col.setSharedMaterial(bounce);
    auto& ball = o.addComponent<Pallina>();
    ball.play = &toy.play;
    ball.gate = &gate;
    ball.sogliaRumore = 0.8f;
    ball.suono = bounce_balls_sounds::bonk(size);
    tilt.palle.emplace_back(&o);
    addBlobShadow(*shadows, o.transform(), r, {0.1f, -0.14f, 0.45f});
  }
}

}  // namespace calmora
