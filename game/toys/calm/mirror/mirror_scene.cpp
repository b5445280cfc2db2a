// The kaleidoscope's scene: bright glassy pieces (beads, rings, stars) drifting over a dark
// backdrop, seen through the kaleidoscope screen effect on the toy's camera.
#include "game/toys/calm/mirror/mirror_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/post_effect.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/calm/mirror/mirror.h"
#include "game/toys/calm/mirror/shape_drift.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

eng::Mesh star(float r) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = 1.5707963f + static_cast<float>(i) * 0.62831853f;
    const float k = i % 2 == 0 ? r : r * 0.45f;
    pts[static_cast<std::size_t>(i)] = {std::cos(a) * k, std::sin(a) * k};
  }
  return eng::meshes::extrude(pts, {.depth = 0.12f, .bevel = 0.04f, .bevelSegments = 2});
}

// A glass chip: a rhombus (4 corners) or a petal (an almond of 12), bevelled.
eng::Mesh chip(float r, bool petal) {
  std::array<Vec2, 12> pts;
  const int n = petal ? 12 : 4;
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
    pts[static_cast<std::size_t>(i)] = petal ? Vec2{std::cos(a) * r, std::sin(a) * r * 0.42f}
                                             : Vec2{std::cos(a) * r, std::sin(a) * r * 0.6f};
  }
  return eng::meshes::extrude(std::span<const Vec2>(pts.data(), static_cast<std::size_t>(n)),
                              {.depth = 0.08f, .bevel = 0.03f, .bevelSegments = 2});
}

eng::Mesh piece(int kind, float r) {
  switch (kind) {
    case 0: return star(r);
    case 1: return eng::meshes::torus(r, r * 0.33f, 32, 12);
    case 2: return eng::meshes::icosphere(r * 0.8f, 2);
    case 3: return chip(r, false);
    default: return chip(r * 1.2f, true);
  }
}

}  // namespace

void buildMirror(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, 0, 0};
  look.stageLook.halfExtent = {2.6f, 2.6f};
  look.stageLook.backdropBottom = {0.07f, 0.05f, 0.22f, 1};
  look.stageLook.backdropTop = {0.30f, 0.10f, 0.38f, 1};
  look.stageLook.ambient = {{0.85f, 0.80f, 0.95f, 1}, {0.50f, 0.40f, 0.60f, 1}, 1.1f};
  ToyScaffold scaffold = buildToyScaffold(build, look);
  eng::Transform& root = build.root.transform();

  // Many small pieces packed close round the middle: the effect mirrors one wedge from the
  // centre out, so a dense, varied wedge makes a full mosaic rather than a ring of a few shapes.
  const std::array<Color, 9> colours = {Color{1.0f, 0.35f, 0.45f, 1}, Color{1.0f, 0.75f, 0.25f, 1},
                                        Color{0.35f, 0.85f, 0.55f, 1}, Color{0.35f, 0.65f, 1.0f, 1},
                                        Color{0.75f, 0.45f, 1.0f, 1},  Color{1.0f, 0.55f, 0.85f, 1},
                                        Color{0.40f, 0.95f, 0.95f, 1}, Color{1.0f, 0.88f, 0.55f, 1},
                                        Color{1.0f, 0.52f, 0.30f, 1}};
  std::array<std::shared_ptr<eng::Material>, colours.size()> paints;  // one per colour, shared
  for (std::size_t k = 0; k < colours.size(); ++k) paints[k] = mats::glossy(colours[k]);
  auto& pieces = node(root, "Pieces");
  constexpr int kPieces = 92;
  for (int i = 0; i < kPieces; ++i) {
    const auto& c = paints[static_cast<std::size_t>(i * 4) % colours.size()];
    const int kind = i % 5;
    const float a = static_cast<float>(i) * 2.3999632f;  // a sunflower spread, out to the corners
    const float d = 0.35f * std::sqrt(static_cast<float>(i) + 0.5f);
    const float r = (0.13f + 0.045f * static_cast<float>((i * 7) % 5)) * (1 + 0.15f * d);  // larger outward
    const Vec3 home{std::cos(a) * d, std::sin(a) * d, 0.05f * static_cast<float>(i % 6)};
    auto& p = shape(pieces.transform(), "Piece" + std::to_string(i), piece(kind, r), c, home,
                    {kind == 1 ? 60.0f : 0.0f, 0, a * 57.29578f});
    auto& drift = p.addComponent<ShapeDrift>();
    drift.play = &build.play;
    drift.home = home;
    drift.reach = {0.25f + 0.05f * static_cast<float>(i % 3), 0.2f, 0};
    drift.rate = 0.02f + 0.01f * static_cast<float>(i % 4);
    drift.phase = a;
    drift.spin = (i % 2 ? 1.0f : -1.0f) * (8.0f + 4.0f * static_cast<float>(i % 5));
  }
  // A tap anywhere changes the pattern; the backdrop's box takes it for scripts and the monkey.
  auto& glass = node(root, "Kaleidoscope", {0, 0, 1});
  glass.addComponent<eng::BoxCollider>().setSize({12, 12, 0.1f});

  auto& ctl = node(root, "Mirror");
  auto& mirror = ctl.addComponent<Mirror>();
  mirror.play = &build.play;
  if (scaffold.camera) mirror.effect = &scaffold.camera->gameObject().addComponent<eng::PostEffect>();
}

}  // namespace calmora
