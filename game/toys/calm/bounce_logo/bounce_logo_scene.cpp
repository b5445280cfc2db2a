#include "game/toys/calm/bounce_logo/bounce_logo_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/toys/calm/bounce_logo/bounce_logo_art.h"
#include "game/toys/calm/bounce_logo/dvd.h"
#include "game/toys/calm/bounce_logo/logo_walls.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>

namespace calmora {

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
  auto bouncy = std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{.friction = 0, .bounciness = 1});

  auto& logo = world.createObject("Logo", &root.transform());
  auto& image = logo.addComponent<eng::SpriteRenderer>(bounce_logo_art::logo());
  (void)image;
  auto& col = logo.addComponent<eng::BoxCollider2D>();
  const eng::Vec2 size = bounce_logo_art::logoSize();
  col.setSize(size);
  col.setSharedMaterial(bouncy);
  auto& body = logo.addComponent<eng::Rigidbody2D>();
  body.setGravityScale(0);
  body.setLinearDrag(0);
  body.setAngularDrag(0);
  body.setFreezeRotation(true);
  // The one push is force x 100 on each axis for one physics step; this mass turns it into a
  // calm 2.2 units a second along each axis.
  body.setMass(180);
  auto& dvd = logo.addComponent<Dvd>();
  dvd.play = &toy.play;
  dvd.force = 200;
  dvd.sound = bounce_logo_art::bounce();
  // The classic eight, lifted to glow on the dark screen.
  dvd.colors = {{0.95f, 0.95f, 0.97f, 1}, {0.36f, 0.56f, 1.0f, 1}, {1.0f, 0.36f, 0.40f, 1}, {0.38f, 0.92f, 0.50f, 1},
                {1.0f, 0.88f, 0.30f, 1},  {0.36f, 0.92f, 0.95f, 1}, {0.98f, 0.42f, 0.92f, 1}, {0.70f, 0.70f, 0.78f, 1}};

  auto& walls = world.createObject("LogoWalls", &root.transform());
  auto& fit = walls.addComponent<LogoWalls>();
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
