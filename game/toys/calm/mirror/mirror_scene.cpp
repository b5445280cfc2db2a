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

}  // namespace

void buildMirror(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, 0, 0};
  look.stageLook.halfExtent = {2.6f, 2.6f};
  look.stageLook.backdropBottom = {0.10f, 0.06f, 0.20f, 1};
  look.stageLook.backdropTop = {0.20f, 0.08f, 0.30f, 1};
  look.stageLook.ambient = {{0.85f, 0.80f, 0.95f, 1}, {0.50f, 0.40f, 0.60f, 1}, 1.1f};
  ToyScaffold scaffold = buildToyScaffold(build, look);
  eng::Transform& root = build.root.transform();

  const std::array<Color, 7> colours = {Color{1.0f, 0.35f, 0.45f, 1}, Color{1.0f, 0.75f, 0.25f, 1},
                                        Color{0.35f, 0.85f, 0.55f, 1}, Color{0.35f, 0.65f, 1.0f, 1},
                                        Color{0.75f, 0.45f, 1.0f, 1},  Color{1.0f, 0.55f, 0.85f, 1},
                                        Color{0.40f, 0.95f, 0.95f, 1}};
  auto& pieces = node(root, "Pieces");
  for (int i = 0; i < 40; ++i) {
    const Color c = colours[static_cast<std::size_t>(i) % colours.size()];
    const float r = 0.3f + 0.1f * static_cast<float>(i % 4);
    eng::Mesh mesh = i % 3 == 0 ? star(r) : i % 3 == 1 ? eng::meshes::torus(r, r * 0.35f, 32, 12)
                                                       : eng::meshes::icosphere(r, 1);
    const float a = static_cast<float>(i) * 2.3999632f;  // a sunflower spread
    const float d = 0.42f * std::sqrt(static_cast<float>(i) + 0.5f);
    const Vec3 home{std::cos(a) * d, std::sin(a) * d, 0.1f * static_cast<float>(i % 5)};
    auto& piece = shape(pieces.transform(), "Piece" + std::to_string(i), mesh, mats::glossy(c), home,
                        {i % 3 == 1 ? 60.0f : 0.0f, 0, 0});
    auto& drift = piece.addComponent<ShapeDrift>();
    drift.play = &build.play;
    drift.home = home;
    drift.reach = {0.5f + 0.1f * static_cast<float>(i % 3), 0.4f, 0};
    drift.rate = 0.03f + 0.01f * static_cast<float>(i % 4);
    drift.phase = a;
    drift.spin = (i % 2 ? 1.0f : -1.0f) * (10.0f + 4.0f * static_cast<float>(i % 5));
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
