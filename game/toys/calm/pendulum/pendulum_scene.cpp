#include "game/toys/calm/pendulum/pendulum_scene.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/toys/calm/pendulum/pendulum_bombongtientri.h"
#include "game/toys/calm/pendulum/pendulum_sounds.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kPivotY = 3.0f;
constexpr float kRod = 5.0f;
constexpr float kBob = 0.58f;
constexpr float kPostX = 2.55f;
constexpr float kFloorY = -3.4f;

const Color kWalnut{0.50f, 0.31f, 0.19f, 1};
const Color kBrass{0.90f, 0.70f, 0.34f, 1};

// Walnut: long soft streaks of grain, stretched along the piece.
std::shared_ptr<eng::Material> walnut(Vec2 stretch) {
  static const std::shared_ptr<eng::Texture2D> grain = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(64, 256, 6, 0x77616c6e, eng::Rgba8{150, 100, 70, 255}, eng::Rgba8{255, 236, 214, 255}, 3));
  auto m = mats::toyPlastic(kWalnut);
  m->mainTexture = grain;
  m->textureScale = stretch;
  m->setFloat("_Glossiness", 0.55f);
  return m;
}

// An arc of the scale: a ring sector round the pivot from -deg to +deg.
eng::Mesh arcPlate(float inner, float outer, float deg, float depth) {
  std::vector<Vec2> outline;
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const float a = (-deg + 2 * deg * static_cast<float>(i) / steps) * 3.14159265f / 180;
    outline.push_back({std::sin(a) * outer, -std::cos(a) * outer});
  }
  for (int i = steps; i >= 0; --i) {
    const float a = (-deg + 2 * deg * static_cast<float>(i) / steps) * 3.14159265f / 180;
    outline.push_back({std::sin(a) * inner, -std::cos(a) * inner});
  }
  return eng::meshes::extrude(outline, {.depth = depth, .bevel = 0.04f, .bevelSegments = 3});
}

void buildFrame(Transform& root) {
  auto& frame = root.gameObject().world().createObject("PendulumFrame", &root);
  Transform& f = frame.transform();
  // Plinth, two posts and the beam the pendulum hangs from.
  shape(f, "Plinth", eng::meshes::roundedBox({6.2f, 0.5f, 1.8f}, 0.16f), walnut({1, 0.2f}), {0, kFloorY - 0.25f, 0});
  shape(f, "PlinthStep", eng::meshes::roundedBox({5.6f, 0.25f, 1.5f}, 0.1f), walnut({1, 0.2f}),
        {0, kFloorY + 0.1f, 0});
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * kPostX;
    shape(f, side < 0 ? "PostLeft" : "PostRight", eng::meshes::roundedBox({0.34f, 6.9f, 0.4f}, 0.12f),
          walnut({0.2f, 1}), {x, (kFloorY + kPivotY + 0.35f) * 0.5f + 0.1f, 0.25f});
    shape(f, "PostFoot", eng::meshes::roundedBox({0.6f, 0.22f, 0.62f}, 0.08f), walnut({0.3f, 0.3f}),
          {x, kFloorY + 0.32f, 0.25f});
    shape(f, "PostCap", eng::meshes::uvSphere(0.22f, 24, 12), mats::metallic(kBrass), {x, kPivotY + 0.55f, 0.25f});
  }
  shape(f, "Beam", eng::meshes::roundedBox({5.6f, 0.36f, 0.5f}, 0.14f), walnut({1, 0.2f}), {0, kPivotY + 0.3f, 0.25f});
  // The scale the bob swings over: a brass-studded walnut arc behind the rod.
  shape(f, "Scale", arcPlate(kRod + 0.55f, kRod + 0.85f, 24, 0.12f), walnut({1, 0.2f}), {0, kPivotY, 0.45f});
  auto brass = mats::metallic(kBrass);
  for (int d = -20; d <= 20; d += 5) {
    const float a = static_cast<float>(d) * 3.14159265f / 180;
    const float r = kRod + 0.7f;
    const float s = d == 0 ? 0.07f : 0.045f;
    shape(f, "ScaleStud", eng::meshes::cylinder(s, 0.06f, 16), brass,
          {std::sin(a) * r, kPivotY - std::cos(a) * r, 0.36f}, {90, 0, 0});
  }
}

}  // namespace

void buildPendulum(ToyBuild& toy) {
  GameObject& root = toy.root;
  // The frame keeps clear of the meter above and the folded banner below.
  ToyLook scaffoldLook;
  ToyStageLook& look = scaffoldLook.stageLook;
  look.focus = {0, 0.1f, 0};
  look.halfExtent = {3.3f, 5.1f};
  look.backdropBottom = {0.93f, 0.88f, 0.82f, 1};
  look.backdropTop = {0.98f, 0.95f, 0.90f, 1};
  look.lightDirection = {0.4f, -0.6f, 0.7f};
  look.lightColor = {1.0f, 0.95f, 0.86f, 1};
  buildToyScaffold(toy, scaffoldLook);

  buildFrame(root.transform());

  auto& arm = root.world().createObject("PendulumArm", &root.transform());
  arm.transform().setLocalPosition({0, kPivotY, 0});
  auto brass = mats::metallic(kBrass);
  Transform& a = arm.transform();
  shape(a, "Hub", eng::meshes::cylinder(0.16f, 0.3f, 24), brass, {0, 0, 0}, {90, 0, 0});
  shape(a, "HubPin", eng::meshes::uvSphere(0.08f, 16, 8), mats::glossy({0.3f, 0.22f, 0.16f, 1}), {0, 0, -0.16f});
  shape(a, "Rod", eng::meshes::cylinder(0.045f, kRod - kBob * 0.5f, 16), brass, {0, -(kRod - kBob * 0.5f) * 0.5f, 0});
  // The bob: a polished brass lens with a raised rim and a darker centre boss.
  auto& bob = shape(a, "Bob", eng::meshes::uvSphere(kBob, 48, 24), mats::metallic(kBrass), {0, -kRod, 0}, {},
                    {1, 1, 0.38f});
  shape(a, "BobRim", eng::meshes::torus(kBob * 0.98f, 0.05f, 64, 10), brass, {0, -kRod, 0}, {90, 0, 0});
  shape(a, "BobBoss", eng::meshes::hemisphere(kBob * 0.28f, 32, 8, true), mats::metallic({0.72f, 0.52f, 0.26f, 1}),
        {0, -kRod, -kBob * 0.36f}, {-90, 0, 0}, {1, 0.35f, 1});

  auto& p = arm.addComponent<PendulumBOMBONGTIENTRI>();
  p.play = &toy.play;
  // A slow, wide swing: one tick every 1.3 s, a comfortable breathing pace.
  p.velocita = 2.4f;
  p.angolo = 18;
  p.suono = pendulum_sounds::tick();
  p.snap = pendulum_sounds::snap();

  // Just above the step, so the two never fight over the same depth.
  buildFloorShadow(root.transform(), &bob.transform(), kFloorY + 0.24f, {2.4f, 1.4f}, 0.55f).reach = 3;
}

}  // namespace calmora
