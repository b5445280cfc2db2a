/*
 * Builds the scene in one pass: the scaffold, the logo with its 2D body and Dvd, then the glass,
 * the glow and the walls. Only the wiring is done here. Dvd gives the push and changes colour at a
 * bounce, LogoGlow watches for that change, and LogoScreen and LogoWalls fit their objects to the
 * window. The logo comes first because the glow and the walls keep references to its components.
 */
#include "game/toys/calm/bounce_logo/bounce_logo_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/scene/world.h"
#include "game/toys/calm/bounce_logo/bounce_logo_art.h"
#include "game/toys/calm/bounce_logo/dvd.h"
#include "game/toys/calm/bounce_logo/logo_glow.h"
#include "game/toys/calm/bounce_logo/logo_screen.h"
#include "game/toys/calm/bounce_logo/logo_walls.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>

namespace calmora {
namespace {

// The tube's glass behind everything, and dust motes drifting slowly through its light.
void buildScreen(eng::GameObject& root) {
  eng::World& world = root.world();
  auto& glass = world.createObject("Screen", &root.transform());
  glass.transform().setPosition({0, 0, 0.4f});
  auto& image = glass.addComponent<eng::SpriteRenderer>(bounce_logo_art::screen());
  image.sortingOrder = -20;
  glass.addComponent<LogoScreen>().glass = &image;

  auto& motes = world.createObject("Motes", &root.transform());
  motes.transform().setPosition({0, 0, 0.2f});
  auto& fx = motes.addComponent<eng::ParticleSystem>();
  fx.looping = true;
  fx.duration = 8;
  fx.rateOverTime = 3;
  // Three motes a second, each living at most 11 seconds, make about 33 alive, so this cap does
  // not cut the flow.
  fx.maxParticles = 40;
  fx.randomSeed = 0x6d6f7465;
  fx.startLifetime = {7, 11};
  fx.startSpeed = {0.04f, 0.14f};
  fx.startSize = {0.04f, 0.11f};
  fx.startColor = eng::ColorRange({0.65f, 0.75f, 1, 0.5f}, {1, 0.9f, 0.75f, 0.35f});
  fx.shape.type = eng::ParticleShapeType::Box;
  fx.shape.boxSize = {9, 12, 0.1f};
  fx.shape.randomDirection = true;
  fx.simulationSpace = eng::SimulationSpace::World;
  fx.colorOverLifetimeEnabled = true;
  // Four even keys: a mote fades in over the first third of its life and out over the last, so it
  // never pops.
  fx.colorOverLifetime = eng::Gradient::evenly({{1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}});
  fx.sortingOrder = -15;
}

void buildGlow(eng::GameObject& logo, Dvd& dvd) {
  eng::World& world = logo.world();
  // Sits on the logo itself, so it gets the same collisions as Dvd and can read the contact point.
  auto& glow = logo.addComponent<LogoGlow>();
  glow.logo = &dvd;

  auto& halo = world.createObject("Halo", &logo.transform());
  halo.transform().setLocalPosition({0, 0, 0.1f});
  auto& haloImage = halo.addComponent<eng::SpriteRenderer>(bounce_logo_art::halo());
  haloImage.sortingOrder = -5;
  glow.halo = &haloImage;

  auto& trail = logo.addComponent<eng::TrailRenderer>();
  trail.time = 0.35f;
  trail.minVertexDistance = 0.06f;
  trail.setWidth(0.26f, 0);
  trail.colorGradient = eng::Gradient::twoColor({1, 1, 1, 0.4f}, {1, 1, 1, 0});
  // At about 3.1 units a second, 0.35 seconds of tail is 1.1 units, some 18 points at 0.06 apart,
  // well within 48.
  trail.reserve(48);
  trail.sortingOrder = -8;
  glow.trail = &trail;

  // Not under the logo: the sparks stay where the wall was touched.
  auto& sparks = world.createObject("Sparks", logo.transform().parent());
  auto& s = sparks.addComponent<eng::ParticleSystem>();
  // Nothing is emitted by itself: LogoGlow asks for 16 sparks at a bounce, and the cap of 64 holds
  // four such bursts.
  s.playOnAwake = false;
  s.looping = false;
  s.rateOverTime = 0;
  s.maxParticles = 64;
  s.randomSeed = 0x73706b21;
  s.simulationSpace = eng::SimulationSpace::World;
  s.shape.type = eng::ParticleShapeType::Circle;
  s.shape.radius = 0.15f;
  s.startSpeed = {0.8f, 2.6f};
  s.startLifetime = {0.35f, 0.8f};
  s.startSize = {0.14f, 0.32f};
  s.startRotation = {0, 45};
  s.drag = 2.5f;
  s.sizeOverLifetimeEnabled = true;
  s.sizeOverLifetime = eng::AnimationCurve({{0, 0.4f, 0, 5}, {0.2f, 1, 0, 0}, {1, 0, -1.3f, 0}});
  s.texture = eng::particle_textures::sparkle();
  s.sortingOrder = 5;
  glow.sparks = &s;
}

}  // namespace

void buildBounceLogo(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  // A night-blue screen, a little lighter toward the top, like an old monitor left on.
  ToyLook scaffoldLook;
  ToyStageLook& look = scaffoldLook.stageLook;
  look.halfExtent = {3.0f, 5.0f};
  look.backdropBottom = {0.05f, 0.06f, 0.12f, 1};
  look.backdropTop = {0.12f, 0.12f, 0.22f, 1};
  look.ambient = {{0.5f, 0.5f, 0.6f, 1}, {0.3f, 0.3f, 0.4f, 1}, 1};
  buildToyScaffold(toy, scaffoldLook);

  eng::World& world = root.world();
  // Shared by the logo and the walls: with no friction a slanting hit keeps its speed along the
  // wall, and full bounciness turns the other part round.
  auto bouncy = std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{.friction = 0, .bounciness = 1});

  auto& logo = world.createObject("Logo", &root.transform());
  logo.addComponent<eng::SpriteRenderer>(bounce_logo_art::logo());
  auto& col = logo.addComponent<eng::BoxCollider2D>();
  // (320 - 36) / 112 by (176 - 36) / 112, about 2.54 by 1.25 units.
  const eng::Vec2 size = bounce_logo_art::logoSize();
  col.setSize(size);
  col.setSharedMaterial(bouncy);
  auto& body = logo.addComponent<eng::Rigidbody2D>();
  body.setGravityScale(0);
  body.setLinearDrag(0);
  body.setAngularDrag(0);
  // An off-centre hit would otherwise set the logo spinning.
  body.setFreezeRotation(true);
  // The one push is force x 100 on each axis for one physics step; this mass turns it into a
  // calm 2.2 units a second along each axis.
  body.setMass(180);
  auto& dvd = logo.addComponent<Dvd>();
  dvd.play = &toy.play;
  // Dvd::start multiplies this by 100: 20000 over a mass of 180 is about 111 units per second
  // squared, which a 0.02 second step turns into 2.2.
  dvd.force = 200;
  dvd.sound = bounce_logo_art::bounce();
  // The classic eight, lifted to glow on the dark screen.
  dvd.colors = {{0.95f, 0.95f, 0.97f, 1}, {0.36f, 0.56f, 1.0f, 1}, {1.0f, 0.36f, 0.40f, 1}, {0.38f, 0.92f, 0.50f, 1},
                {1.0f, 0.88f, 0.30f, 1},  {0.36f, 0.92f, 0.95f, 1}, {0.98f, 0.42f, 0.92f, 1}, {0.70f, 0.70f, 0.78f, 1}};

  buildScreen(root);
  buildGlow(logo, dvd);

  // Must hang directly under the root, because LogoWalls::start looks for the cards on its parent.
  auto& walls = world.createObject("LogoWalls", &root.transform());
  auto& fit = walls.addComponent<LogoWalls>();
  // Size and place are left to LogoWalls::fit.
  auto wall = [&](const char* name) {
    auto& w = world.createObject(name, &walls.transform());
    auto& c = w.addComponent<eng::BoxCollider2D>();
    c.setSharedMaterial(bouncy);
    return &c;
  };
  fit.left = wall("WallLeft");
  fit.right = wall("WallRight");
  fit.top = wall("WallTop");
  fit.bottom = wall("WallBottom");
  fit.logo = &body;
  fit.logoHalf = size * 0.5f;
}

}  // namespace calmora
