/*
 * Builds a knife from three drawn shapes under one node, and a plastic material whose colour comes
 * from a generated noise texture.
 */
#include "game/toys/common/kitchen_props.h"

#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "game/toys/common/scene_parts.h"

namespace calmora::kitchen {

namespace mats = eng::materials;
using eng::Vec2;

eng::GameObject& chefKnife(eng::Transform& parent) {
  auto& knife = node(parent, "Knife");
  // A chef's knife: straight edge rising to the tip, the spine, the bolster.
  const Vec2 blade[] = {{-0.9f, 0.0f}, {1.2f, 0.0f}, {1.6f, 0.1f}, {1.9f, 0.28f}, {1.4f, 0.52f}, {-0.9f, 0.62f}};
  auto steel = mats::metallic({0.86f, 0.88f, 0.92f, 1});
  // The parts overlap along X so that no gap shows: the blade's heel is at -0.9, the handle, 1.2
  // long about -1.6, ends at -1.0, and the bolster spans -1.02 to -0.88 across both.
  shape(knife.transform(), "Blade", eng::meshes::extrude(blade, {.depth = 0.04f, .bevel = 0.012f}), steel);
  shape(knife.transform(), "Bolster", eng::meshes::roundedBox({0.14f, 0.5f, 0.12f}, 0.04f), steel, {-0.95f, 0.36f, 0});
  shape(knife.transform(), "Handle", eng::meshes::roundedBox({1.2f, 0.26f, 0.2f}, 0.1f),
        mats::toyPlastic({0.36f, 0.22f, 0.14f, 1}), {-1.6f, 0.48f, 0});
  return knife;
}

std::shared_ptr<eng::Material> woodGrain(eng::Color a, eng::Color b, std::uint32_t seed) {
  auto m = mats::toyPlastic(eng::Color::white());
  // White underneath leaves the two tones to the texture. The alpha of `a` and `b` is ignored, and
  // each call generates a new texture.
  m->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(32, 512, 5, seed, eng::toRgba8(a.r, a.g, a.b, 1), eng::toRgba8(b.r, b.g, b.b, 1), 3));
  return m;
}

}  // namespace calmora::kitchen
