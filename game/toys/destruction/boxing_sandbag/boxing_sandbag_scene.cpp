// The punching bag's scene: a gym corner (a plank floor, a brick-red wall, a steel beam with its
// hook), one inactive bag template per design, the impact burst, the punch counter and the
// picker.
#include "game/toys/destruction/boxing_sandbag/boxing_sandbag_scene.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/contact_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/boxing_sandbag/boxing_sandbag.h"
#include "game/toys/destruction/boxing_sandbag/sandbag_models.h"

#include <string>

namespace calmora {
namespace {

using eng::Vec3;
namespace mats = eng::materials;

// The point both hinges of a bag turn about. The bag's foot hangs 0.8 + 2.3 below it, at y -0.4,
// which leaves 0.95 of air above the floor.
constexpr Vec3 kPivot{0, 2.7f, 0};
constexpr float kFloor = -1.35f;

// Scenery is placed from kFloor and kPivot, so moving either one takes its props along. The floor
// box is 0.2 thick and sits 0.1 low, which puts its upper face exactly at kFloor.
void buildGym(eng::Transform& root) {
  shape(root, "Floor", eng::meshes::box({12, 0.2f, 8}), throw_props::wood({0.8f, 0.6f, 0.42f, 1}),
        {0, kFloor - 0.1f, 2});
  shape(root, "Wall", eng::meshes::box({14, 10, 0.2f}), mats::matte({0.72f, 0.42f, 0.38f, 1}), {0, 2, 3.2f});
  shape(root, "Skirting", eng::meshes::roundedBox({14, 0.3f, 0.12f}, 0.04f, 3), mats::toyPlastic({0.3f, 0.26f, 0.26f, 1}),
        {0, kFloor + 0.15f, 3.05f});
  auto steel = mats::metallic({0.4f, 0.42f, 0.48f, 1});
  shape(root, "Beam", eng::meshes::roundedBox({12, 0.4f, 0.5f}, 0.06f, 3), steel, {0, kPivot.y + 0.42f, 0});
  // Spans y 2.72 to 2.96: its upper end is sunk into the beam, whose underside is at 2.92, and its
  // lower end stops just above the pivot.
  shape(root, "Hook", eng::meshes::cylinder(0.05f, 0.24f, 12), steel, {0, kPivot.y + 0.14f, 0});
}

eng::ParticleSystem& addImpactBurst(eng::GameObject& o) {
  auto& fx = o.addComponent<eng::ParticleSystem>();
  fx.duration = 0.15f;
  fx.looping = false;
  fx.playOnAwake = false;
  // No steady stream: the 26 sparks of the burst are all that one play() gives. The cap of 80
  // leaves room for three bursts in the air at once, as quick punches can overlap.
  fx.rateOverTime = 0;
  fx.bursts.push_back({0, 26});
  fx.maxParticles = 80;
  fx.startLifetime = {0.25f, 0.5f};
  fx.startSpeed = {2.5f, 5.5f};
  fx.startSize = {0.06f, 0.16f};
  fx.startColor = eng::ColorRange({1, 0.96f, 0.8f, 1}, {1, 0.75f, 0.45f, 1});
  fx.drag = 4;
  fx.shape.type = eng::ParticleShapeType::Sphere;
  // punched() moves this emitter to each new hit point, and in world space the sparks already
  // flying do not jump along with it.
  fx.simulationSpace = eng::SimulationSpace::World;
  fx.useUnscaledTime = true;  // the sparks fly on through the hit-stop
  return fx;
}

}  // namespace

void buildBoxingSandbag(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  // The view spans y from 0.55 - 2.6 = -2.05 to 3.15, which takes in both the floor and the pivot.
  look.stageLook.focus = {0, 0.55f, 0};
  look.stageLook.halfExtent = {2.0f, 2.6f};
  look.stageLook.backdropBottom = {0.62f, 0.38f, 0.36f, 1};
  look.stageLook.backdropTop = {0.78f, 0.52f, 0.46f, 1};
  look.stageLook.ambient = {{0.82f, 0.76f, 0.78f, 1}, {0.56f, 0.46f, 0.42f, 1}, 1};
  // Tiles and templates are both made by walking looks() in order, so the id the picker reports is
  // also the index of the template.
  for (const auto& b : sandbags::looks()) look.designs.push_back(sandbags::picture(b));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  buildGym(toy.root.transform());

  eng::GameObject& object = world.createObject("BoxingSandbag", &toy.root.transform());
  auto& c = object.addComponent<BoxingSandbag>();
  c.play = &toy.play;
  c.suonoPugno = calmora::recipes::thud(11);
  c.boxings.copyName = "Bag";
  const auto& all = sandbags::looks();
  for (size_t i = 0; i < all.size(); ++i) {
    auto& bag = sandbags::buildBag(object.transform(), ("Model" + std::to_string(i)).c_str(), kPivot, kFloor, all[i]);
    auto& touch = *bag.getComponentInChildren<ToyTouch>(true);
    // Each template reports to the one controller, which is why the punch count and the swipe
    // timer carry on when the bag is changed.
    touch.onPress.addWired(c, &BoxingSandbag::Press);
    touch.onEnter.addWired(c, &BoxingSandbag::SlideIn);
    // No bag hangs when this function ends; OnEarned() swaps one in and takes over the two bodies
    // that the punches push.
    bag.setActive(false);
    c.boxings.templates.emplace_back(&bag);
  }

  auto& burst = node(object.transform(), "PunchBurst");
  c.particellaTransform = &burst.transform();
  c.particellaTransformSystem = &addImpactBurst(burst);
  // The counter hangs on the wall beside the bag.
  auto& card = throw_props::scoreCard(object.transform(), {-1.5f, 1.9f, 3.0f}, {0, 0, 0}, "PUNCHES",
                                      {0.7f, 0.2f, 0.2f, 1});
  // Scaled through the parent, so anything that hangs there beside the text shrinks with it.
  card.transform().parent()->setLocalScale({0.7f, 0.7f, 0.7f});
  c.scrittaPugni = &card;
  if (scaffold.camera) {
    auto& shake = scaffold.camera->gameObject().addComponent<eng::CameraShake>();
    // A punch starts the shake and then sets the time scale to 0, so on scaled time the shake
    // would stand still during the hit-stop.
    shake.useUnscaledTime = true;
    c.shake = &shake;
  }
  scaffold.picker->onEarned.addWired(c, &BoxingSandbag::OnEarned);
}

}  // namespace calmora
