/*
 * Keeps a soft dark quad on the floor beneath a caster. buildFloorShadow() lays the quad flat and
 * fills in the settings; postUpdate() then moves, widens and fades it by the caster's height. The
 * mesh and material are made on first use and shared, so each shadow writes its opacity to its own
 * property block.
 */
#include "game/toys/common/floor_shadow.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <memory>

namespace calmora {

void FloorShadow::postUpdate() {
  eng::Transform* c = caster.get();
  if (!c) return;
  const eng::Vec3 p = c->position();
  // With floorY 0 and reach 3, a caster at 1.5 gives 0.5: the shadow is 1.3 times its size and at
  // half its opacity.
  const float h = std::clamp((p.y - floorY) / std::max(reach, 1e-3f), 0.0f, 1.0f);
  transform().setPosition({p.x, floorY, p.z});
  const float spread = 1 + 0.6f * h;
  // The quad is turned 90 degrees about X, so its local Y scale sets the extent along Z.
  transform().setLocalScale({size.x * spread, size.y * spread, 1});
  const float a = opacity * (1 - h);
  // shown_ starts at -1, which no opacity of zero or more equals, so the first frame writes the
  // colour.
  if (a != shown_) {
    shown_ = a;
    if (auto* r = getComponent<eng::MeshRenderer>()) r->propertyBlock().setColor("_Color", eng::Color{0, 0, 0, a});
  }
}

const std::shared_ptr<eng::Mesh>& floorShadowQuad() {
  static const std::shared_ptr<eng::Mesh> quad = std::make_shared<eng::Mesh>(eng::meshes::quad({1, 1}));
  return quad;
}

const std::shared_ptr<eng::Material>& floorShadowMaterial() {
  static const std::shared_ptr<eng::Material> material = [] {
    auto m = std::make_shared<eng::Material>(eng::ShaderId::Unlit);
    // The disc is white and gets its black from "_Color", which leaves other users free to tint
    // it.
    m->mainTexture = std::make_shared<eng::Texture2D>(
        eng::proctex::radialGradient(64, 64, eng::Rgba8{255, 255, 255, 255}, eng::Rgba8{255, 255, 255, 0}));
    m->makeTransparent();
    m->cull = eng::CullMode::Off;
    return m;
  }();
  return material;
}

FloorShadow& buildFloorShadow(eng::Transform& parent, eng::Transform* caster, float floorY, eng::Vec2 size,
                            float opacity) {
  auto& o = parent.gameObject().world().createObject("Shadow", &parent);
  o.transform().setLocalEulerAngles({90, 0, 0});
  o.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial());
  auto& s = o.addComponent<FloorShadow>();
  s.caster = caster;
  s.floorY = floorY;
  s.size = size;
  s.opacity = opacity;
  return s;
}

}  // namespace calmora
