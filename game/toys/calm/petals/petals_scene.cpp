/*
 * Assembles the petal toy's scene from nodes and components, then wires them together by pointer.
 * Both flowers are built in full at the same spot and handed to one Flower component. Within a
 * flower, petals and their FlowerManager refer to each other, and the petals also get the ToyPlay.
 * The drag is made last and then given to Flower.
 */
#include "game/toys/calm/petals/petals_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/app/play/toy_play.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/toys/calm/petals/flower.h"
#include "game/toys/calm/petals/flower_manager.h"
#include "game/toys/calm/petals/petal_manager.h"
#include "game/toys/calm/petals/petals_art.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <string>

namespace calmora {
namespace {

using eng::GameObject;
using eng::Vec3;

constexpr int kPetals = 20;     // more than the 16 that change the flower
constexpr int kPetalLayer = 10;  // what the spring drag grabs
const Vec3 kHeartAt{0, 1.2f, 0};

GameObject& buildFlower(eng::Transform& parent, const char* name, int kind, ToyPlay& play) {
  auto& flower = node(parent, name, kHeartAt);
  flower.transform().setLocalScale({1.5f, 1.5f, 1.5f});
  auto& m = flower.addComponent<FlowerManager>();
  // The flower's kind doubles as the clip variant, so the daisy gets clip 0 and the cosmos clip 1.
  m.sound = petals_art::pluck(kind);

  auto& stem = node(flower.transform(), "Stem", {0, -0.3f, 0.01f});
  stem.addComponent<eng::SpriteRenderer>(petals_art::stem()).sortingOrder = -2;
  // With the flower's own 1.5 the stem is drawn 1.4 * 1.5 = 2.1 times its height, which carries
  // its cut end far below the stage.
  stem.transform().setLocalScale({1.2f, 1.4f, 1});

  auto& container = node(flower.transform(), "Petals");
  m.containerPetali = &container.transform();
  for (int i = 0; i < kPetals; ++i) {
    // Petals stand 18 degrees apart, nudged by -3 or +4 in turn, so the ring looks less regular:
    // -3, 22, 33, 58, with gaps of 25 and 11 degrees.
    const float turn = 360.0f * static_cast<float>(i) / kPetals + (i % 2 ? 4.0f : -3.0f);
    auto& p = node(container.transform(), "Petal" + std::to_string(i), {}, {0, 0, turn});
    p.transform().setLocalScale({0.4f, 0.4f, 0.4f});
    p.setLayer(kPetalLayer);
    auto& r = p.addComponent<eng::SpriteRenderer>(petals_art::petal(kind));
    // Odd petals are drawn over even ones, and the heart at 3 over both.
    r.sortingOrder = i % 2 ? 2 : 1;
    auto& col = p.addComponent<eng::CapsuleCollider2D>();
    col.setSize({0.62f, 2.7f});
    // The capsule spans y = 0.2 to 2.9 along the petal, leaving its very base out of reach.
    col.setOffset({0, 1.55f});
    col.setTrigger(true);
    // Held in place while attached; the pluck lets it go.
    auto& body = p.addComponent<eng::Rigidbody2D>();
    body.setBodyType(eng::RigidbodyType2D::Kinematic);
    body.setGravityScale(0);
    auto& pm = p.addComponent<PetalManager>();
    pm.play = &play;
    pm.indice = i;
    pm.flowerManager = &m;
    pm.gravita = 0.5f;
    // Petals are added in loop order, so a petal's indice is also its place in this list.
    m.petal.emplace_back(&p);
  }

  // The heart sits over the petals' bases and keeps a touch there from plucking them.
  auto& heart = node(flower.transform(), "Heart", {0, 0, -0.01f});
  heart.transform().setLocalScale({0.6f, 0.6f, 1});
  heart.addComponent<eng::SpriteRenderer>(petals_art::heart(kind)).sortingOrder = 3;
  // The painted disc is 73.6 / 106, about 0.69 units in radius, so this circle matches what is
  // seen.
  heart.addComponent<eng::CircleCollider2D>().setRadius(0.7f);
  heart.getComponent<eng::CircleCollider2D>()->setTrigger(true);
  return flower;
}

}  // namespace

void buildPetals(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, 0.2f, 0};
  // The stage covers y = -4.4 to 4.8. A petal is about 1.8 units long after both scales, so the
  // ring around y = 1.2 fits the 2.9 to either side.
  look.stageLook.halfExtent = {2.9f, 4.6f};
  look.stageLook.backdropBottom = {0.78f, 0.90f, 0.76f, 1};
  look.stageLook.backdropTop = {0.90f, 0.95f, 0.99f, 1};
  buildToyScaffold(toy, look);
  eng::Transform& r = toy.root.transform();

  auto& controller = node(r, "Flower");
  auto& flower = controller.addComponent<Flower>();
  flower.play = &toy.play;
  flower.flowers.emplace_back(&buildFlower(controller.transform(), "Daisy", 0, toy.play));
  flower.flowers.emplace_back(&buildFlower(controller.transform(), "Cosmos", 1, toy.play));

  // After the petals, so a petal plucked by a finger is loose by the time the drag looks.
  auto& drag = node(r, "PetalDrag");
  auto& d = drag.addComponent<MultiDragRigidbody2D>();
  d.layerMask = kPetalLayer;
  d.maxTouch = 5;
  d.frequency = 4;
  // Set here because the drag doesn't exist yet when Flower is added.
  flower.multiDragRigidbody = &d;
}

}  // namespace calmora
