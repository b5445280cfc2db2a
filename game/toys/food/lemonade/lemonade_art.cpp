/*
 * Builds the lemonade's toppings as 2D bodies carrying 3D models, paints a flat picture of each
 * for the strip, and makes the two sounds. buildTopping creates the rigid body first, then passes
 * it to one shape function, which adds the model and a collider. The topping index ties everything
 * together: names, masses, both switches and the picker ids that NUOCCHANH uses to look up a
 * topping share one order, so a reordering must change them all.
 */
#include "game/toys/food/lemonade/lemonade_art.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::lemonade_art {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace paint = eng::paint;

constexpr float kPi = 3.14159265f;
const Color kLemon{1.0f, 0.86f, 0.22f, 1}, kPith{1.0f, 0.97f, 0.80f, 1}, kFlesh{1.0f, 0.92f, 0.45f, 1};
const Color kMint{0.30f, 0.68f, 0.36f, 1}, kBerry{0.90f, 0.18f, 0.22f, 1}, kCherry{0.62f, 0.05f, 0.12f, 1};
const Color kIce{0.86f, 0.95f, 1.0f, 1}, kStripe{0.95f, 0.30f, 0.42f, 1};

// A citrus wheel seen face on: rind, pith and eight segments.
std::shared_ptr<eng::Texture2D> wheelTexture() {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*tex);
  p.clear();
  p.fill(paint::Path::circle({64, 64}, 62), kLemon);
  p.fill(paint::Path::circle({64, 64}, 55), kPith);
  for (int k = 0; k < 8; ++k) {
    // Each segment gives up 0.06 rad at either side, which leaves 0.12 rad of pith between
    // neighbours, about 6 px at the outer radius of 50.
    const float a0 = 2 * kPi * static_cast<float>(k) / 8 + 0.06f, a1 = a0 + 2 * kPi / 8 - 0.12f;
    paint::Path seg;
    // The tip lies 5 px out along the segment's middle angle, so the eight tips do not meet in the
    // centre.
    seg.moveTo({64 + 5 * std::cos((a0 + a1) / 2), 64 + 5 * std::sin((a0 + a1) / 2)});
    seg.arc({64, 64}, 50, 50, a0, a1, true);
    seg.close();
    p.fill(seg, kFlesh);
  }
  p.fill(paint::Path::circle({64, 64}, 5), kPith);
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Mesh> shared(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

// The bare body that the shape functions below build on. It has no gravity of its own, since the
// glass's InputAcceleration does the moving. The Rigidbody2D must be there before stripedStraw
// runs, which fetches it without a null check.
eng::GameObject& body(eng::Transform& parent, const std::string& name, int layer, float mass) {
  auto& o = node(parent, name);
  o.setLayer(layer);
  auto& rb = o.addComponent<eng::Rigidbody2D>();
  rb.setGravityScale(0);
  rb.setMass(mass);
  rb.setLinearDrag(2.5f);  // it moves through lemonade
  rb.setAngularDrag(1.5f);
  return o;
}

// Only the model is turned, to show three faces of the cube; the collider stays a square along the
// body's own axes.
void ice(eng::GameObject& o) {
  auto m = mats::jelly(kIce, 0.85f);
  m->setFloat("_Glossiness", 0.95f);
  shape(o.transform(), "IceCube", eng::meshes::roundedBox({0.62f, 0.62f, 0.62f}, 0.1f, 3), m, {}, {12, 20, 0});
  o.addComponent<eng::BoxCollider2D>().setSize({0.6f, 0.6f});
}

void lemon(eng::GameObject& o) {
  auto face = mats::softBody(Color::white());
  face->mainTexture = wheelTexture();
  // The painted face sits at z -0.05, just in front of the rind, whose half thickness is 0.045, so
  // the rind does not cover it.
  shape(o.transform(), "LemonFace", eng::meshes::disc(0.44f, 40), face, {0, 0, -0.05f});
  shape(o.transform(), "LemonRind", eng::meshes::cylinder(0.45f, 0.09f, 40), mats::glossy(kLemon), {}, {90, 0, 0});
  o.addComponent<eng::CircleCollider2D>().setRadius(0.44f);
}

void mint(eng::GameObject& o) {
  std::vector<Vec2> leaf;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16;
    // One edge of the leaf from bottom to top. The sine brings the width to zero at both tips;
    // halfway, at t = 0.5, x is 0.5 * 1 * 1 * 0.45 = 0.225 and y is 0.
    leaf.push_back({0.5f * std::sin(kPi * t) * (0.6f + 0.4f * std::sin(kPi * t)) * 0.45f, -0.35f + 0.7f * t});
  }
  // The other edge is mirrored on the way back down. It skips points 0 and 16, the tips, so that
  // they are not doubled: 17 + 15 = 32 points in a closed outline.
  for (int i = 15; i >= 1; --i) leaf.push_back({-leaf[static_cast<size_t>(i)].x, leaf[static_cast<size_t>(i)].y});
  auto leafMesh = shared(eng::meshes::extrude(leaf, {.depth = 0.04f, .bevel = 0.015f, .bevelSegments = 2}));
  const float turns[] = {-35, 35, 0};
  const Vec3 at[] = {{-0.16f, 0, 0}, {0.16f, 0, 0}, {0, 0.12f, -0.02f}};
  for (int i = 0; i < 3; ++i) {
    auto& l = node(o.transform(), "MintLeaf", at[i], {0, 0, turns[i]});
    // The three leaves share one mesh, but each has its own material, 0, 10 and 20 percent of the
    // way to white, so they stand apart where they overlap.
    l.addComponent<eng::MeshRenderer>(leafMesh, mats::softBody(eng::lerp(kMint, Color::white(), 0.1f * static_cast<float>(i))));
  }
  // One lying capsule stands for the whole sprig, so the leaves do not collide singly.
  auto& c = o.addComponent<eng::CapsuleCollider2D>();
  c.setSize({0.7f, 0.5f});
  c.setDirection(eng::CapsuleDirection2D::Horizontal);
}

void strawberry(eng::GameObject& o) {
  const Vec2 profile[] = {{0, -0.34f}, {0.12f, -0.3f}, {0.26f, -0.1f}, {0.3f, 0.1f}, {0.22f, 0.26f}, {0, 0.3f}};
  shape(o.transform(), "Berry", eng::meshes::lathe(profile, 28), mats::glossy(kBerry));
  auto seed = mats::softBody({1.0f, 0.9f, 0.5f, 1});
  for (int i = 0; i < 9; ++i) {
    // Rows repeat every five seeds and columns every three, so no two of the nine share a place.
    // Seed 0 gets x -0.11 and y -0.2, seed 5 the same row but x 0.11.
    const float y = -0.2f + 0.05f * static_cast<float>(i % 5) * 2, x = (i % 3 - 1) * 0.11f;
    // Seeds off the middle move back to follow the berry's round front: z is -0.27 at x 0 and
    // -0.215 at x 0.11.
    shape(o.transform(), "Seed", eng::meshes::icosphere(0.022f, 1), seed, {x, y * 0.8f, -0.27f + std::abs(x) * 0.5f});
  }
  const std::array<Vec2, 6> cap{Vec2{0, 0.05f}, Vec2{0.2f, -0.04f}, Vec2{0.08f, 0.06f}, Vec2{0, 0.14f}, Vec2{-0.08f, 0.06f},
                                Vec2{-0.2f, -0.04f}};
  shape(o.transform(), "Cap", eng::meshes::extrude(cap, {.depth = 0.04f}), mats::softBody(kMint), {0, 0.27f, -0.05f});
  o.addComponent<eng::CircleCollider2D>().setRadius(0.3f);
}

void stripedStraw(eng::GameObject& o) {
  // It stands in the drink on its foot and sticks up out of the glass.
  const float len = 3.6f;
  // The lean belongs to this child node, so it survives when NUOCCHANH resets the body's rotation
  // to 0 on dropping it in.
  auto& straw = node(o.transform(), "StripedStraw", {0, 0, 0}, {0, 0, -8});
  for (int i = 0; i < 12; ++i) {
    // Each band is 3.6 / 12 = 0.3 long and starts where the last one ended, from -0.2 up to 3.4.
    const Vec3 a{0, -0.2f + len * static_cast<float>(i) / 12, 0}, b{0, -0.2f + len * static_cast<float>(i + 1) / 12, 0};
    const Vec3 path[] = {a, b};
    shape(straw.transform(), "Band", eng::meshes::tube(path, 0.09f, 14), mats::glossy(i % 2 ? Color::white() : kStripe));
  }
  // Only the foot collides; the long shaft passes in front of or behind the other toppings without
  // pushing them.
  o.addComponent<eng::CircleCollider2D>().setRadius(0.22f);
  // Keeps the straw standing, even though NUOCCHANH gives each dropped topping a random spin.
  o.getComponent<eng::Rigidbody2D>()->setFreezeRotation(true);
}

// The collider covers the fruit alone, not the stem.
void cherry(eng::GameObject& o) {
  shape(o.transform(), "Cherry", eng::meshes::uvSphere(0.25f, 24, 12), mats::glossy(kCherry));
  const Vec3 stem[] = {{0, 0.22f, 0}, {0.06f, 0.4f, 0}, {0.16f, 0.55f, 0}};
  shape(o.transform(), "Stem", eng::meshes::tube(stem, 0.025f, 8), mats::softBody({0.35f, 0.45f, 0.18f, 1}));
  o.addComponent<eng::CircleCollider2D>().setRadius(0.25f);
}

}  // namespace

// i must be from 0 to kToppings - 1, as it indexes both tables unchecked.
eng::GameObject& buildTopping(eng::Transform& parent, int i, int layer) {
  static const char* const names[kToppings] = {"Ice", "Lemon", "Mint", "Strawberry", "Straw", "Cherry"};
  static const float masses[kToppings] = {0.5f, 0.4f, 0.15f, 0.3f, 0.4f, 0.2f};
  eng::GameObject& o = body(parent, std::string("Topping") + names[i], layer, masses[i]);
  switch (i) {
    case 0: ice(o); break;
    case 1: lemon(o); break;
    case 2: mint(o); break;
    case 3: strawberry(o); break;
    case 4: stripedStraw(o); break;
    default: cherry(o); break;
  }
  // The sizes in the shape functions are before this scale: a cherry of radius 0.25 shows at
  // 0.325.
  o.transform().setLocalScale({1.3f, 1.3f, 1.3f});
  return o;
}

// The pictures are painted apart from the models, so a change to a model has to be repeated here
// by hand. Element i must show topping i, because the strip's pick comes back as that index.
std::vector<std::shared_ptr<eng::Sprite>> pictures() {
  std::vector<std::shared_ptr<eng::Sprite>> out;
  for (int i = 0; i < kToppings; ++i) {
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    p.clear();
    switch (i) {
      case 0:
        p.fill(paint::Path::roundedRect({30, 30, 68, 68}, 14), Color{0.78f, 0.90f, 1.0f, 1});
        p.fill(paint::Path::roundedRect({40, 66, 30, 18}, 6), Color{1, 1, 1, 0.8f});
        break;
      case 1: {
        p.fill(paint::Path::circle({64, 64}, 50), kLemon);
        p.fill(paint::Path::circle({64, 64}, 43), kPith);
        for (int k = 0; k < 8; ++k) {
          const float a0 = 2 * kPi * static_cast<float>(k) / 8 + 0.07f, a1 = a0 + 2 * kPi / 8 - 0.14f;
          paint::Path seg;
          // Unlike on the model's wheel, these segments start right at the centre and meet there.
          seg.moveTo({64, 64});
          seg.arc({64, 64}, 39, 39, a0, a1, true);
          seg.close();
          p.fill(seg, kFlesh);
        }
        break;
      }
      case 2:
        p.fill(paint::Path::ellipse({48, 64}, 18, 34), kMint);
        p.fill(paint::Path::ellipse({80, 64}, 18, 34), eng::lerp(kMint, Color::white(), 0.15f));
        break;
      case 3:
        p.fill(paint::Path::ellipse({64, 58}, 34, 38), kBerry);
        // Height grows with y in these pictures, so the leaves at 96 sit on top of the berry
        // centred at 58.
        p.fill(paint::Path::ellipse({64, 96}, 26, 10), kMint);
        break;
      case 4:
        // Eight bands of 13.5 px fill 108 px, from 10 to 118, leaving 10 px free at both ends.
        for (int k = 0; k < 8; ++k)
          p.fill(paint::Path::rect({56, 10 + 13.5f * static_cast<float>(k), 16, 13.5f}), k % 2 ? Color::white() : kStripe);
        break;
      default:
        p.fill(paint::Path::circle({58, 50}, 28), kCherry);
        p.stroke(paint::Path().moveTo({62, 76}).quadTo({70, 100}, {88, 112}), 5, Color{0.35f, 0.45f, 0.18f, 1});
        break;
    }
    tex->apply();
    out.push_back(eng::Sprite::fromTexture(tex));
  }
  return out;
}

// Three bubbles, each later, higher and softer than the one before, over a short low-passed burst
// of noise for the splash.
eng::audio::ClipPtr plop() {
  using namespace eng::audio::synth;
  SynthBuilder b(0.5f);
  addBubble(b, 0, 380, 2.2f, 0.05f, 0.7f);
  addBubble(b, 0.05f, 700, 1.8f, 0.03f, 0.35f);
  addBubble(b, 0.11f, 1100, 1.6f, 0.02f, 0.25f);
  addNoiseBurst(b, 0, {.filter = FilterType::LowPass, .hz = 1400, .q = 0.7f, .attack = 0.002f, .tau = 0.05f, .gain = 0.4f}, 7);
  finishOneShot(b, 0.75f, 0.05f);
  return b.build("lemonade:plop");
}

eng::audio::ClipPtr glassSwap() { return calmora::recipes::glassClink(5); }

void registerSounds() {
  // Must stay the same as the toy id in lemonadeDef.
  constexpr const char* kToy = "NUOCCHANH";
  registerToyClip(kToy, "plop", [] { return plop(); });
  registerToyClip(kToy, "glassSwap", [] { return glassSwap(); }, {.transientSeconds = 0.25f});
}

}  // namespace calmora::lemonade_art
