#include "game/toys/food/slice/slice_foods.h"

#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_slice.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/food/slice/slice_item.h"

#include <cmath>
#include <string>

namespace calmora::slice_foods {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace paint = eng::paint;

constexpr float kPi = 3.14159265f;
constexpr float kLean = 14 * kPi / 180;  // how far a slice leans open when cut through
constexpr int kTex = 128;

struct Food {
  std::vector<Vec2> outline;  // the section, centred on the origin
  float radius;               // half its largest extent: the inside's texture spans it
  std::shared_ptr<eng::Material> outside, inside;
};

// The inside's texture is laid on the cut face by plane coordinates: u follows the height and
// v runs against x, 0.5 at the section's middle, spanning `radius` each way.
Vec2 texel(float x, float y, float radius) {
  return {(0.5f + y * 0.5f / radius) * kTex, (0.5f - x * 0.5f / radius) * kTex};
}

std::shared_ptr<eng::Material> painted(const std::shared_ptr<eng::Texture2D>& tex) {
  tex->apply();
  auto m = mats::softBody(Color::white());
  m->mainTexture = tex;
  return m;
}

Food loaf() {
  Food f;
  for (int i = 0; i <= 16; ++i) {  // a domed top over straight sides
    const float a = static_cast<float>(i) / 16 * kPi;
    f.outline.push_back({0.62f * std::cos(a), 0.05f + 0.42f * std::sin(a)});
  }
  f.outline.push_back({-0.6f, -0.42f});
  f.outline.push_back({0.6f, -0.42f});
  f.radius = 0.65f;
  f.outside = mats::toyPlastic({0.7f, 0.43f, 0.2f, 1});
  auto tex = std::make_shared<eng::Texture2D>(kTex, kTex, eng::toRgba8(0.98f, 0.92f, 0.76f, 1));
  paint::Painter p(*tex);
  eng::Random rng(5);
  for (int i = 0; i < 70; ++i)  // the crumb's air holes
    p.fill(paint::Path::circle({rng.range(8.0f, 120.0f), rng.range(8.0f, 120.0f)}, rng.range(1.0f, 3.2f)),
           Color{0.88f, 0.8f, 0.62f, 1});
  f.inside = painted(tex);
  return f;
}

Food layerCake() {
  Food f;
  const float w = 0.7f, h = 0.42f, r = 0.08f;
  for (int c = 0; c < 4; ++c) {  // a rounded rectangle, corner by corner
    const float cx = c == 0 || c == 3 ? w - r : -w + r, cy = c < 2 ? h - r : -h + r;
    for (int i = 0; i <= 4; ++i) {
      const float a = (static_cast<float>(c) + static_cast<float>(i) / 4) * kPi / 2;
      f.outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  }
  f.radius = 0.72f;
  f.outside = mats::softBody({0.99f, 0.84f, 0.86f, 1});  // pink frosting
  auto tex = std::make_shared<eng::Texture2D>(kTex, kTex, eng::toRgba8(0.98f, 0.7f, 0.74f, 1));
  paint::Painter p(*tex);
  // Sponge layers with cream between: bands across the height (along u).
  for (float y : {-0.16f, 0.12f}) {
    const float u0 = texel(0, y - 0.035f, f.radius).x, u1 = texel(0, y + 0.035f, f.radius).x;
    p.fill(paint::Path::rect({u0, 0, u1 - u0, static_cast<float>(kTex)}), Color{1, 0.97f, 0.9f, 1});
  }
  const float top = texel(0, h - 0.06f, f.radius).x;
  p.fill(paint::Path::rect({top, 0, kTex - top, static_cast<float>(kTex)}), Color{0.99f, 0.84f, 0.86f, 1});
  f.inside = painted(tex);
  return f;
}

Food swissRoll() {
  Food f;
  for (int i = 0; i < 36; ++i) {
    const float a = static_cast<float>(i) / 36 * 2 * kPi;
    f.outline.push_back({0.44f * std::cos(a), 0.44f * std::sin(a)});
  }
  f.radius = 0.46f;
  auto choc = mats::glossy({0.42f, 0.24f, 0.16f, 1});
  f.outside = choc;
  auto tex = std::make_shared<eng::Texture2D>(kTex, kTex, eng::toRgba8(1, 0.96f, 0.88f, 1));
  paint::Painter p(*tex);
  std::vector<Vec2> spiral;  // the sponge rolled round its cream
  for (int i = 0; i <= 160; ++i) {
    const float t = static_cast<float>(i) / 160, a = t * 3.2f * 2 * kPi, rr = 0.05f + 0.38f * t;
    spiral.push_back(texel(rr * std::cos(a), rr * std::sin(a), f.radius));
  }
  p.stroke(paint::Path::polyline(spiral), 9, Color{0.55f, 0.33f, 0.22f, 1});
  f.inside = painted(tex);
  return f;
}

Food food(int index) {
  switch (index % kFoods) {
    case 0: return loaf();
    case 1: return layerCake();
    default: return swissRoll();
  }
}

float bottom(const Food& f) {
  float y = 0;
  for (Vec2 p : f.outline) y = std::min(y, p.y);
  return y;
}

// The slice's lean: turned about its front bottom edge, its top toward -Z.
void addLean(eng::Mesh& m) {
  const eng::Bounds b = m.bounds();
  const float py = b.min().y, pz = b.min().z;
  const float c = std::cos(kLean), s = std::sin(kLean);
  std::vector<Vec3> dp(m.vertexCount()), dn(m.vertexCount());
  for (size_t i = 0; i < m.vertexCount(); ++i) {
    const Vec3 p = m.positions()[i];
    const float dy = p.y - py, dz = p.z - pz;
    dp[i] = Vec3{p.x, py + dy * c + dz * s, pz + dz * c - dy * s} - p;
    const Vec3 n = m.normals()[i];
    dn[i] = Vec3{n.x, n.y * c + n.z * s, n.z * c - n.y * s} - n;
  }
  m.addBlendShapeFrame("Cut", 100, dp, dn);
}

}  // namespace

float height(int index) {
  const Food f = food(index);
  float lo = 0, hi = 0;
  for (Vec2 p : f.outline) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  return hi - lo;
}

eng::GameObject& buildFood(eng::Transform& parent, int index) {
  const Food f = food(index);
  auto& root = node(parent, "SliceFood" + std::to_string(index));
  auto& item = root.addComponent<SliceItem>();
  item.posZAdd = kSliceWidth;
  // The row: slice 0 in front of the knife's plane (z = 0), the rest behind it.
  auto& row = node(root.transform(), "SlicingItem", {0, -bottom(f), 0});
  item.slicingItem = &row.transform();

  const float length = kSliceWidth * kSlices;
  eng::Mesh rest = eng::meshes::extrude(f.outline, {.depth = length, .bevel = 0.03f, .bevelSegments = 2});
  // Along z from the front of slice 0.
  for (Vec3& p : rest.editPositions()) p.z += length / 2 - kSliceWidth;
  rest.recalculateBounds();
  for (int i = 0; i < kSlices; ++i) {
    eng::Mesh slice, back;
    if (i < kSlices - 1) {
      eng::sliceMesh(rest, eng::Plane({0, 0, 1}, Vec3{0, 0, static_cast<float>(i) * kSliceWidth}), back, slice,
                     {.capSubMesh = i == 0 ? -1 : 1, .capUvScale = 0.5f / f.radius});
      rest = std::move(back);
    } else {
      slice = std::move(rest);
    }
    // Each slice about its own middle, so it falls and turns about itself.
    const Vec3 mid = slice.bounds().center;
    for (Vec3& p : slice.editPositions()) p -= mid;
    slice.recalculateBounds();
    addLean(slice);
    auto& o = root.world().createObject("Slice" + std::to_string(i), &row.transform());
    o.transform().setLocalPosition(mid);
    auto& r = o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(std::move(slice)), f.outside);
    r.sharedMaterials = {f.outside, f.inside};
    o.addComponent<eng::BoxCollider>().setSize(r.sharedMesh->bounds().size());
    auto& body = o.addComponent<eng::Rigidbody>();
    body.setMass(0.2f);
    body.setKinematic(true);
    body.setUseGravity(false);
    body.setAngularDrag(1);
    item.skinnedMeshRenderers.emplace_back(&r);
  }
  // The item's own hint: an arrow over the first cut, gone at the first press.
  const float top = height(index) + 0.35f;
  auto& hint = shape(root.transform(), "TUT", eng::meshes::cone(0.12f, 0.3f, 16), mats::glossy({1, 0.86f, 0.3f, 1}),
                     {0, top, 0}, {180, 0, 0});
  item.TUT = &hint.transform();
  return root;
}

}  // namespace calmora::slice_foods
