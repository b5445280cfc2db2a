// The bottle flip's scene: a wooden table seen from the player's end, one inactive template per
// kind of bottle (each: its holder with the flying bottle, and the coaster it stands on), the
// score on a card and the relax meter.
#include "game/toys/throwing/bottle_flip/bottle_flip_scene.h"

#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/contact_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/throwing/bottle_flip/bottle.h"
#include "game/toys/throwing/bottle_flip/bottle_meshes.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

std::shared_ptr<eng::Material> clearPlastic(Color c) {
  auto m = mats::glossy(c);
  m->makeTransparent();
  return m;
}

GameObject& buildTemplate(Transform& parent, Bottle& toy, const bottle_meshes::Kind& k, int index) {
  auto& t = node(parent, std::string("Bottle") + k.name);
  auto& holder = node(t.transform(), "Holder");
  auto& b = node(holder.transform(), "FlyingBottle", {0, 0.06f, 0});
  // Drawn inside out: the liquid, then the label and cap, then the clear shell over them.
  // The look is a child of its own, so shrinking it away leaves the collider's shape alone.
  auto& look = node(b.transform(), "BottleLook");
  shape(look.transform(), "Liquid", bottle_meshes::liquid(k), mats::jelly(k.liquid, k.liquid.a));
  shape(look.transform(), "Label", bottle_meshes::label(k), mats::toyPlastic(k.label));
  shape(look.transform(), "Cap", bottle_meshes::cap(k), mats::toyPlastic(k.cap));
  shape(look.transform(), "Shell", bottle_meshes::shell(k), clearPlastic(k.shell));
  throw_props::hullCollider(b, bottle_meshes::hull(k), 0.7f, 0.15f);
  auto& body = b.addComponent<eng::Rigidbody>();
  body.setMass(4);
  body.setAngularDrag(0.3f);
  b.addComponent<BottleKnock>().toy = &toy;
  // The coaster it stands on.
  shape(t.transform(), "Coaster", eng::meshes::cylinder(k.radius * 1.5f, 0.06f, 40),
        mats::matte(mats::pastel(index * 3 + 1)), {0, 0.03f, 0});
  addContactShadow(t.transform(), b.transform(), 0.062f, k.radius * 1.25f, 2.5f);
  t.setActive(false);
  return t;
}

}  // namespace

void buildBottleFlip(ToyBuild& build) {
  GameObject& root = build.root;
  ToyStageLook look;
  look.focus = {0, 0.9f, 1.6f};
  look.halfExtent = {2.6f, 3.4f};
  look.fieldOfView = 38;
  look.backdropBottom = {0.90f, 0.94f, 0.92f, 1};
  look.backdropTop = {0.98f, 0.93f, 0.88f, 1};
  look.lightDirection = {-0.35f, -0.8f, 0.5f};
  throw_props::tiltedStage(build, look, 18);

  throw_props::woodTable(root.transform(), {0, 0, 3.0f}, {5.6f, 9});

  auto& toyObj = node(root.transform(), "BottleFlip");
  auto& toy = toyObj.addComponent<Bottle>();
  toy.play = &build.play;
  const auto& kinds = bottle_meshes::kinds();
  for (size_t i = 0; i < kinds.size(); ++i)
    toy.bottle2.emplace_back(&buildTemplate(toyObj.transform(), toy, kinds[i], static_cast<int>(i)));
  toy.spawnAt = {0, 0, 0};
  toy.sound = calmora::recipes::whoosh(7);
  toy.landSound = calmora::recipes::thud(4);

  toy.showPoint = &throw_props::scoreCard(root.transform(), {1.7f, 1.0f, 6.4f}, {-8, 8, 0}, "FLIPS",
                                          {0.22f, 0.48f, 0.90f, 1});
  shape(root.transform(), "Floor", eng::meshes::box({40, 0.1f, 40}), mats::matte({0.72f, 0.82f, 0.80f, 1}),
        {0, -4.25f, 6});

}

}  // namespace calmora
