/*
 * Lays a soft dark quad under a target and refits it every frame. addContactShadow() builds the
 * quad and hands over the settings; follow() then works out position, size and opacity from the
 * target's height above floorY. The mesh and material are shared between patches, so the fade goes
 * into each renderer's property block and not into the material.
 */
#include "game/toys/common/contact_shadow.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace calmora {
namespace {

std::shared_ptr<eng::Material> shadowMaterial() {
  static const std::shared_ptr<eng::Material> m = [] {
    auto mat = eng::materials::unlit(eng::Color::white());
    mat->mainTexture = std::make_shared<eng::Texture2D>(
        eng::proctex::radialGradient(64, 64, eng::toRgba8(0.05f, 0.04f, 0.08f, 1), eng::toRgba8(0.05f, 0.04f, 0.08f, 0)));
    mat->makeTransparent();
    return mat;
  }();
  return m;
}

}  // namespace

void ContactShadow::follow() {
  eng::Transform* t = target.get();
  auto* r = getComponent<eng::MeshRenderer>();
  if (!r) return;
  if (!t) {
    // The patch goes with its object.
    world().destroy(gameObject());
    return;
  }
  if (!t->gameObject().activeInHierarchy()) {
    // Only the renderer is switched off, so the component keeps running and can show the patch
    // again.
    if (r->enabled()) r->setEnabled(false);
    return;
  }
  const eng::Vec3 p = t->position();
  if (p.y < floorY - 0.5f) {  // put away under the floor
    if (r->enabled()) r->setEnabled(false);
    return;
  }
  // 0 at the floor, 1 at fadeHeight and above; the max keeps a fadeHeight of zero from dividing by
  // zero.
  const float h = std::clamp((p.y - floorY) / std::max(fadeHeight, 0.01f), 0.0f, 1.0f);
  if (!r->enabled()) r->setEnabled(true);
  // The small lift keeps the quad from flickering against the floor surface.
  transform().setPosition({p.x, floorY + 0.004f, p.z});
  // With radius 0.5 and h = 0.5 the patch is 0.775 across instead of 1, at half its opacity.
  const float s = radius * 2 * (1 - 0.45f * h);
  transform().setLocalScale({s, s, s});
  r->propertyBlock().setColor("_Color", {1, 1, 1, opacity * (1 - h)});
}

ContactShadow& addContactShadow(eng::Transform& parent, eng::Transform& target, float floorY, float radius,
                                float fadeHeight) {
  static const std::shared_ptr<eng::Mesh> quad = std::make_shared<eng::Mesh>(eng::meshes::quad({1, 1}));
  auto& o = parent.gameObject().world().createObject("Shadow", &parent);
  o.transform().setRotation(eng::Quat::euler(90, 0, 0));  // lying on the floor, facing up
  o.addComponent<eng::MeshRenderer>(quad, shadowMaterial());
  auto& s = o.addComponent<ContactShadow>();
  s.target = &target;
  s.floorY = floorY;
  s.radius = radius;
  s.fadeHeight = fadeHeight;
  return s;
}

}  // namespace calmora
