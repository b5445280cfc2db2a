// The stone-breaking scene: a rock on a sandy dig site under a warm light, the display point
// above it, two confetti cannons, the dust, the next-rock button and the inactive rock and
// treasure templates.
#include "game/toys/destruction/stone_break/stone_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/confetti.h"
#include "game/toys/common/dust_puff.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/stone_break/break_stone_controller.h"
#include "game/toys/destruction/stone_break/plane_stone_drop.h"
#include "game/toys/destruction/stone_break/stone_break.h"
#include "game/toys/destruction/stone_break/stone_models.h"

#include <string>

namespace calmora {
namespace {

using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kGround = -1.12f;

void buildGround(Transform& root, BreakStoneController& c) {
  // Deep enough toward the camera that a stone knocked forward still lands on it.
  auto& ground = shape(root, "Ground", eng::meshes::roundedBox({14, 0.4f, 11}, 0.1f, 3),
                       mats::matte({0.86f, 0.74f, 0.56f, 1}), {0, kGround - 0.2f, 1.3f});
  ground.setTag("Wall");
  // Thick below its top, so a stone shoved down by another it turned solid inside of stays up.
  auto& solid = ground.addComponent<eng::BoxCollider>();
  solid.setSize({14, 4, 11});
  solid.setCenter({0, -1.8f, 0});
  ground.addComponent<PlaneStoneDrop>().dropStoneClip = calmora::recipes::thud(5);
  // A few pebbles and the dig's back wall, so the rock sits somewhere.
  auto pebble = mats::matte({0.7f, 0.62f, 0.54f, 1});
  const Vec3 pebbles[] = {{-1.6f, kGround + 0.06f, -0.4f}, {1.45f, kGround + 0.05f, 0.2f}, {-0.9f, kGround + 0.04f, 1.2f},
                          {1.1f, kGround + 0.07f, -1.1f}};
  for (const Vec3& p : pebbles)
    shape(root, "Pebble", eng::meshes::icosphere(0.12f, 1), pebble, p, {}, {1.3f, 0.6f, 1});
  shape(root, "Bank", eng::meshes::roundedBox({16, 6, 1}, 0.4f, 4), mats::matte({0.74f, 0.6f, 0.46f, 1}),
        {0, kGround + 2.5f, 5.5f});
  (void)c;
}

eng::ParticleSystem& confettiCannon(Transform& root, const char* name, Vec3 at, float tilt) {
  auto& ps = addConfettiCannon(node(root, name, at, {0, 0, tilt}), 140);
  ps.startColor = eng::ColorRange({1, 0.8f, 0.35f, 1}, {0.55f, 0.85f, 1, 1});  // gold and sky
  return ps;
}

eng::GameObject& resetButton(Transform& root, BreakStoneController& c) {
  // In front of the ground's edge, where no stone can lie between it and the camera.
  auto& b = node(root, "BtnReset", {0, -0.9f, -2.8f}, {-15, 0, 0});
  shape(b.transform(), "Cap", eng::meshes::roundedBox({1.9f, 0.55f, 0.25f}, 0.12f, 5),
        mats::glossy({0.35f, 0.7f, 0.55f, 1}));
  auto& text = node(b.transform(), "Label", {0, 0, -0.14f}).addComponent<eng::TextMesh>("NEXT ROCK");
  text.characterSize = 0.24f;
  text.color = eng::Color::white();
  b.addComponent<eng::BoxCollider>().setSize({1.9f, 0.55f, 0.3f});
  b.addComponent<ToyTouch>().onTap.addWired(c, &BreakStoneController::OnResetTap);
  return b;
}

}  // namespace

void buildStone(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  look.stageLook.focus = {0, 0.15f, 0};
  look.stageLook.halfExtent = {1.9f, 2.5f};
  look.stageLook.backdropBottom = {0.86f, 0.72f, 0.56f, 1};
  look.stageLook.backdropTop = {0.96f, 0.86f, 0.72f, 1};
  look.stageLook.lightColor = {1, 0.93f, 0.82f, 1};
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  eng::GameObject& object = world.createObject("BreakStone", &toy.root.transform());
  auto& c = object.addComponent<BreakStoneController>();
  c.play = &toy.play;
  buildGround(toy.root.transform(), c);
  for (uint32_t i = 0; i < 4; ++i) c.tapStoneClip.push_back(calmora::recipes::crunch(20 + i));
  c.winClip = calmora::recipes::rewardJingle(3);

  auto& templates = node(object.transform(), "Templates");
  auto& dust = node(object.transform(), "Dust");
  auto& dustFx = addDustPuff(dust);
  const auto& all = stones::rocks();
  for (size_t i = 0; i < all.size(); ++i) {
    auto& rock = stones::buildRock(object.transform(), ("RockModel" + std::to_string(i)).c_str(), all[i], toy.play);
    rock.transform().setLocalPosition({0, 0.25f, 0});  // clear of the ground, so a stone falls onto it
    auto& breaker = *rock.getComponent<StoneBreak>();
    breaker.particellaTransformSystem = &dustFx;
    rock.getComponent<ToyTouch>()->onPress.addWired(breaker, &StoneBreak::Tap);
    rock.setActive(false);
    c.rockPfs.emplace_back(&rock);
  }
  for (int i = 0; i < stones::kTreasures; ++i) {
    auto& t = stones::buildTreasure(templates.transform(), i);
    t.setActive(false);
    c.items.emplace_back(&t);
  }
  c.posShow = &node(object.transform(), "PosShow", {0, 1.45f, -0.9f}).transform();
  c.paperFxs.emplace_back(&confettiCannon(object.transform(), "ConfettiLeft", {-1.5f, -0.6f, -0.6f}, -25));
  c.paperFxs.emplace_back(&confettiCannon(object.transform(), "ConfettiRight", {1.5f, -0.6f, -0.6f}, 25));
  auto& button = resetButton(object.transform(), c);
  button.setActive(false);
  c.btnReset = &button;
  if (scaffold.camera) c.shake = &scaffold.camera->gameObject().addComponent<eng::CameraShake>();
}

}  // namespace calmora
