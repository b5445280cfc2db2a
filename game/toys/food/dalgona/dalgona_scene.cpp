// The dalgona candy's scene: a honeycomb disc on a tin plate, a star pressed into it ("Shape",
// the cell that comes loose, with its outline pieces "Crack0".."Crack47" on layer 9), the needle's
// line template, and the controller that follows the finger over the shape.
#include "game/toys/food/dalgona/dalgona_scene.h"
#include "game/toys/common/scatter_hash.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/dalgona/candy_reset.h"
#include "game/toys/food/dalgona/dalgona_tracer.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace paint = eng::paint;

constexpr float kCandy = 2.6f;  // radius
constexpr int kPieces = 48;

std::vector<Vec2> starOutline(float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = 1.5707963f + static_cast<float>(i) * 0.62831853f;
    const float k = i % 2 == 0 ? r : r * 0.48f;
    pts.push_back({std::cos(a) * k, std::sin(a) * k});
  }
  return pts;
}

// A point `t` (0..1) of the way round a closed outline.
Vec2 along(const std::vector<Vec2>& o, float t) {
  float total = 0;
  for (std::size_t i = 0; i < o.size(); ++i) total += (o[(i + 1) % o.size()] - o[i]).length();
  float want = t * total;
  for (std::size_t i = 0; i < o.size(); ++i) {
    const Vec2 a = o[i], b = o[(i + 1) % o.size()];
    const float l = (b - a).length();
    if (want <= l) return a + (b - a) * (l > 0 ? want / l : 0);
    want -= l;
  }
  return o.front();
}

std::shared_ptr<eng::Texture2D> honeycomb(bool hole) {
  auto t = std::make_shared<eng::Texture2D>(512, 512);
  paint::Painter p(*t);
  const Vec2 c{256, 256};
  p.fill(paint::Path::circle(c, 256), paint::Brush::radial(c + Vec2{-40, 40}, 300, {0.93f, 0.66f, 0.30f, 1}, {0.72f, 0.42f, 0.14f, 1}));
  // Bubbles of the honeycomb: light rims and dark centres.
  for (int n = 0; n < 700; ++n) {
    const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n) + 77u);
    const Vec2 at{static_cast<float>(h % 512), static_cast<float>((h >> 9) % 512)};
    const float r = 1.5f + static_cast<float>((h >> 20) % 50) / 10.0f;
    p.fill(paint::Path::circle(at, r), paint::Brush(Color{0.55f, 0.30f, 0.08f, 0.35f}));
    p.fill(paint::Path::circle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.4f), paint::Brush(Color{1, 0.88f, 0.6f, 0.35f}));
  }
  if (hole) {
    // Where the shape comes out: the tin plate shows through.
    std::vector<Vec2> star = starOutline(1.6f);
    for (Vec2& v : star) v = c + v * (256 / kCandy);
    p.fill(paint::Path::polygon(star), paint::Brush(Color{0.62f, 0.63f, 0.66f, 1}));
  }
  p.stroke(paint::Path::circle(c, 250), 8, paint::Brush(Color{0.60f, 0.33f, 0.10f, 0.6f}));
  t->apply();
  return t;
}

}  // namespace

void buildDalgona(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, 0, 0};
  look.stageLook.halfExtent = {3.0f, 3.4f};
  look.stageLook.backdropBottom = {0.94f, 0.86f, 0.76f, 1};
  look.stageLook.backdropTop = {0.98f, 0.93f, 0.86f, 1};
  ToyScaffold scaffold = buildToyScaffold(build, look);
  eng::Transform& root = build.root.transform();

  shape(root, "Plate", eng::meshes::cylinder(2.95f, 0.1f, 64), mats::metallic({0.70f, 0.71f, 0.74f, 1}), {0, 0, 0.12f},
        {90, 0, 0});
  auto candy = mats::glossy(Color::white());
  candy->mainTexture = honeycomb(true);
  shape(root, "Candy", eng::meshes::disc(kCandy, 96), candy, {0, 0, 0.04f});

  auto& ctlObj = node(root, "Dalgona");
  auto& ctl = ctlObj.addComponent<TachKeoController>();
  ctl.play = &build.play;
  ctl.cam = scaffold.camera;
  ctl.crack = calmora::recipes::crunch(3);
  // The needle's scratch: a thin pale line just over the candy.
  auto& tmpl = node(ctlObj.transform(), "NeedleLine", {0, 0, -0.06f});
  auto& lr = tmpl.addComponent<eng::LineRenderer>();
  lr.widthMultiplier = 0.05f;
  lr.numCapVertices = 2;
  lr.numCornerVertices = 2;
  lr.color = {1, 0.95f, 0.85f, 0.9f};
  tmpl.setActive(false);
  ctl.lineObj = &tmpl;

  // The pressed star: the same honeycomb, a touch darker, raised a hair.
  const std::vector<Vec2> outline = starOutline(1.6f);
  auto& shapeObj = node(root, "Shape", {0, 0, 0.0f});
  auto starMat = mats::glossy({0.92f, 0.86f, 0.80f, 1});
  starMat->mainTexture = honeycomb(false);
  starMat->textureScale = {0.62f, 0.62f};
  starMat->textureOffset = {0.19f, 0.19f};
  shape(shapeObj.transform(), "ShapeBody", eng::meshes::extrude(outline, {.depth = 0.05f, .bevel = 0.02f, .bevelSegments = 2}),
        starMat);
  shapeObj.addComponent<eng::BoxCollider>().setSize({3.2f, 3.2f, 0.05f});
  auto& body = shapeObj.addComponent<eng::Rigidbody>();
  body.setUseGravity(false);
  body.setKinematic(true);
  auto& cell = shapeObj.addComponent<CandyCell>();
  cell.play = &build.play;
  cell.tachKeoController = &ctl;
  auto& reset = ctlObj.addComponent<CandyReset>();
  reset.play = &build.play;
  reset.cell = &cell;
  reset.controller = &ctl;
  const auto crackMat = mats::matte({0.55f, 0.30f, 0.10f, 1});
  const eng::Mesh crack = eng::meshes::icosphere(0.05f, 1);
  for (int i = 0; i < kPieces; ++i) {
    const Vec2 p = along(outline, static_cast<float>(i) / kPieces);
    auto& piece = shape(shapeObj.transform(), "Crack" + std::to_string(i), crack, crackMat, {p.x, p.y, -0.04f});
    piece.setLayer(9);
    piece.addComponent<eng::SphereCollider>().setRadius(0.2f);
    piece.addComponent<CandyCollider>().candyCell = &cell;
    cell.colliders.push_back(&piece);
    reset.pieces.push_back(&piece);
  }
  auto& tracer = ctlObj.addComponent<DalgonaTracer>();
  tracer.play = &build.play;
  tracer.controller = &ctl;
  tracer.cell = &shapeObj.transform();
}

}  // namespace calmora
