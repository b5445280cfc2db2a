#include "game/toys/destruction/stone_break/stone_models.h"

#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/destruction/stone_break/piece_of_rock.h"
#include "game/toys/destruction/stone_break/stone_break.h"

#include <algorithm>
#include <cmath>

namespace calmora::stones {
namespace {

using eng::Color;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kRockRadius = 0.78f;  // where the stones sit round the middle

// A faceted stone: a coarse sphere pushed in and out at random, every face with its own normal.
eng::Mesh stoneMesh(float radius, eng::Random& rng, std::vector<Vec3>& hull) {
  eng::Mesh round = eng::meshes::icosphere(radius, 1);
  std::vector<Vec3> pos = round.positions();
  const Vec3 squash{rng.range(0.8f, 1.15f), rng.range(0.75f, 1.05f), rng.range(0.8f, 1.15f)};
  for (Vec3& p : pos) {
    const float k = rng.range(0.82f, 1.12f);
    p = Vec3{p.x * squash.x, p.y * squash.y, p.z * squash.z} * k;
  }
  hull = pos;  // the welded corners: a small hull, cheap to collide
  eng::Mesh m;
  std::vector<Vec3> flat;
  std::vector<uint32_t> tris;
  const auto& idx = round.indices();
  flat.reserve(idx.size());
  for (size_t i = 0; i < idx.size(); ++i) {
    flat.push_back(pos[idx[i]]);
    tris.push_back(static_cast<uint32_t>(i));
  }
  m.setPositions(flat);
  m.setTriangles(tris);
  m.recalculateNormals();
  m.recalculateBounds();
  return m;
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

}  // namespace

const std::vector<RockLook>& rocks() {
  static const std::vector<RockLook> all = {
      {{0.62f, 0.6f, 0.6f, 1}, {0.5f, 0.48f, 0.5f, 1}, 18, 3},     // granite grey
      {{0.78f, 0.62f, 0.46f, 1}, {0.7f, 0.52f, 0.38f, 1}, 16, 7},  // sandstone
      {{0.42f, 0.42f, 0.48f, 1}, {0.36f, 0.38f, 0.46f, 1}, 20, 11},  // basalt
      {{0.6f, 0.64f, 0.52f, 1}, {0.5f, 0.58f, 0.42f, 1}, 16, 19},  // mossy
  };
  return all;
}

eng::GameObject& buildRock(Transform& parent, const char* name, const RockLook& look, ToyPlay& play) {
  auto& rock = node(parent, name);
  auto& breaker = rock.addComponent<StoneBreak>();
  breaker.play = &play;
  rock.addComponent<ToyTouch>();
  // The rock's heart takes a finger between the stones, and the last few at the back.
  auto& core = parent.gameObject().world().createObject("RockCore", &rock.transform());
  core.setLayer(PieceOfRock::kRockLayer);
  auto& heart = core.addComponent<eng::SphereCollider>();
  heart.setRadius(kRockRadius + 0.1f);
  heart.setTrigger(true);
  eng::Random rng(look.seed);

  // Stones spread evenly over a sphere (a golden-angle spiral), then sorted front first.
  struct Spot {
    Vec3 at;
    float size;
  };
  std::vector<Spot> spots;
  const int n = look.pieces;
  for (int i = 0; i < n; ++i) {
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    const float a = static_cast<float>(i) * 2.39996323f;
    const Vec3 dir{r * std::cos(a), y * 0.85f, r * std::sin(a)};
    spots.push_back({dir * kRockRadius, rng.range(0.46f, 0.6f)});
  }
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.at.z < b.at.z; });

  for (int i = 0; i < n; ++i) {
    const Spot& s = spots[static_cast<size_t>(i)];
    std::vector<Vec3> hull;
    auto mesh = std::make_shared<eng::Mesh>(stoneMesh(s.size, rng, hull));
    const float tone = rng.range(0.86f, 1.08f);
    auto material = mats::matte(shade(i % 3 == 0 ? look.vein : look.stone, tone));
    auto& piece = parent.gameObject().world().createObject("Stone" + std::to_string(i), &rock.transform());
    piece.transform().setLocalPosition(s.at);
    piece.transform().setLocalEulerAngles({rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f), 0});
    piece.setLayer(PieceOfRock::kRockLayer);
    piece.addComponent<eng::MeshRenderer>(mesh, material);
    throw_props::hullCollider(piece, hull, 1, 0.1f).setTrigger(true);
    auto& body = piece.addComponent<eng::Rigidbody>();
    body.setMass(0.4f);
    body.setUseGravity(false);
    // Rough stones: they tumble off the rock and stop where they land rather than roll away.
    body.setAngularDrag(2.5f);
    body.setDrag(0.2f);
    piece.addComponent<PieceOfRock>().play = &play;
    breaker.rigidBodys.emplace_back(&body);
  }
  return rock;
}

eng::GameObject& buildTreasure(Transform& parent, int index) {
  auto& t = node(parent, "Treasure" + std::to_string(index));
  auto gold = mats::metallic({1, 0.8f, 0.3f, 1});
  switch (index % kTreasures) {
    case 0: {  // a cut gem: a crown over a pointed base
      const Vec2 profile[] = {{0, -0.42f}, {0.36f, 0.02f}, {0.26f, 0.18f}, {0, 0.2f}};
      shape(t.transform(), "Gem", eng::meshes::lathe(profile, 8, {.smoothAngle = 5}),
            mats::glossy({0.35f, 0.8f, 0.95f, 1}));
      break;
    }
    case 1:  // a gold coin, face on
      shape(t.transform(), "Coin", eng::meshes::cylinder(0.36f, 0.07f, 40), gold, {}, {90, 0, 0});
      shape(t.transform(), "CoinRim", eng::meshes::torus(0.33f, 0.03f, 40, 8), gold, {0, 0, -0.036f}, {90, 0, 0});
      break;
    case 2:  // a ring with a red stone
      shape(t.transform(), "Band", eng::meshes::torus(0.26f, 0.05f, 40, 12), gold, {}, {90, 0, 0});
      shape(t.transform(), "Stone", eng::meshes::icosphere(0.1f, 0), mats::glossy({0.9f, 0.15f, 0.25f, 1}),
            {0, 0.31f, 0});
      break;
    case 3:  // a pearl in its open shell
      shape(t.transform(), "Shell", eng::meshes::hemisphere(0.36f, 24, 6), mats::toyPlastic({0.98f, 0.84f, 0.82f, 1}),
            {0, -0.05f, 0}, {180, 0, 0});
      shape(t.transform(), "Pearl", eng::meshes::uvSphere(0.17f, 24, 12), mats::glossy({0.97f, 0.95f, 0.98f, 1}),
            {0, 0.02f, 0});
      break;
    default: {  // a violet crystal point
      const Vec2 profile[] = {{0, -0.3f}, {0.16f, -0.26f}, {0.16f, 0.2f}, {0, 0.42f}};
      shape(t.transform(), "Crystal", eng::meshes::lathe(profile, 6, {.smoothAngle = 5}),
            mats::jelly({0.7f, 0.45f, 0.95f, 1}, 0.85f), {}, {0, 0, 12});
      break;
    }
  }
  return t;
}

}  // namespace calmora::stones
