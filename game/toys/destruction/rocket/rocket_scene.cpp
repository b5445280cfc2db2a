// The fireworks' scene: a night sky with its stars and moon over a dark town, five curved paths
// and a pool of eight paper rockets, each with its trail and its own burst of sparks.
#include "game/toys/destruction/rocket/rocket_scene.h"
#include "game/toys/common/scatter_hash.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/rocket/rocket.h"
#include "game/toys/destruction/rocket/rocket_sounds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace paint = eng::paint;

constexpr int kPool = 8;

std::shared_ptr<eng::Texture2D> skyPicture() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(512, 1024);
    paint::Painter p(*t);
    p.fill(paint::Path::rect({0, 0, 512, 1024}),
           paint::Brush::linear({0, 0}, {0, 1024}, {{0, {0.16f, 0.14f, 0.32f, 1}}, {0.35f, {0.07f, 0.08f, 0.22f, 1}},
                                                    {1, {0.02f, 0.03f, 0.10f, 1}}}));
    for (int n = 0; n < 420; ++n) {
      const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(n) * 7919u + 17u);
      const Vec2 at{static_cast<float>(h % 512), 220.0f + static_cast<float>((h >> 9) % 804)};
      const float r = 0.6f + static_cast<float>((h >> 20) % 10) / 7.0f;
      p.fill(paint::Path::circle(at, r), paint::Brush(Color{1, 1, 0.95f, 0.35f + 0.65f * static_cast<float>((h >> 24) % 8) / 8}));
    }
    // The moon, with a glow round it.
    const Vec2 moon{400, 590};
    p.fill(paint::Path::circle(moon, 90), paint::Brush::radial(moon, 90, Color{1, 0.97f, 0.85f, 0.25f}, Color{1, 0.97f, 0.85f, 0}));
    p.fill(paint::Path::circle(moon, 40), paint::Brush::radial(moon + Vec2{-10, 10}, 46, {1, 0.99f, 0.92f, 1}, {0.90f, 0.86f, 0.72f, 1}));
    t->apply();
    return t;
  }();
  return tex;
}

void buildTown(Transform& root) {
  // Roofs and towers against the sky, with a few lit windows.
  std::vector<Vec2> outline{{-12, -9}, {-12, -5.2f}};
  float x = -12;
  int k = 0;
  while (x < 12) {
    const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(k++) + 99u);
    const float w = 0.7f + static_cast<float>(h % 100) / 90.0f;
    const float top = -5.4f + static_cast<float>((h >> 8) % 100) / 70.0f;
    outline.push_back({x, top});
    if ((h >> 16) % 4 == 0) outline.push_back({x + w * 0.5f, top + 0.5f});
    outline.push_back({x + w, top});
    x += w;
  }
  outline.push_back({12, -5.2f});
  outline.push_back({12, -9});
  shape(root, "Town", eng::meshes::extrude(outline, {.depth = 0.2f}), mats::unlit({0.03f, 0.03f, 0.08f, 1}), {0, 0, 1});
  const auto lit = mats::unlit({1.0f, 0.82f, 0.45f, 1});
  static const std::shared_ptr<eng::Mesh> window = std::make_shared<eng::Mesh>(eng::meshes::quad({0.09f, 0.12f}));
  for (int i = 0; i < 22; ++i) {
    const std::uint32_t h = scatterHash(static_cast<std::uint32_t>(i) * 31u + 5u);
    const float wx = -4.0f + static_cast<float>(h % 800) / 100.0f;
    const float wy = -6.6f + static_cast<float>((h >> 10) % 90) / 100.0f;
    shape(root, "Window" + std::to_string(i), *window, lit, {wx, wy, 0.85f});
  }
}

GameObject& buildRocketModel(Transform& parent, int i, const std::shared_ptr<eng::Material>& paper) {
  auto& r = node(parent, "Rocket" + std::to_string(i));
  // Built along +y, then turned so the nose leads along +z as the path faces it.
  auto& model = node(r.transform(), "RocketModel", {}, {90, 0, 0});
  Transform& m = model.transform();
  const int kind = i % 3;
  const float radius = kind == 0 ? 0.11f : kind == 1 ? 0.15f : 0.09f;
  const float length = kind == 0 ? 0.7f : kind == 1 ? 0.55f : 0.85f;
  shape(m, "RocketBody", eng::meshes::cylinder(radius, length, 20), paper, {0, 0, 0});
  shape(m, "RocketNose", eng::meshes::cone(radius * 1.15f, radius * 2.4f, 20), mats::glossy({0.96f, 0.86f, 0.40f, 1}),
        {0, length * 0.5f + radius * 1.2f, 0});
  shape(m, "RocketBand", eng::meshes::cylinder(radius * 1.04f, 0.06f, 20), mats::glossy({0.97f, 0.95f, 0.90f, 1}),
        {0, length * 0.18f, 0});
  shape(m, "RocketStick", eng::meshes::cylinder(0.018f, 1.1f, 8), mats::matte({0.75f, 0.58f, 0.38f, 1}),
        {radius + 0.02f, -length * 0.5f - 0.35f, 0});
  auto& trail = r.addComponent<eng::TrailRenderer>();
  trail.time = 0.55f;
  trail.minVertexDistance = 0.06f;
  trail.setWidth(0.16f, 0);
  trail.colorGradient = eng::Gradient::twoColor({1, 0.85f, 0.5f, 0.95f}, {1, 0.4f, 0.15f, 0});
  trail.sharedMaterial = mats::particlesAdditive();
  trail.emitting = false;
  trail.reserve(64);
  r.addComponent<DestroyRK>();  // parked below the screen by the launcher at its start
  return r;
}

eng::ParticleSystem& buildBurst(Transform& parent, int i) {
  auto& o = node(parent, "Burst" + std::to_string(i));
  auto& ps = o.addComponent<eng::ParticleSystem>();
  ps.looping = false;
  ps.playOnAwake = false;
  ps.rateOverTime = 0;
  ps.maxParticles = 160;
  ps.simulationSpace = eng::SimulationSpace::World;
  ps.startLifetime = {1.1f, 1.8f};
  ps.startSpeed = {2.2f, 3.6f};
  ps.startSize = {0.08f, 0.16f};
  ps.gravityModifier = 0.08f;
  ps.drag = 1.1f;
  ps.shape.type = eng::ParticleShapeType::Sphere;
  ps.shape.radius = 0.05f;
  ps.colorOverLifetimeEnabled = true;
  ps.colorOverLifetime = eng::Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {0.7f, 0.8f}, {1, 0}});
  return ps;
}

}  // namespace

void buildRocket(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, -0.6f, 0};
  look.stageLook.halfExtent = {3.2f, 5.6f};
  look.stageLook.backdropBottom = {0.02f, 0.03f, 0.10f, 1};
  look.stageLook.backdropTop = {0.02f, 0.03f, 0.10f, 1};
  look.stageLook.ambient = {{0.35f, 0.36f, 0.55f, 1}, {0.20f, 0.18f, 0.30f, 1}, 1};
  look.stageLook.lightIntensity = 0.8f;
  ToyScaffold scaffold = buildToyScaffold(build, look);
  Transform& root = build.root.transform();

  auto sky = mats::unlit(Color::white());
  sky->mainTexture = skyPicture();
  auto& skyObj = shape(root, "Sky", eng::meshes::quad({16, 32}), sky, {0, 2.5f, 2});
  // The whole sky takes a tap (for scripts and the benchmark's monkey; fingers reach the toy
  // anywhere in any case).
  skyObj.addComponent<eng::BoxCollider>().setSize({16, 32, 0.1f});
  buildTown(root);

  auto& ctl = node(root, "Fireworks");
  auto& rocket = ctl.addComponent<Rocket>();
  rocket.play = &build.play;
  rocket.cam = scaffold.camera;
  rocket.sound = rocket_sounds::launch();
  rocket.bang = rocket_sounds::burst();
  const std::array<Color, 5> papers = {Color{0.92f, 0.22f, 0.26f, 1}, Color{0.25f, 0.55f, 0.95f, 1},
                                       Color{0.30f, 0.85f, 0.45f, 1}, Color{0.95f, 0.55f, 0.95f, 1},
                                       Color{1.0f, 0.75f, 0.20f, 1}};
  for (const Color& c : papers) rocket.texture2Ds.push_back(mats::glossy(c));
  // Five paths from the launch point, bending left and right as they climb.
  const std::array<std::array<Vec3, 3>, 5> paths = {{
      {Vec3{0, -4, 0}, {0.6f, -0.8f, 0}, {1.2f, 2.3f, 0}},
      {Vec3{0, -4, 0}, {-0.8f, -0.4f, 0}, {-1.4f, 1.9f, 0}},
      {Vec3{0, -3, 0}, {0.2f, 0.5f, 0}, {0, 2.8f, 0}},
      {Vec3{0, -4, 0}, {1.1f, -1.2f, 0}, {0.4f, 1.5f, 0}},
      {Vec3{0, -4, 0}, {-0.4f, 0, 0}, {0.9f, 2.5f, 0}},
  }};
  for (std::size_t p = 0; p < paths.size(); ++p) {
    auto& path = node(ctl.transform(), "Path" + std::to_string(p));
    auto& rk = path.addComponent<SplineRk>();
    rk.waypoints.assign(paths[p].begin(), paths[p].end());
    rocket.splineRks.push_back(&rk);
  }
  for (int i = 0; i < kPool; ++i) {
    GameObject& r = buildRocketModel(ctl.transform(), i, rocket.texture2Ds[static_cast<std::size_t>(i) % papers.size()]);
    r.getComponent<DestroyRK>()->burst = &buildBurst(ctl.transform(), i);
    rocket.rockets.push_back(&r);
  }
}

}  // namespace calmora
