// The pond's scene: dark water over a dim stony bed, streaks of light gliding across it, seven
// lotus leaves (some in flower) drifting on a slow current, and the ripple maker that follows
// the finger with its pool of ripples and a small wake that pushes the leaves aside.
#include "game/toys/calm/pond/pond_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/scene/world.h"
#include "game/toys/calm/pond/creatore_onde.h"
#include "game/toys/calm/pond/lotus.h"
#include "game/toys/calm/pond/onda.h"
#include "game/toys/calm/pond/pond_art.h"
#include "game/toys/calm/pond/pond_finger.h"
#include "game/toys/calm/pond/riflesso_acqua.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int kLeafLayer = 8;
const Color kWater{0.04f, 0.13f, 0.16f, 1};

// The length of this list sets how many leaves are made. The last, at y 4.6, still lies inside the
// stage, which runs from 0.6 - 4.9 = -4.3 up to 5.5.
const Vec3 kLeaves[] = {{-1.3f, 3.2f, 0}, {1.2f, 2.0f, 0}, {-0.6f, 0.6f, 0}, {1.5f, -0.6f, 0},
                        {-1.6f, -1.5f, 0}, {0.4f, -2.4f, 0}, {-0.3f, 4.6f, 0}};
const Color kLeafColours[] = {{0.36f, 0.62f, 0.34f, 1}, {0.28f, 0.54f, 0.36f, 1}, {0.46f, 0.66f, 0.30f, 1},
                              {0.30f, 0.58f, 0.46f, 1}};
const Color kFlowerColours[] = {{1.0f, 0.72f, 0.82f, 1}, {1.0f, 0.92f, 0.95f, 1}, {0.96f, 0.58f, 0.72f, 1},
                                {1.0f, 0.86f, 0.70f, 1}, {0.90f, 0.78f, 1.0f, 1}};

// Returns the renderer so the caller can wire it to a script. Higher orders are drawn on top: bed
// 0, light streaks 1, ripples 2, leaves 3, flowers 4.
eng::SpriteRenderer& sprite(eng::GameObject& o, std::shared_ptr<eng::Sprite> s, int order) {
  auto& r = o.addComponent<eng::SpriteRenderer>(std::move(s));
  r.sortingOrder = order;
  return r;
}

// i must be a valid index into kLeaves and also sets the drift: leaf 5 gets x 0.03 * (5 % 3 - 1) =
// 0.03 and y -0.18 - 0.03 * (5 % 4) = -0.21.
void buildLeaf(eng::Transform& root, int i, ToyPlay& play) {
  auto& leaf = node(root, "Lotus" + std::to_string(i), kLeaves[i]);
  leaf.setLayer(kLeafLayer);
  auto& rb = leaf.addComponent<eng::Rigidbody2D>();
  // The pond is seen from above, so gravity must not pull the leaves down the screen.
  rb.setGravityScale(0);
  rb.setMass(1);
  rb.setAngularDrag(1.5f);
  auto& col = leaf.addComponent<eng::CircleCollider2D>();
  // About 0.55, so two leaves bump when their centres are some 1.09 apart.
  col.setRadius(0.94f * 0.58f);
  col.setSharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.3f, 0.35f}));
  // The Lotus gets this child's transform as trans, so what it does to the art leaves the body and
  // collider on the parent alone.
  auto& art = node(leaf.transform(), "LeafArt");
  auto& pad = sprite(art, pond_art::leaf(), 3);
  auto& flower = node(art.transform(), "Flower", {0.12f, 0.1f, -0.05f});
  auto& bloom = sprite(flower, pond_art::flower(), 4);
  auto& lotus = leaf.addComponent<Lotus>();
  lotus.play = &play;
  lotus.coloriNinfea.assign(std::begin(kLeafColours), std::end(kLeafColours));
  lotus.coloriFiore.assign(std::begin(kFlowerColours), std::end(kFlowerColours));
  lotus.fiore = &flower;
  lotus.spriteFoglia = &pad;
  lotus.spriteFiore = &bloom;
  lotus.suonoCollisione = pond_art::bump();
  lotus.trans = &art.transform();
  lotus.radius = 0.94f;
  // Neighbours drift at slightly different paces, so they meet now and then.
  lotus.corrente = {0.03f * static_cast<float>(i % 3 - 1), -0.18f - 0.03f * static_cast<float>(i % 4)};
}

}  // namespace

// Parts are wired to each other by address, so each must be made before the one that refers to it:
// the ripple before its maker, the wake before the PondFinger.
void buildPond(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, 0.6f, 0};
  look.stageLook.halfExtent = {2.8f, 4.9f};
  look.stageLook.backdropBottom = kWater;
  look.stageLook.backdropTop = {0.06f, 0.17f, 0.20f, 1};
  buildToyScaffold(toy, look);
  eng::Transform& root = toy.root.transform();
  ToyPlay& play = toy.play;

  auto& bed = node(root, "PondBed", {0, 0.6f, 0.5f});
  bed.transform().setLocalScale({3, 1.1f, 1});
  sprite(bed, pond_art::bed(), 0);

  // Light on the water, gliding slowly across on long diagonals.
  const Vec3 streaks[][2] = {{{-3.5f, 4.0f, 0.1f}, {2.5f, 2.4f, 0.1f}},
                             {{-2.5f, 1.0f, 0.1f}, {3.5f, -0.8f, 0.1f}},
                             {{-3.8f, -1.6f, 0.1f}, {2.2f, -3.4f, 0.1f}},
                             {{-1.0f, 5.2f, 0.1f}, {4.0f, 3.6f, 0.1f}}};
  for (int i = 0; i < 4; ++i) {
    // The -15 degree tilt lays a streak roughly along its path: the first goes 6 across and 1.6
    // down, about 15 degrees.
    auto& s = node(root, "Reflection" + std::to_string(i), streaks[i][0], {0, 0, -15});
    s.transform().setLocalScale({1.3f, 0.8f, 1});
    auto& r = sprite(s, pond_art::streak(), 1);
    auto& glide = s.addComponent<RiflessoAcqua>();
    glide.play = &play;
    glide.posFinale = streaks[i][1];
    // The streaks take 11, 13.5, 16 and 18.5 seconds and start at 0, 0.27, 0.54 and 0.81 of the
    // way, so they begin spread out and keep shifting against each other.
    glide.velocita = 11 + 2.5f * static_cast<float>(i);
    glide.phase = 0.27f * static_cast<float>(i);
    glide.strength = 0.16f;
    glide.sprite = &r;
    // Clear until the first update sets the alpha, so no streak flashes at full strength.
    r.propertyBlock().setColor("_Color", {1, 1, 1, 0});
  }

  for (int i = 0; i < static_cast<int>(std::size(kLeaves)); ++i) buildLeaf(root, i, play);

  // The ripple template and the maker that follows the finger.
  auto& ripples = node(root, "Ripples");
  auto& ripple = node(ripples.transform(), "Ripple", {0, 0, -0.02f});
  auto& rippleArt = sprite(ripple, pond_art::rippleFrames()[0], 2);
  auto& onda = ripple.addComponent<Onda>();
  onda.play = &play;
  onda.sprites = pond_art::rippleFrames();
  onda.spriteRenderer = &rippleArt;
  // Inactive, so the template itself neither shows nor runs; it only serves as the pattern handed
  // to CreatoreOnde.
  ripple.setActive(false);

  auto& maker = node(root, "RippleMaker", {0, 0.6f, 0});
  auto& waves = maker.addComponent<CreatoreOnde>();
  waves.play = &play;
  waves.templateOnda = &ripple;
  waves.parent = &ripples.transform();
  waves.suoniAcqua = pond_art::plinks();
  // Starts far below the stage's lower edge, where it touches no leaf.
  auto& wakeObj = node(root, "Wake", {0, -90, 0});
  auto& wake = wakeObj.addComponent<eng::Rigidbody2D>();
  // Kinematic, so it pushes the leaves but they cannot push it back.
  wake.setBodyType(eng::RigidbodyType2D::Kinematic);
  wakeObj.addComponent<eng::CircleCollider2D>().setRadius(0.3f);
  auto& follow = maker.addComponent<PondFinger>();
  follow.play = &play;
  follow.wake = &wake;
}

}  // namespace calmora
