/*
 * Makes the stones' shapes, skins and sounds in code. Each shape is a sphere bent by onStone(),
 * once finely for drawing and once coarsely for the body, so what is seen and what collides agree.
 * Meshes and hulls are built on first use and then shared, while skins, pictures and clips are
 * made anew on every call.
 */
#include "game/toys/calm/stones/stones_art.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <string>

namespace calmora::stones_art {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace paint = eng::paint;

// Half sizes of each shape: flat round, long, chunky, wide and thin.
const Vec3 kRadii[kShapes] = {{0.62f, 0.26f, 0.5f}, {0.82f, 0.28f, 0.45f}, {0.5f, 0.34f, 0.46f}, {0.72f, 0.22f, 0.6f}};

// Expects a point on the unit sphere. The underside is flattened by 0.85: for shape 0 the top is
// at 0.26 and the bottom at -0.85 * 0.26 = -0.221. The swell changes only x and z, by at most 5%,
// and the shape number shifts its wave so the shapes bulge differently.
Vec3 onStone(Vec3 unit, int shape) {
  const Vec3 r = kRadii[shape];
  // A river stone: an ellipsoid pressed flatter at the bottom, with a gentle swell.
  float y = unit.y < 0 ? unit.y * 0.85f : unit.y;
  const float swell = 1 + 0.05f * std::sin(unit.x * 4.1f + static_cast<float>(shape)) * std::cos(unit.z * 3.3f);
  return {unit.x * r.x * swell, y * r.y, unit.z * r.z * swell};
}

eng::Mesh shaped(int subdivisions, int shape) {
  eng::Mesh m = eng::meshes::icosphere(1, subdivisions);
  for (Vec3& p : m.editPositions()) p = onStone(p.normalized(), shape);
  // The sphere's own normals no longer fit the bent surface and would light it wrongly.
  m.recalculateNormals();
  return m;
}

struct Skin {
  Color base, speck;
  bool banded;
};
// The order matters: the scene fills both the picker's pictures and the stone textures by this
// index, so an entry's place is also its design id.
const Skin kSkinLooks[kSkins] = {{{0.58f, 0.60f, 0.62f, 1}, {0.42f, 0.44f, 0.47f, 1}, false},   // grey river stone
                                 {{0.78f, 0.70f, 0.60f, 1}, {0.62f, 0.54f, 0.46f, 1}, true},    // sandstone
                                 {{0.22f, 0.24f, 0.27f, 1}, {0.40f, 0.42f, 0.46f, 1}, false},   // basalt
                                 {{0.74f, 0.86f, 0.80f, 1}, {0.56f, 0.70f, 0.64f, 1}, true}};   // jade

}  // namespace

const std::shared_ptr<eng::Mesh>& meshStone(int shape) {
  static const std::array<std::shared_ptr<eng::Mesh>, kShapes> meshes = [] {
    std::array<std::shared_ptr<eng::Mesh>, kShapes> out;
    for (int i = 0; i < kShapes; ++i) out[static_cast<size_t>(i)] = std::make_shared<eng::Mesh>(shaped(3, i));
    return out;
  }();
  // Wraps a shape number past the end, so 5 gives shape 1.
  return meshes[static_cast<size_t>(shape % kShapes)];
}

const eng::CollisionMeshRef& colliderStone(int shape) {
  static const std::array<eng::CollisionMeshRef, kShapes> hulls = [] {
    std::array<eng::CollisionMeshRef, kShapes> out;
    for (int i = 0; i < kShapes; ++i) {
      // Subdivision 1 instead of the drawn mesh's 3 keeps the hull light, which counts with 50
      // stones in the scene.
      const eng::Mesh m = shaped(1, i);
      out[static_cast<size_t>(i)] = eng::CollisionMesh::make(m.positions(), m.indices());
    }
    return out;
  }();
  return hulls[static_cast<size_t>(shape % kShapes)];
}

std::shared_ptr<eng::Texture2D> skin(int i) {
  const Skin& s = kSkinLooks[i % kSkins];
  auto tex = std::make_shared<eng::Texture2D>(256, 256);
  paint::Painter p(*tex);
  p.clear(s.base);
  // Seeded by the skin number, so a skin looks the same each time it is painted. Adding or
  // reordering draws from rng changes the pattern of everything painted after them.
  eng::Random rng(0x73746e00u + static_cast<uint32_t>(i));
  if (s.banded)
    for (int b = 0; b < 7; ++b) {
      const float y = rng.range(0.0f, 256.0f);
      p.fill(paint::Path::rect({0, y, 256, rng.range(4.0f, 14.0f)}), Color{s.speck.r, s.speck.g, s.speck.b, 0.35f});
    }
  for (int k = 0; k < 260; ++k) {
    const Vec2 at{rng.range(0.0f, 256.0f), rng.range(0.0f, 256.0f)};
    const float r = rng.range(0.6f, 2.4f);
    p.fill(paint::Path::circle(at, r), Color{s.speck.r, s.speck.g, s.speck.b, rng.range(0.3f, 0.8f)});
  }
  for (int k = 0; k < 60; ++k) {
    const Vec2 at{rng.range(0.0f, 256.0f), rng.range(0.0f, 256.0f)};
    p.fill(paint::Path::circle(at, rng.range(0.5f, 1.5f)), Color{1, 1, 1, 0.35f});
  }
  tex->apply();
  return tex;
}

std::shared_ptr<eng::Sprite> skinPicture(int i) {
  const Skin& s = kSkinLooks[i % kSkins];
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*tex);
  p.clear();
  // Three stones stacked, in this skin.
  const Vec2 at[] = {{64, 34}, {62, 64}, {66, 90}};
  const float rx[] = {44, 34, 24}, ry[] = {16, 14, 11};
  // Goes from the widest stone at the bottom to the narrowest on top, so each shadow falls on the
  // stone already painted below it.
  for (int k = 0; k < 3; ++k) {
    const paint::Path st = paint::Path::ellipse(at[k], rx[k], ry[k]);
    p.dropShadow(st, {.offset = {2, -3}, .blur = 3, .color = Color{0, 0, 0, 0.3f}});
    // The light centre sits up and to the left: for the lowest stone at (64, 34) it is (50.8,
    // 40.4).
    p.fill(st, paint::Brush::radial(at[k] + Vec2{-rx[k] * 0.3f, ry[k] * 0.4f}, rx[k] * 1.2f, eng::lerp(s.base, Color::white(), 0.3f),
                                    s.speck));
  }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

std::vector<eng::audio::ClipPtr> clacks() {
  using namespace eng::audio::synth;
  std::vector<eng::audio::ClipPtr> out;
  const Partial stoneParts[] = {{1, 1, 0.03f}, {2.3f, 0.6f, 0.02f}, {3.9f, 0.35f, 0.012f}, {6.1f, 0.2f, 0.008f}};
  for (int v = 0; v < 3; ++v) {
    // Each variant is seeded by its index, so the three differ from each other but clip i is the
    // same on every call, which registerSounds relies on when it picks by index.
    Rng rng = recipeRng(static_cast<std::uint32_t>(v), 0x636c616b);
    SynthBuilder b(0.35f);
    addStruck(b, 0, 900 + 300 * rng.uniform(), stoneParts, 0.6f);
    addNoiseBurst(b, 0, {.filter = FilterType::BandPass, .hz = 2500 + 1500 * rng.uniform(), .q = 1.2f, .tau = 0.006f, .gain = 0.6f},
                  rng.next());
    finishOneShot(b, 0.8f, 0.02f);
    out.push_back(b.build("stones:clack"));
  }
  return out;
}

void registerSounds() {
  constexpr const char* kToy = "XEPDA";
  for (int i = 0; i < static_cast<int>(clacks().size()); ++i) {
    // i is captured by value, as the recipe may run after the loop has ended.
    registerToyClip(kToy, "clack" + std::to_string(i), [i] { return clacks()[static_cast<std::size_t>(i)]; }, {.transientSeconds = 0.06f});
  }
}

}  // namespace calmora::stones_art
