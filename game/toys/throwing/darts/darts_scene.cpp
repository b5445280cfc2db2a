// The darts toy's scene: a board on a wooden wall seen face on, the score card above it, and
// the dart waiting below in front with its trail, its shadow and the markers that bound the aim.
#include "game/toys/throwing/darts/darts_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/darts/darts.h"
#include "game/toys/throwing/darts/darts_look.h"
#include "game/toys/throwing/darts/darts_sounds.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kFaceZ = -0.47f;  // the board's face, where a dart's point scores
constexpr float kBoardY = 3.4f;
constexpr int kDartLayer = 8;

void buildBoard(Transform& root, Darts& toy) {
  // Wide enough to fill a landscape window too.
  auto planks = throw_props::wood({0.62f, 0.42f, 0.30f, 1});
  planks->textureScale = {8.9f, 1.8f};
  shape(root, "Wall", eng::meshes::box({40, 24, 0.4f}), planks, {0, kBoardY - 0.6f, 0.2f});
  auto& board = node(root, "Board", {0, kBoardY, 0});
  Transform& b = board.transform();
  shape(b, "BoardBody", eng::meshes::cylinder(2.62f, 0.42f, 64), mats::matte({0.08f, 0.08f, 0.09f, 1}),
        {0, 0, kFaceZ + 0.21f}, {90, 0, 0});
  auto face = mats::matte(Color::white());
  face->mainTexture = darts_look::boardFace();
  shape(b, "BoardFace", eng::meshes::disc(darts_look::kFaceRadius, 96), face, {0, 0, kFaceZ - 0.002f});
  shape(b, "BoardRim", eng::meshes::torus(2.56f, 0.07f, 96, 12), mats::metallic({0.75f, 0.76f, 0.80f, 1}),
        {0, 0, kFaceZ + 0.02f}, {90, 0, 0});
  // Where the dart's point scores from, and the markers that bound the aim.
  toy.posCenter = &node(b, "BoardCentre", {0, 0, kFaceZ}).transform();
  toy.left = &node(root, "AimLeft", {-2.4f, kBoardY, kFaceZ}).transform();
  toy.right = &node(root, "AimRight", {2.4f, kBoardY, kFaceZ}).transform();
  // The lowest aim lies a little above the dart, so a flick from the dart to a point of the
  // board lands close to it.
  toy.down = &node(root, "AimDown", {0, -0.2f, kFaceZ}).transform();
  toy.top = &node(root, "AimTop", {0, kBoardY + 2.6f, kFaceZ}).transform();
  // The point sinks a little into the board.
  toy.target = &node(root, "Target", {0, kBoardY, kFaceZ + 0.1f}).transform();
  toy.boardRadius = 2.62f;
  toy.wallZ = -0.02f;
}

GameObject& buildDart(Transform& root, Darts& toy) {
  auto& dart = node(root, "Dart", {0, -0.9f, -3.2f});
  // Pointing up the screen and into it, so the player sees the whole dart from the side.
  dart.transform().setRotation(eng::Quat::lookRotation({0, 1.1f, 1}));
  dart.setLayer(kDartLayer);
  darts_look::dartModel(dart.transform()).transform().setLocalScale({1.25f, 1.25f, 1.25f});
  // A generous grip round the dart, so a thumb on it arms a throw.
  auto& grip = dart.addComponent<eng::BoxCollider>();
  grip.setSize({0.9f, 0.9f, 2.2f});
  grip.setCenter({0, 0, -0.8f});
  auto& trail = dart.addComponent<eng::TrailRenderer>();
  trail.time = 0.22f;
  trail.minVertexDistance = 0.04f;
  trail.setWidth(0.1f, 0);
  trail.colorGradient = eng::Gradient::twoColor({1, 1, 1, 0.7f}, {1, 0.95f, 0.85f, 0});
  trail.emitting = false;
  toy.trail = &trail;
  // The stuck dart's shadow: a soft patch on the face below and to the right of it.
  auto shade = mats::unlit({0.02f, 0.02f, 0.03f, 0.5f});
  shade->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::radialGradient(64, 64, eng::toRgba8(1, 1, 1, 1), eng::toRgba8(1, 1, 1, 0)));
  shade->makeTransparent();
  auto& feather = shape(dart.transform(), "DartShadow", eng::meshes::quad({0.42f, 1.5f}), shade,
                        {0.16f, -0.55f, -0.1f}, {0, 0, 12});
  feather.setActive(false);
  toy.feather = &feather;
  return dart;
}

}  // namespace

void buildDarts(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, 2.2f, 0};
  look.stageLook.halfExtent = {3.5f, 4.9f};
  look.stageLook.fieldOfView = 38;
  look.stageLook.backdropBottom = {0.35f, 0.24f, 0.20f, 1};
  look.stageLook.backdropTop = {0.22f, 0.15f, 0.14f, 1};
  look.stageLook.lightDirection = {0.35f, -0.6f, 0.7f};
  look.stageLook.lightColor = {1.0f, 0.93f, 0.82f, 1};
  look.stageLook.ambient = {{0.78f, 0.72f, 0.70f, 1}, {0.45f, 0.36f, 0.32f, 1}, 1};
  ToyScaffold scaffold = buildToyScaffold(build, look);

  Transform& root = build.root.transform();
  auto& toyObj = node(root, "Darts");
  auto& toy = toyObj.addComponent<Darts>();
  toy.play = &build.play;
  toy.teleCamera = scaffold.camera;
  toy.layerMask = 1u << kDartLayer;
  toy.curveY = eng::AnimationCurve({{0, 0, 0, 2.6f}, {0.62f, 1.12f, 0, 0}, {1, 1, -0.6f, 0}});
  toy.launch = darts_sounds::launch();
  toy.stranded = darts_sounds::stranded();
  toy.clap = darts_sounds::clap();
  buildBoard(root, toy);
  toy.darts = &buildDart(root, toy);
  toy.txtScore = &throw_props::scoreCard(root, {-2.55f, -1.1f, -0.3f}, {0, 0, 0}, "SCORE",
                                         {0.80f, 0.16f, 0.14f, 1});
  toy.hint = &throw_props::swipeHint(root, {2.3f, -1.4f, -1.0f}, "Flick the dart up", 0.8f);
}

}  // namespace calmora
