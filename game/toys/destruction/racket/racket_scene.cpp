// The electric racket's scene: the night garden, the racket (its head a trigger on a
// kinematic body), the mosquito template and its pool, the borders tagged "Wall", the spark,
// the score and the switch with its lamp.
#include "game/toys/destruction/racket/racket_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/scene/game_object.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/confetti.h"
#include "game/toys/common/flashlight_blink.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/racket/electric_racket.h"
#include "game/toys/destruction/racket/electric_racket_controller.h"
#include "game/toys/destruction/racket/mosquito.h"
#include "game/toys/destruction/racket/racket_art.h"

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;

eng::GameObject& buildMosquito(eng::Transform& parent, ElectricRacketController& c, ToyPlay& play) {
  auto& m = node(parent, "Mosquito");
  m.setTag("Point");
  // Drawn by the mosquito itself, not a child: the pool hides a parked copy's children, and
  // showing a renderer again costs allocations every spawn.
  auto& sprite = m.addComponent<eng::SpriteRenderer>(racket_art::mosquito());
  sprite.sortingOrder = 2;
  auto& col = m.addComponent<eng::CircleCollider2D>();
  col.setRadius(0.3f);
  col.setTrigger(true);
  auto& rb = m.addComponent<eng::Rigidbody2D>();
  rb.setGravityScale(0);
  auto& mosquito = m.addComponent<Mosquito>();
  mosquito.sprite = &sprite;
  mosquito.controller = &c;
  mosquito.play = &play;
  m.setActive(false);
  return m;
}

}  // namespace

void buildRacket(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.halfExtent = {3.0f, 5.4f};
  look.stageLook.backdropBottom = {0.03f, 0.04f, 0.12f, 1};
  look.stageLook.backdropTop = {0.1f, 0.14f, 0.3f, 1};
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  eng::Transform& root = toy.root.transform();

  // Three panels of the garden, the outer ones mirrored so their edges meet, for wide windows.
  for (int i = -1; i <= 1; ++i) {
    auto& garden = node(root, "Garden", {14.4f * static_cast<float>(i), 0, 1});
    auto& picture = garden.addComponent<eng::SpriteRenderer>(racket_art::garden());
    picture.sortingOrder = -10;
    picture.flipX = i != 0;
    garden.transform().setLocalScale({2.4f, 1.1f, 1});
  }

  auto& game = node(root, "Zapper");
  auto& c = game.addComponent<ElectricRacketController>();
  c.play = &toy.play;
  c.cam = scaffold.camera;
  auto& blink = game.addComponent<FlashlightBlink>();
  for (const char* name : {"WallLeft", "WallRight", "WallTop", "WallBottom"}) {
    auto& w = node(game.transform(), name);
    w.setTag("Wall");
    const bool side = name[4] == 'L' || name[4] == 'R';
    w.addComponent<eng::BoxCollider2D>().setSize(side ? eng::Vec2{1, 200} : eng::Vec2{200, 1});
    c.walls.push_back(&w.transform());
  }
  auto& mosquito = buildMosquito(game.transform(), c, toy.play);
  c.mosquitoPf.fill(mosquito, game.transform(), 24, {400, 400});

  // The spark: a burst of hot bits where a mosquito is zapped, gone within two seconds.
  auto& fx = node(game.transform(), "Spark");
  auto& ps = addConfetti(fx, 200);
  ps.startLifetime = {0.25f, 0.6f};
  ps.startSpeed = {2.0f, 6.0f};
  ps.startSize = {0.04f, 0.1f};
  ps.gravityModifier = 0.3f;
  ps.drag = 2.5f;
  ps.startColor = eng::ColorRange({1, 1, 0.7f, 1}, {0.55f, 0.85f, 1, 1});
  ps.shape.type = eng::ParticleShapeType::Sphere;

  auto& racket = node(root, "Racket", {0, -9, 0});
  auto& drawn = node(racket.transform(), "RacketLook", {0, -1.1f, 0});
  drawn.addComponent<eng::SpriteRenderer>(racket_art::racket()).sortingOrder = 5;
  auto& head = racket.addComponent<eng::CapsuleCollider2D>();
  head.setSize({1.8f, 1.95f});
  head.setTrigger(true);
  auto& body = racket.addComponent<eng::Rigidbody2D>();
  body.setKinematic(true);
  auto& r = racket.addComponent<ElectricRacket>();
  r.play = &toy.play;
  r.elControl = &c;
  r.fxBoom = &ps;
  r.audioClips = racket_art::zaps();
  r.head = &head;
  r.body = &body;
  r.flashlight = &blink;
  r.cam = scaffold.camera;

  auto& score = node(root, "Score", {0, 3.6f, -0.1f}).addComponent<eng::TextMesh>("0");
  score.characterSize = 0.9f;
  score.color = {0.85f, 1, 0.6f, 1};
  c.txtScore = &score;

  // The switch at the bottom left, its lamp beside it.
  auto& sw = roundButton(root, "BtnSwitch", "ON/OFF", {0.3f, 0.34f, 0.42f, 1}, {-1.9f, -3.7f, -0.3f}, 0.5f);
  sw.addComponent<ToyTouch>().onPress.addWired(r, &ElectricRacket::PressSwitch);
  auto& lamp = node(root, "SwitchLamp", {-0.95f, -3.7f, -0.3f});
  r.onOffState = &lamp.addComponent<eng::SpriteRenderer>(racket_art::lamp());
  lamp.getComponent<eng::SpriteRenderer>()->sortingOrder = 6;
  lamp.transform().setLocalScale({0.8f, 0.8f, 1});
}

}  // namespace calmora
