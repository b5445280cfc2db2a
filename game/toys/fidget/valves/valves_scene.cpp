// The water taps' scene: three wheel taps on a tiled wall over a basin. Each wheel is pressed
// (ToyTouch) and turned by dragging (ValveRotation); the stream under its spout widens and its
// running water grows louder as it opens. The picker gives the taps their metal
// (ValveController), and the scene counts play time toward the continue popup (BongBongControl).
#include "game/toys/fidget/valves/valves_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/bong_bong_control.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/valves/valve_controller.h"
#include "game/toys/fidget/valves/valve_rotation.h"
#include "game/toys/fidget/valves/valve_sounds.h"

#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kTaps = 3;
constexpr float kSpacing = 1.7f;
constexpr float kHandleY = 1.7f;
constexpr float kSpoutTip = 0.05f;
constexpr float kWaterY = -2.35f;

struct Metal {
  Color colour;
  bool enamel;  // painted rather than bare metal
};
const Metal kMetals[] = {
    {{0.90f, 0.70f, 0.34f, 1}, false},  // brass
    {{0.84f, 0.87f, 0.92f, 1}, false},  // chrome
    {{0.88f, 0.52f, 0.36f, 1}, false},  // copper
    {{0.50f, 0.80f, 0.72f, 1}, true},   // mint enamel
};

std::shared_ptr<eng::Material> metal(const Metal& m) {
  return m.enamel ? mats::glossy(m.colour) : mats::metallic(m.colour);
}

// The design's picture: a wheel handle in its metal.
std::shared_ptr<eng::Sprite> picture(const Metal& m) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  const Vec2 c{64, 64};
  const Color dark = eng::lerp(m.colour, Color::black(), 0.35f);
  p.stroke(eng::paint::Path::circle(c, 44), 14, eng::paint::Brush(dark));
  p.stroke(eng::paint::Path::circle(c, 44), 9, eng::paint::Brush(m.colour));
  for (int i = 0; i < 4; ++i) {
    const float a = 0.785398f + 1.570796f * static_cast<float>(i);
    const Vec2 d{std::cos(a), std::sin(a)};
    p.stroke(eng::paint::Path::polyline(std::vector<Vec2>{c, c + d * 44}), 8, eng::paint::Brush(m.colour));
  }
  p.fill(eng::paint::Path::circle(c, 13), eng::paint::Brush(dark));
  p.fill(eng::paint::Path::circle(c + Vec2{-4, 4}, 5), eng::paint::Brush(Color{1, 1, 1, 0.6f}));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

std::shared_ptr<eng::Texture2D> tiles() {
  // 16 x 21 tiles of 24 pixels, on a wall 12 x 16 units: tiles three quarters of a unit wide.
  auto tex = std::make_shared<eng::Texture2D>(384, 504);
  eng::paint::Painter p(*tex);
  p.clear(Color{0.84f, 0.86f, 0.86f, 1});  // grout
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 16; ++x) {
      const eng::Rect r{static_cast<float>(x * 24 + 1), static_cast<float>(y * 24 + 1), 22, 22};
      p.fill(eng::paint::Path::roundedRect(r, 2.5f),
             eng::paint::Brush::linear({r.x, r.y}, {r.x + 22, r.y + 22}, Color{0.78f, 0.91f, 0.93f, 1},
                                       Color{0.91f, 0.97f, 0.98f, 1}));
    }
  tex->apply();
  return tex;
}

void buildWall(eng::Transform& root) {
  auto mat = mats::unlit(Color::white());
  mat->mainTexture = tiles();
  shape(root, "Wall", eng::meshes::quad({12, 16}), mat, {0, 0, 1.2f});
  // The pipe the taps hang from.
  shape(root, "Pipe", eng::meshes::cylinder(0.16f, kSpacing * (kTaps - 1) + 1.6f, 32), mats::metallic({0.75f, 0.76f, 0.8f, 1}),
        {0, kHandleY - 0.55f, 0.55f}, {0, 0, 90});
}

void buildBasin(eng::Transform& root) {
  const Vec2 profile[] = {{0, -0.95f}, {1.5f, -0.95f}, {2.35f, -0.1f}, {2.5f, 0.05f}, {2.42f, 0.12f},
                          {2.28f, 0.02f}, {1.42f, -0.78f}, {0, -0.78f}};
  auto ceramic = mats::glossy({0.97f, 0.97f, 0.98f, 1});
  // Tipped toward the player, so the bowl shows its inside and the water in it.
  auto& basin = shape(root, "Basin", eng::meshes::lathe(profile, 64), ceramic, {0, kWaterY + 0.15f, 0.2f}, {-18, 0, 0},
                      {1, 1, 0.5f});
  shape(basin.transform(), "BasinWater", eng::meshes::disc(2.0f, 64), mats::glossy({0.55f, 0.80f, 0.96f, 1}),
        {0, -0.08f, 0}, {90, 0, 0});
}

void buildTap(ToyBuild& toy, ValveController& controller, int i) {
  eng::Transform& root = toy.root.transform();
  const float x = (static_cast<float>(i) - (kTaps - 1) / 2.0f) * kSpacing;
  auto m = controller.sprites.front();
  auto keep = [&](eng::GameObject& o) { controller.valves.emplace_back(o.getComponent<eng::MeshRenderer>()); };
  // The body on the pipe and the spout curving down from it.
  auto& body = node(root, "TapBody" + std::to_string(i), {x, kHandleY - 0.55f, 0.2f});
  keep(shape(body.transform(), "Collar", eng::meshes::cylinder(0.26f, 0.5f, 32), m, {0, 0, 0.1f}, {90, 0, 0}));
  keep(shape(body.transform(), "Stem", eng::meshes::cylinder(0.12f, 0.5f, 24), m, {0, 0.35f, -0.05f}));
  const Vec3 spout[] = {{0, 0, -0.1f}, {0, -0.05f, -0.35f}, {0, -0.2f, -0.52f}, {0, -0.45f, -0.58f},
                        {0, kSpoutTip - (kHandleY - 0.55f), -0.58f}};
  keep(shape(body.transform(), "Spout", eng::meshes::tube(spout, 0.11f, 20), m));
  keep(shape(body.transform(), "SpoutLip", eng::meshes::torus(0.11f, 0.035f, 24, 8), m,
             {0, kSpoutTip - (kHandleY - 0.55f), -0.58f}));

  // The wheel: it turns about the axis toward the viewer.
  auto& wheel = node(root, "Tap" + std::to_string(i), {x, kHandleY, -0.15f});
  keep(shape(wheel.transform(), "Rim", eng::meshes::torus(0.42f, 0.065f, 48, 12), m, {}, {90, 0, 0}));
  for (int k = 0; k < 4; ++k)
    keep(shape(wheel.transform(), "Spoke", eng::meshes::capsule(0.045f, 0.86f, 12, 4), m, {}, {0, 0, 45.0f + 90.0f * k}));
  keep(shape(wheel.transform(), "Hub", eng::meshes::uvSphere(0.13f, 24, 12), m));
  keep(shape(wheel.transform(), "Knob", eng::meshes::uvSphere(0.085f, 16, 8), m, {0, 0.42f, -0.02f}));
  wheel.addComponent<eng::SphereCollider>().setRadius(0.55f);
  auto& tap = wheel.addComponent<ValveRotation>();
  tap.play = &toy.play;
  tap.audios = valve_sounds::running(i);
  auto& touch = wheel.addComponent<ToyTouch>();
  touch.onPress.addWired(tap, &ValveRotation::Press);
  touch.onRelease.addWired(tap, &ValveRotation::Release);

  // The stream from the spout to the basin's water.
  const float top = kSpoutTip, length = top - kWaterY;
  auto& stream = shape(root, "Stream" + std::to_string(i), eng::meshes::cylinder(0.09f, length, 20),
                       mats::jelly({0.62f, 0.84f, 0.98f, 1}, 0.6f), {x, top - length / 2, 0.2f - 0.58f});
  tap.stream = &stream.transform();
  if (i == 0) {
    // The hint beside the first tap: drag down to open.
    auto& hint = node(root, "Hint", {x - 0.85f, kHandleY, -0.3f});
    auto arrow = mats::toyPlastic({0.99f, 0.62f, 0.42f, 1});
    shape(hint.transform(), "Shaft", eng::meshes::capsule(0.06f, 0.7f, 12, 4), arrow, {0, 0.1f, 0});
    shape(hint.transform(), "Head", eng::meshes::cone(0.16f, 0.26f, 24), arrow, {0, -0.32f, 0}, {180, 0, 0});
    tap.tut = &hint;
  }
}

}  // namespace

void buildValves(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.35f, 0};
  look.stageLook.halfExtent = {2.9f, 4.7f};
  look.stageLook.backdropBottom = {0.86f, 0.93f, 0.95f, 1};
  look.stageLook.backdropTop = {0.95f, 0.97f, 0.97f, 1};
  for (const Metal& m : kMetals) look.designs.push_back(picture(m));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  toy.root.addComponent<BongBongControl>().play = &toy.play;

  eng::Transform& root = toy.root.transform();
  buildWall(root);
  buildBasin(root);
  auto& taps = node(root, "Taps");
  auto& controller = taps.addComponent<ValveController>();
  controller.play = &toy.play;
  for (const Metal& m : kMetals) controller.sprites.push_back(metal(m));
  for (int i = 0; i < kTaps; ++i) buildTap(toy, controller, i);
  scaffold.picker->onEarned.addWired(controller, &ValveController::ShowDesign);
}

}  // namespace calmora
