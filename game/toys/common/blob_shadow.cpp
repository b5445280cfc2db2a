/*
 * Draws a shadow as a flat textured quad that follows its caster. The white blob texture and the
 * unit quad are made once and shared by all shadows, while each shadow gets its own material, for
 * its strength, and its own ShadowSprite, which holds the caster and the offset.
 */
#include "game/toys/common/blob_shadow.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/scene/world.h"
#include "game/input/shadow_sprite.h"

#include <memory>

namespace calmora {
namespace {

std::shared_ptr<eng::Texture2D> blobTexture() {
  static const std::shared_ptr<eng::Texture2D> tex = [] {
    auto t = std::make_shared<eng::Texture2D>(64, 64);
    eng::paint::Painter p(*t);
    p.clear(eng::Color::clear());
    // The fade ends at the circle's own radius, 31 of the 32 texels to the border, so neither the
    // disc nor the quad shows a hard edge.
    p.fill(eng::paint::Path::circle({32, 32}, 31),
           eng::paint::Brush::radial({32, 32}, 31, 31,
                                     {{0, eng::Color{1, 1, 1, 1}}, {0.45f, eng::Color{1, 1, 1, 0.7f}},
                                      {1, eng::Color{1, 1, 1, 0}}}));
    t->apply();
    return t;
  }();
  return tex;
}

}  // namespace

eng::GameObject& addBlobShadow(eng::Transform& parent, eng::Transform& caster, float radius, eng::Vec3 offset,
                               float strength) {
  static const std::shared_ptr<eng::Mesh> quad = std::make_shared<eng::Mesh>(eng::meshes::quad({1, 1}));
  auto& o = parent.gameObject().world().createObject(caster.gameObject().name() + "Shadow", &parent);
  // The quad is 2.4 radii wide rather than 2, because the rim fades out: a radius of 0.5 gives a
  // width of 1.2.
  o.transform().setLocalScale({radius * 2.4f, radius * 2.4f, 1});
  // The texture is white, so this colour gives the tint and strength the alpha at the centre.
  auto mat = eng::materials::unlit(eng::Color{0.25f, 0.18f, 0.28f, strength});
  mat->mainTexture = blobTexture();
  mat->makeTransparent();
  o.addComponent<eng::MeshRenderer>(quad, mat);
  auto& follow = o.addComponent<ShadowSprite>();
  follow.parent = &caster;
  follow.offset = offset;
  // Places the shadow at once, so it is right even before ShadowSprite first moves it.
  o.transform().setPosition(caster.position() + offset);
  return o;
}

}  // namespace calmora
