/*
 * Builds the pieces the throwing toys place in their scenes: a tilted stage, hull colliders, wood,
 * a table, a score card and a swipe hint. The table, card and hint are small trees put together
 * from `node` and `shape`, with sizes and offsets chosen so their faces meet. `wood` paints its
 * grain once and shares it between materials. The hint's arrow carries a `HintBob`, which sets its
 * height and opacity from a running clock.
 */
#include "game/toys/common/throw_props.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <cmath>

namespace calmora::throw_props {

using eng::Vec3;
using calmora::node;
using calmora::shape;

eng::Camera& tiltedStage(ToyBuild& build, const ToyStageLook& look, float pitch) {
  ToyLook scaffold;
  scaffold.stageLook = look;
  // The pointer can be followed because `ToyLook::stage` is left at true, so the scaffold makes a
  // camera.
  eng::Camera& cam = *buildToyScaffold(build, scaffold).camera;
  cam.transform().setRotation(eng::Quat::euler(pitch, 0, 0));
  return cam;
}

eng::MeshCollider& hullCollider(eng::GameObject& object, std::span<const Vec3> points, float friction,
                                float bounciness) {
  // The hull is made of the points alone; the triangles only have to name them.
  std::vector<uint32_t> tris;
  // A fan from point 0: four points give (0, 1, 2) and (0, 2, 3), which names them all. Fewer than
  // three points give no triangle.
  for (uint32_t i = 2; i < points.size(); ++i) tris.insert(tris.end(), {0u, i - 1, i});
  auto& collider = object.addComponent<eng::MeshCollider>();
  collider.setMesh(points, tris);
  collider.setConvex(true);
  collider.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{friction, bounciness}));
  return collider;
}

std::shared_ptr<eng::Material> wood(eng::Color tint) {
  static const std::shared_ptr<eng::Texture2D> grain = [] {
    // Planks along v: fine grain lines that wander a little, a darker seam between planks.
    constexpr int w = 128, h = 256, planks = 4;
    const eng::Texture2D wobble = eng::proctex::softNoise(w, h, 24, 5);
    auto t = std::make_shared<eng::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float n = wobble.getPixel(x, y).r / 255.0f;
        // The noise shifts the wave by up to 5 * 0.6 = 3 radians, which makes the lines wander;
        // the result stays within 0 to 1.
        const float line = 0.5f + 0.5f * std::sin((static_cast<float>(x) + n * 5) * 0.6f);
        const int plank = x * planks / w;
        // Gives neighbouring planks different tones: for planks 0 to 3 the remainder is 0, 2, 4,
        // 1, so the tone is 0.9, 0.95, 1 and 0.925.
        const float tone = 0.9f + 0.1f * static_cast<float>((plank * 37) % 5) / 4;
        // Each plank is 128 / 4 = 32 pixels wide, so the seams fall at x 0, 32, 64 and 96.
        const bool seam = x % (w / planks) == 0;
        const float v = seam ? 0.62f : tone * (0.9f + 0.1f * line * line);
        t->setPixel(x, y, eng::toRgba8(v, v * 0.97f, v * 0.93f));
      }
    // Needed for the texture scale of 2 below, which takes u past the edge of the picture.
    t->setWrap(eng::WrapMode::Repeat);
    t->apply();
    return t;
  }();
  // A new material for each call, so a tint stays with its own caller while the grain is shared.
  auto m = eng::materials::toyPlastic(tint);
  m->setFloat("_Glossiness", 0.35f);
  m->mainTexture = grain;
  m->textureScale = {2, 1};
  return m;
}

eng::GameObject& woodTable(eng::Transform& parent, Vec3 centre, eng::Vec2 size) {
  constexpr float kThick = 0.22f;
  // The height in `centre` is ignored; the top is lowered by half its thickness to bring its upper
  // face to y = 0.
  auto& table = node(parent, "Table", {centre.x, 0, centre.z});
  auto& top = shape(table.transform(), "TableTop", eng::meshes::roundedBox({size.x, kThick, size.y}, 0.08f, 6), wood(),
                    {0, -kThick * 0.5f, 0});
  auto& box = top.addComponent<eng::BoxCollider>();
  box.setSize({size.x, kThick, size.y});
  box.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.7f, 0.1f}));
  const auto legMat = wood({0.62f, 0.43f, 0.30f, 1});
  // The low bit of `i` picks the side in x and the high bit the side in z, which covers the four
  // corners. A leg is 4 tall and centred 2 below the underside, so it meets the top.
  for (int i = 0; i < 4; ++i) {
    const float x = (i % 2 ? 1 : -1) * (size.x * 0.5f - 0.35f);
    const float z = (i / 2 ? 1 : -1) * (size.y * 0.5f - 0.35f);
    shape(table.transform(), "TableLeg", eng::meshes::roundedBox({0.28f, 4, 0.28f}, 0.06f, 4), legMat,
          {x, -kThick - 2, z});
  }
  return table;
}

eng::TextMesh& scoreCard(eng::Transform& parent, Vec3 at, Vec3 euler, const std::string& caption, eng::Color ink) {
  auto& card = shape(parent, "ScoreCard", eng::meshes::roundedBox({1.8f, 1.45f, 0.12f}, 0.14f, 6),
                     eng::materials::toyPlastic({0.99f, 0.97f, 0.93f, 1}), at, euler);
  // The card is 0.12 thick, so its face is at z -0.06; the text stands 0.01 in front of it to keep
  // clear of the surface.
  auto& label = node(card.transform(), "ScoreCaption", {0, 0.42f, -0.07f});
  auto& c = label.addComponent<eng::TextMesh>(caption);
  c.characterSize = 0.24f;
  // Squeezes the ink's channels into 0.25 to 0.85, so a dark ink gives a paler caption than the
  // number.
  c.color = {ink.r * 0.6f + 0.25f, ink.g * 0.6f + 0.25f, ink.b * 0.6f + 0.25f, 1};
  auto& number = node(card.transform(), "Score", {0, -0.12f, -0.07f});
  auto& t = number.addComponent<eng::TextMesh>("0");
  t.characterSize = 0.8f;
  t.color = ink;
  return t;
}

std::shared_ptr<eng::Material> hintMaterial() {
  auto m = eng::materials::toyPlastic({1, 0.98f, 0.95f, 1});
  // `HintBob` fades the arrow through its alpha, which an opaque material would not show.
  m->makeTransparent();
  return m;
}

eng::GameObject& swipeHint(eng::Transform& parent, Vec3 at, const std::string& text, float scale) {
  auto& hint = node(parent, "SwipeHint", at);
  hint.transform().setLocalScale({scale, scale, scale});
  const eng::Vec2 arrow[] = {{0, 0.42f}, {0.3f, 0.1f}, {0.11f, 0.1f}, {0.11f, -0.36f},
                             {-0.11f, -0.36f}, {-0.11f, 0.1f}, {-0.3f, 0.1f}};
  auto& a = shape(hint.transform(), "HintArrow",
                  eng::meshes::extrude(arrow, {.depth = 0.08f, .bevel = 0.03f, .bevelSegments = 3}),
                  hintMaterial(), {0, 0.55f, 0});
  // From its first update with a positive period this replaces the local position given above.
  a.addComponent<HintBob>();
  auto& label = node(hint.transform(), "HintText", {0, -0.05f, 0});
  auto& t = label.addComponent<eng::TextMesh>(text);
  t.characterSize = 0.22f;
  t.color = {0.35f, 0.32f, 0.42f, 1};
  return hint;
}

void HintBob::update() {
  t_ += eng::Time::deltaTime();
  // A period of 0 can't be divided by; the arrow then stays where it is.
  if (period <= 0) return;
  const float phase = std::fmod(t_, period) / period;
  transform().setLocalPosition({0, 0.45f + travel * phase, 0});
  // Fades in over the first fifth and out over the last three tenths: phase 0.1 and phase 0.85
  // both give 0.5. It is 0 at both ends, which hides the jump back down.
  const float fade = phase < 0.2f ? phase / 0.2f : (phase > 0.7f ? (1 - phase) / 0.3f : 1);
  // The property block holds the fade for this renderer and leaves the material alone.
  if (auto* r = getComponent<eng::MeshRenderer>()) r->propertyBlock().setColor("_Color", {1, 1, 1, fade});
}

}  // namespace calmora::throw_props
