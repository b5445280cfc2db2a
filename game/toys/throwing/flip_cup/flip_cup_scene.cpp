// The cup flip's scene: a long wooden table seen from the player's end, a red party cup standing
// at the near edge, the score on a card at the far end, a hint to swipe and the relax meter.
#include "game/toys/throwing/flip_cup/flip_cup_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/flip_cup/cup_mesh.h"
#include "game/toys/throwing/flip_cup/flip_cup.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kTableLength = 9;
constexpr float kTableNear = -1.2f;  // z of the table's near edge

GameObject& buildCup(Transform& parent, FlipCup& toy) {
  auto& cup = node(parent, "Cup");
  shape(cup.transform(), "CupShell", cup_mesh::outside(), mats::glossy({0.90f, 0.22f, 0.26f, 1}));
  shape(cup.transform(), "CupInside", cup_mesh::inside(), mats::toyPlastic({0.98f, 0.97f, 0.95f, 1}));
  throw_props::hullCollider(cup, cup_mesh::hull(), 0.8f, 0.05f);
  auto& body = cup.addComponent<eng::Rigidbody>();
  body.setMass(0.6f);
  body.setAngularDrag(0.6f);
  // The flip stays a flip: the cup turns about the table's width only.
  body.setConstraints(eng::kFreezeRotationY | eng::kFreezeRotationZ);
  cup.addComponent<FlipCupKnock>().toy = &toy;
  cup.setActive(false);
  return cup;
}

}  // namespace

void buildFlipCup(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 0.3f, 1.8f};
  look.halfExtent = {2.6f, 3.2f};
  look.fieldOfView = 38;
  look.backdropBottom = {0.94f, 0.90f, 0.86f, 1};
  look.backdropTop = {0.86f, 0.90f, 0.98f, 1};
  look.lightDirection = {0.3f, -0.8f, 0.5f};
  throw_props::tiltedStage(build, look, 24);

  auto& toyObj = node(root.transform(), "FlipCup");
  auto& toy = toyObj.addComponent<FlipCup>();
  toy.play = &build.play;

  throw_props::woodTable(root.transform(), {0, 0, kTableNear + kTableLength * 0.5f}, {5.2f, kTableLength});

  toy.ball = buildCup(toyObj.transform(), toy).getComponent<eng::Rigidbody>();
  toy.spawnAt = {0, 0.002f, 0};
  toy.sound = calmora::recipes::whoosh(3);
  toy.landSound = calmora::recipes::softClick(2);
  toy.scoreSound = calmora::recipes::chime(79);

  // The score, on a standing card at the table's far end.
  toy.showPoint = &throw_props::scoreCard(root.transform(), {0, 1.25f, kTableNear + kTableLength - 0.6f}, {-10, 0, 0},
                                          "FLIPS", {0.90f, 0.22f, 0.26f, 1});
  // The floor under the table.
  shape(root.transform(), "Floor", eng::meshes::box({40, 0.1f, 40}), mats::matte({0.80f, 0.74f, 0.86f, 1}),
        {0, -4.25f, 6});

  toy.tut = &throw_props::swipeHint(root.transform(), {0, 0.9f, 1.2f}, "Swipe up to flip the cup");

}

}  // namespace calmora
