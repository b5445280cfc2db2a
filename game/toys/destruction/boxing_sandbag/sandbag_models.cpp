/*
 * Models a bag as a double pendulum and paints its picker tile. buildBag() puts two bodies at the
 * same pivot, a small swivel that tips front to back and the bag that swings side to side on it,
 * and records both in a BoxingItem for the controller to push. The leather, bands, patch and touch
 * area hang below the bag's body and move with it. looks() feeds both buildBag() and picture(), so
 * a tile has the colours of its bag.
 */
#include "game/toys/destruction/boxing_sandbag/sandbag_models.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/contact_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/destruction/boxing_sandbag/boxing_item.h"

#include <cmath>

namespace calmora::sandbags {
namespace {

using eng::Color;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// One finish for body, bands and patch, so that only the colour sets them apart.
std::shared_ptr<eng::Material> leather(Color c) {
  auto m = mats::toyPlastic(c);
  m->setFloat("_Glossiness", 0.45f);
  return m;
}

std::shared_ptr<eng::Material> steel() {
  auto m = mats::metallic({0.7f, 0.72f, 0.78f, 1});
  m->setFloat("_Glossiness", 0.8f);
  return m;
}

// The bag's outline turned round its axis: a domed top, a long barrel, a rounded foot.
eng::Mesh bagBody() {
  // The origin is the centre of the bag's top and the body runs down to -h, so the collider, bands
  // and patch are all placed with negative y.
  const float h = kHeight, r = kRadius;
  std::vector<Vec2> profile;
  // Walked from the bottom centre up the outside to the top centre.
  profile.push_back({0, -h});
  // Starts at 1 because step 0 would repeat the bottom centre point. The foot curves out over 0.22
  // and meets the full radius at y -2.08.
  for (int i = 1; i <= 5; ++i) {
    const float a = static_cast<float>(i) / 5 * 1.5707963f;
    profile.push_back({r * std::sin(a), -h + 0.22f * (1 - std::cos(a))});
  }
  // A bulge of one percent at mid height keeps the barrel from looking like a plain tube.
  profile.push_back({r * 1.01f, -h * 0.5f});
  for (int i = 0; i <= 5; ++i) {
    const float a = static_cast<float>(i) / 5 * 1.5707963f;
    profile.push_back({r * std::cos(a), -0.16f * (1 - std::sin(a))});
  }
  profile.push_back({0, 0});
  return eng::meshes::lathe(profile, 40, {.smoothAngle = 60});
}

void chain(Transform& parent, std::shared_ptr<eng::Material> metal) {
  const int links = 6;
  // Six links share 0.55, about 0.092 each. A link is 0.176 across, so neighbours overlap, and
  // turning every second one by 90 degrees makes them look threaded through each other.
  const float step = (kChain - 0.25f) / static_cast<float>(links);
  for (int i = 0; i < links; ++i) {
    const float y = -0.08f - step * (static_cast<float>(i) + 0.5f);
    shape(parent, "Link", eng::meshes::torus(0.07f, 0.018f, 16, 6), metal, {0, y, 0},
          {0, i % 2 == 0 ? 0.0f : 90.0f, 90});
  }
  // The ring the straps hang from, and the four straps down to the bag's top.
  const float ringY = -kChain + 0.25f;
  shape(parent, "StrapRing", eng::meshes::torus(0.09f, 0.022f, 20, 6), metal, {0, ringY, 0});
  auto strap = mats::matte({0.16f, 0.14f, 0.15f, 1});
  for (int i = 0; i < 4; ++i) {
    // The half step puts the straps at 45, 135, 225 and 315 degrees. They end 0.3 from the axis
    // and 0.02 below the bag's top, where the dome has dropped by about 0.03, so the ends meet the
    // leather.
    const float a = (static_cast<float>(i) + 0.5f) * 1.5707963f;
    const Vec3 path[] = {{0, ringY, 0}, {kRadius * 0.55f * std::cos(a), -kChain - 0.02f, kRadius * 0.55f * std::sin(a)}};
    shape(parent, "Strap", eng::meshes::tube(path, 0.025f, 8), strap);
  }
}

}  // namespace

// The position in this list is the design's id. The list is built once, so the returned reference
// stays good.
const std::vector<BagLook>& looks() {
  static const std::vector<BagLook> all = {
      {{0.78f, 0.2f, 0.2f, 1}, {0.15f, 0.13f, 0.14f, 1}, {0.98f, 0.92f, 0.8f, 1}},
      {{0.16f, 0.16f, 0.19f, 1}, {0.85f, 0.66f, 0.25f, 1}, {0.85f, 0.66f, 0.25f, 1}},
      {{0.2f, 0.38f, 0.7f, 1}, {0.95f, 0.95f, 0.97f, 1}, {0.95f, 0.4f, 0.35f, 1}},
      {{0.95f, 0.58f, 0.68f, 1}, {0.98f, 0.95f, 0.96f, 1}, {0.55f, 0.35f, 0.6f, 1}},
  };
  return all;
}

eng::GameObject& buildBag(Transform& parent, const char* name, Vec3 pivot, float floorY, const BagLook& look) {
  auto metal = steel();
  auto& root = node(parent, name);

  // The swivel swings front to back about the ceiling hook.
  auto& swivel = node(root.transform(), "Swivel", pivot);
  // Swivel and bag are siblings under the root, not parent and child: only the joint further down
  // ties the bag to the swivel.
  shape(swivel.transform(), "SwivelRing", eng::meshes::torus(0.08f, 0.025f, 20, 6), metal, {}, {0, 0, 90});
  swivel.addComponent<eng::SphereCollider>().setRadius(0.08f);
  auto& swivelBody = swivel.addComponent<eng::Rigidbody>();
  swivelBody.setMass(0.15f);
  swivelBody.setAngularDrag(0.8f);
  auto& hook = swivel.addComponent<eng::HingeJoint>();
  hook.axis = Vec3::right();

  // The bag swings side to side about the swivel.
  auto& bag = node(root.transform(), "Sandbag", pivot);
  chain(bag.transform(), metal);
  auto& body = shape(bag.transform(), "BagBody", bagBody(), leather(look.leather), {0, -kChain, 0});
  auto& collider = body.addComponent<eng::CapsuleCollider>();
  collider.setRadius(kRadius);
  // The same height and radius as the mesh; the centre lies half a height down, at -1.15, because
  // the body's origin is its top.
  collider.setHeight(kHeight);
  collider.setCenter({0, -kHeight * 0.5f, 0});
  // Lets a finger that is already down punch by sliding onto the bag, not just by pressing on it.
  body.addComponent<ToyTouch>().takesSlideIn = true;
  auto band = leather(look.band);
  // The bands cover y -0.22 to -0.42 and -1.86 to -2.06, clear of the dome above -0.16 and the
  // foot below -2.08. Their radius of 1.025 times the bag's beats the bulge of 1.01, so the
  // leather does not poke through.
  for (float y : {-0.32f, -kHeight + 0.34f})
    shape(body.transform(), "Band", eng::meshes::cylinder(kRadius * 1.025f, 0.2f, 40, false), band, {0, y, 0});
  // A stitched patch on the front, where the eye aims a punch.
  shape(body.transform(), "Patch", eng::meshes::roundedBox({0.5f, 0.62f, 0.06f}, 0.05f, 4), leather(look.patch),
        {0, -kHeight * 0.5f + 0.1f, -kRadius * 0.98f});
  auto& bagBody = bag.addComponent<eng::Rigidbody>();
  bagBody.setMass(0.4f);  // light enough that a 100 torque swings it about 30 degrees
  bagBody.setAngularDrag(0.6f);
  auto& swing = bag.addComponent<eng::HingeJoint>();
  swing.axis = Vec3::forward();
  // Hinged to the swivel rather than to a fixed point, so a front to back blow on the swivel
  // carries the bag along while it still swings sideways.
  swing.connectedBody = &swivelBody;

  // Placed under the root, which does not swing, and given the bag's body to follow.
  addContactShadow(root.transform(), body.transform(), floorY, kRadius * 1.3f, 6);

  auto& item = bag.addComponent<BoxingItem>();
  item.asta = &bagBody;
  item.astaX = &swivelBody;
  return root;
}

std::shared_ptr<eng::Sprite> picture(const BagLook& look) {
  const int size = 128;
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  eng::paint::Painter p(*tex);
  p.clear();
  namespace paint = eng::paint;
  // Y runs upwards here, with the chain at the top. It starts at 104 and the bag, painted
  // afterwards, reaches 106, so the joint between them is hidden.
  p.stroke(paint::Path::polyline(std::vector<Vec2>{{64, 124}, {64, 104}}), 5, Color{0.6f, 0.62f, 0.68f, 1});
  p.fill(paint::Path::roundedRect({36, 8, 56, 98}, 22), look.leather);
  p.fill(paint::Path::rect({36, 84, 56, 9}), look.band);
  p.fill(paint::Path::rect({36, 20, 56, 9}), look.band);
  p.fill(paint::Path::roundedRect({52, 44, 24, 28}, 4), look.patch);
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace calmora::sandbags
