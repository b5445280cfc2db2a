/*
 * Builds a doll from simple meshes and paints the flat tile that stands for it in the picker. Both
 * take the same DollLook, so hair, dress, trim, bow and bun agree between the model and its tile.
 * Parts are placed in heights above the feet, with the face towards -z, and left and right pairs
 * come from loops over s = -1 and 1. Skin, eye and cheek colours are written out separately in
 * buildDoll and picture, so a change to one needs the same change in the other.
 */
#include "game/toys/destruction/doll_viewer/doll_models.h"

#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/world.h"
#include "game/toys/common/scene_parts.h"

#include <vector>

namespace calmora::dolls {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace meshes = eng::meshes;

// Part heights are added to this: the head's centre is 2.42 above the feet, at -1.55 + 2.42 =
// 0.87, and with a radius of 0.38 its top comes to 1.25.
constexpr float kLift = -1.55f;  // the doll's feet below its middle

std::shared_ptr<eng::Material> porcelain(Color c) {
  auto m = mats::glossy(c);
  m->setFloat("_Glossiness", 0.92f);
  m->setFloat("_Specular", 0.7f);
  return m;
}

std::shared_ptr<eng::Material> fabric(Color c) {
  auto m = mats::matte(c);
  m->setFloat("_Glossiness", 0.2f);
  return m;
}

void buildStand(eng::Transform& t) {
  const auto wood = mats::toyPlastic({0.62f, 0.42f, 0.27f, 1});
  wood->setFloat("_Glossiness", 0.55f);
  // Profile points are {radius, height}, starting and ending at radius 0 so that the turned solid
  // is closed below and above. The top is at 0.1 and the shape is placed 0.1 below kLift, which
  // brings the upper face level with the feet.
  const Vec2 base[] = {{0, -0.2f}, {0.92f, -0.2f}, {0.98f, -0.14f}, {0.98f, -0.08f}, {0.84f, -0.02f},
                       {0.8f, 0.04f}, {0.62f, 0.1f}, {0, 0.1f}};
  shape(t, "Stand", meshes::lathe(base, 48), wood, {0, kLift - 0.1f, 0});
  const auto brass = mats::metallic({0.93f, 0.78f, 0.42f, 1});
  shape(t, "StandPost", meshes::cylinder(0.045f, 1.3f, 16), brass, {0, kLift + 0.55f, 0.28f});
  // At this height the skirt is about 0.52 in radius, so a ring of 0.27 stays hidden inside it. A
  // narrower skirt would let the holder show.
  shape(t, "StandHolder", meshes::torus(0.27f, 0.03f, 40, 10), brass, {0, kLift + 1.2f, 0}, {0, 0, 0}, {1, 1, 0.9f});
}

}  // namespace

const std::vector<DollLook>& looks() {
  // A look's position is its design id: the scene makes tiles and doll templates by walking this
  // list in order, so moving an entry changes which doll an id brings up.
  static const std::vector<DollLook> all = {
      {{0.98f, 0.84f, 0.50f, 1}, {0.55f, 0.72f, 0.95f, 1}, {1.0f, 0.98f, 0.95f, 1}, {0.36f, 0.52f, 0.90f, 1}, false},
      {{0.42f, 0.27f, 0.18f, 1}, {0.93f, 0.52f, 0.60f, 1}, {1.0f, 0.94f, 0.86f, 1}, {0.99f, 0.92f, 0.80f, 1}, true},
      {{0.16f, 0.14f, 0.18f, 1}, {0.72f, 0.62f, 0.92f, 1}, {1.0f, 1.0f, 1.0f, 1}, {0.95f, 0.40f, 0.50f, 1}, false},
      {{0.85f, 0.45f, 0.22f, 1}, {0.52f, 0.82f, 0.68f, 1}, {0.99f, 0.97f, 0.90f, 1}, {0.98f, 0.80f, 0.36f, 1}, true},
  };
  return all;
}

eng::GameObject& buildDoll(eng::Transform& parent, const char* name, const DollLook& d) {
  eng::GameObject& root = node(parent, name);
  eng::Transform& t = root.transform();
  buildStand(t);
  const auto skin = porcelain({0.99f, 0.93f, 0.89f, 1});
  const auto dress = fabric(d.dress);
  const auto trim = fabric(d.trim);
  const auto hair = mats::toyPlastic(d.hair);
  hair->setFloat("_Glossiness", 0.6f);
  const auto shoes = porcelain({0.25f, 0.2f, 0.22f, 1});
  const float y0 = kLift;

  // Shoes, stockings, the bell skirt with its petticoat hem, the bodice and its collar.
  for (float s : {-1.0f, 1.0f}) {
    shape(t, "Leg", meshes::capsule(0.085f, 0.62f, 16, 6), trim, {0.14f * s, y0 + 0.42f, 0});
    shape(t, "Shoe", meshes::capsule(0.09f, 0.3f, 16, 6), shoes, {0.14f * s, y0 + 0.12f, -0.05f}, {90, 0, 0});
  }
  // The skirt closes at 1.52 above the feet and the bodice starts at 1.45, so the two overlap by
  // 0.07 and leave no gap. The sash at 1.5 goes round the join.
  const Vec2 skirt[] = {{0, y0 + 0.55f}, {0.72f, y0 + 0.55f}, {0.76f, y0 + 0.62f}, {0.66f, y0 + 0.95f},
                        {0.46f, y0 + 1.32f}, {0.3f, y0 + 1.5f}, {0, y0 + 1.52f}};
  shape(t, "Skirt", meshes::lathe(skirt, 48), dress);
  shape(t, "Hem", meshes::torus(0.72f, 0.055f, 48, 10), trim, {0, y0 + 0.6f, 0});
  shape(t, "Sash", meshes::torus(0.31f, 0.05f, 40, 10), fabric(d.bow), {0, y0 + 1.5f, 0});
  const Vec2 bodice[] = {{0, y0 + 1.45f}, {0.3f, y0 + 1.45f}, {0.32f, y0 + 1.7f}, {0.27f, y0 + 1.98f},
                         {0.12f, y0 + 2.04f}, {0, y0 + 2.04f}};
  shape(t, "Bodice", meshes::lathe(bodice, 40), dress);
  shape(t, "Collar", meshes::torus(0.17f, 0.06f, 32, 10), trim, {0, y0 + 2.02f, 0}, {0, 0, 0}, {1, 0.7f, 1});
  // Puffed sleeves and porcelain arms hanging a little away from the skirt.
  for (float s : {-1.0f, 1.0f}) {
    shape(t, "Sleeve", meshes::uvSphere(0.15f, 24, 12), dress, {0.33f * s, y0 + 1.9f, 0}, {}, {1, 0.9f, 1});
    // The tilt takes its sign from s, so the arms mirror each other and lean outward going down.
    // Over the 0.26 from arm centre to hand that shifts them by about 0.06, from 0.42 to the
    // hand's 0.48; change the angle and the hand must move too.
    shape(t, "Arm", meshes::capsule(0.065f, 0.55f, 16, 6), skin, {0.42f * s, y0 + 1.62f, 0}, {0, 0, 14 * s});
    shape(t, "Hand", meshes::uvSphere(0.08f, 16, 8), skin, {0.48f * s, y0 + 1.36f, -0.02f});
  }
  // Head: the glazed face, hair cap and curls, eyes with a glint, cheeks, lips, a bow.
  const float hy = y0 + 2.42f;
  shape(t, "Neck", meshes::cylinder(0.08f, 0.14f, 16), skin, {0, y0 + 2.1f, 0});
  shape(t, "Head", meshes::uvSphere(0.38f, 40, 20), skin, {0, hy, 0});
  // Slightly larger than the head, 0.405 against 0.38, so the cap lies outside the skin instead of
  // flickering through it. The tip of -25 degrees and the shift towards +z go with a face on the
  // other side.
  shape(t, "Hair", meshes::hemisphere(0.405f, 40, 10, false), hair, {0, hy + 0.02f, 0.05f}, {-25, 0, 0});
  // Its front reaches z = 0.1 - 0.39 * 0.9 = -0.25, short of the face at -0.38, so it fills out
  // the back without covering the features.
  shape(t, "HairBack", meshes::uvSphere(0.39f, 32, 16), hair, {0, hy - 0.05f, 0.1f}, {}, {1, 1.05f, 0.9f});
  if (d.bun) {
    shape(t, "Bun", meshes::uvSphere(0.2f, 24, 12), hair, {0, hy + 0.4f, 0.12f});
  } else {
    // Three curls a side, stepping down and back: 0.12, 0.28 and 0.44 below the head's centre, at
    // z 0.04, 0.07 and 0.10.
    for (float s : {-1.0f, 1.0f})
      for (int i = 0; i < 3; ++i)
        shape(t, "Curl", meshes::uvSphere(0.11f, 16, 8), hair,
              {0.36f * s, hy - 0.12f - 0.16f * static_cast<float>(i), 0.04f + 0.03f * static_cast<float>(i)});
  }
  const auto bow = fabric(d.bow);
  for (float s : {-1.0f, 1.0f})
    shape(t, "Bow", meshes::uvSphere(0.11f, 16, 8), bow, {0.26f + 0.12f * s, hy + 0.3f, -0.1f}, {0, 0, 30 * s},
          {1.4f, 0.8f, 0.5f});
  shape(t, "BowKnot", meshes::uvSphere(0.05f, 12, 6), bow, {0.26f, hy + 0.3f, -0.14f});
  const auto eye = porcelain({0.18f, 0.22f, 0.36f, 1});
  const auto glint = mats::unlit(Color::white());
  const auto cheek = porcelain({0.98f, 0.66f, 0.68f, 1});
  for (float s : {-1.0f, 1.0f}) {
    // The head's surface here is at about z -0.357 and the flattened eye reaches -0.34 - 0.033 =
    // -0.373, so it stands just proud of the skin. A larger head would swallow it.
    shape(t, "Eye", meshes::uvSphere(0.055f, 16, 8), eye, {0.13f * s, hy + 0.02f, -0.34f}, {}, {1, 1.2f, 0.6f});
    // The 0.018 shift is not multiplied by s, so both glints sit on the same side of their eyes,
    // as from one light.
    shape(t, "Glint", meshes::uvSphere(0.016f, 8, 4), glint, {0.13f * s + 0.018f, hy + 0.05f, -0.38f});
    shape(t, "Cheek", meshes::uvSphere(0.06f, 16, 8), cheek, {0.2f * s, hy - 0.1f, -0.31f}, {}, {1, 0.7f, 0.4f});
  }
  shape(t, "Lips", meshes::uvSphere(0.04f, 12, 6), porcelain({0.86f, 0.32f, 0.40f, 1}), {0, hy - 0.17f, -0.355f}, {},
        {1.3f, 0.7f, 0.5f});
  return root;
}

std::shared_ptr<eng::Sprite> picture(const DollLook& d) {
  const int size = 128;
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  eng::paint::Painter p(*tex);
  p.clear();
  namespace paint = eng::paint;
  const Vec2 skirt[] = {{30, 10}, {98, 10}, {78, 62}, {50, 62}};
  p.fill(paint::Path::polygon(skirt), d.dress);
  p.fill(paint::Path::roundedRect({28, 8, 72, 8}, 4), d.trim);
  p.fill(paint::Path::roundedRect({50, 58, 28, 18}, 6), d.dress);
  // Fills cover what was painted before them. The hair disc of radius 30 goes down first, the face
  // of 24 leaves a rim of it showing, and the fringe then covers the top of the face.
  p.fill(paint::Path::circle({64, 92}, 30), d.hair);
  p.fill(paint::Path::circle({64, 88}, 24), Color{0.99f, 0.93f, 0.89f, 1});
  p.fill(paint::Path::ellipse({64, 108}, 26, 12), d.hair);
  if (d.bun) p.fill(paint::Path::circle({64, 122}, 9), d.hair);
  p.fill(paint::Path::circle({56, 90}, 3.5f), Color{0.18f, 0.22f, 0.36f, 1});
  p.fill(paint::Path::circle({72, 90}, 3.5f), Color{0.18f, 0.22f, 0.36f, 1});
  p.fill(paint::Path::circle({52, 82}, 4), Color{0.98f, 0.66f, 0.68f, 0.8f});
  p.fill(paint::Path::circle({76, 82}, 4), Color{0.98f, 0.66f, 0.68f, 0.8f});
  p.fill(paint::Path::ellipse({84, 112}, 10, 6), d.bow);
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace calmora::dolls
