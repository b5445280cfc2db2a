/*
 * Builds the crocodile from simple meshes and paints its picker picture, both coloured by the same
 * scheme. build() hangs the jaws, body and teeth under one Body node, puts ModelCrocodile on the
 * root above it and links both ways: a tooth knows its model and the model lists its teeth. A
 * press then runs from ToyTouch to ToothCrocodile::Press and, for the marked tooth, on to
 * ModelCrocodile::Snap, which starts the swing of the Head node made here.
 */
#include "game/toys/chance/crocodile/crocodile_models.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/crocodile/crocodile_controller.h"
#include "game/toys/chance/crocodile/crocodile_sounds.h"
#include "game/toys/chance/crocodile/model_crocodile.h"
#include "game/toys/chance/crocodile/tooth_crocodile.h"
#include "game/toys/common/scene_parts.h"

#include <cmath>
#include <string>

namespace calmora::crocodile_models {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

struct Scheme {
  Color skin, belly;
};
// Indexed by model number without a range check, so callers must stay within 0 to kModels - 1, as
// the scene's loops do.
constexpr Scheme kSchemes[kModels] = {
    {{0.36f, 0.72f, 0.36f, 1}, {0.78f, 0.9f, 0.5f, 1}},
    {{0.3f, 0.62f, 0.82f, 1}, {0.72f, 0.88f, 0.96f, 1}},
    {{0.93f, 0.5f, 0.66f, 1}, {0.99f, 0.82f, 0.86f, 1}},
    {{0.6f, 0.46f, 0.84f, 1}, {0.86f, 0.8f, 0.98f, 1}},
};

// Tooth places on the lower jaw (its own space, the snout toward +z): along both sides and
// round the tip.
Vec3 toothAt(int i) {
  // Five teeth a side and two at the tip make up kTeeth. Teeth 0 to 4 run along x = -0.68 from z =
  // -0.35 to 1.01, teeth 5 to 9 mirror them, and teeth 10 and 11 get angles of -0.6 and 0.6
  // radians, which puts them at x of about -0.24 and 0.24, z 1.55. A change of kTeeth needs new
  // places here.
  constexpr int side = 5;
  if (i < side) return {-0.68f, 0, -0.35f + 0.34f * static_cast<float>(i)};
  if (i < 2 * side) return {0.68f, 0, -0.35f + 0.34f * static_cast<float>(i - side)};
  const float a = (static_cast<float>(i - 2 * side) - 0.5f) * 1.2f;
  return {std::sin(a) * 0.42f, 0, 1.45f + std::cos(a) * 0.12f};
}

// Three spheres, each smaller and further forward, so the next pokes out of the last: their fronts
// lie at z = 0.41, 0.47 and 0.52. The pupil's x is scaled by 0.95, which draws both pupils
// slightly towards the middle.
void eye(eng::Transform& head, float x, const std::shared_ptr<eng::Material>& skin) {
  shape(head, "EyeLid", eng::meshes::uvSphere(0.26f, 24, 12), skin, {x, 0.55f, 0.15f});
  shape(head, "Eye", eng::meshes::uvSphere(0.2f, 24, 12), mats::glossy(Color::white()), {x, 0.62f, 0.27f});
  shape(head, "Pupil", eng::meshes::uvSphere(0.09f, 16, 8), mats::glossy({0.08f, 0.08f, 0.1f, 1}), {x * 0.95f, 0.66f, 0.43f});
}

}  // namespace

std::shared_ptr<eng::Sprite> picture(int model) {
  const Scheme& s = kSchemes[model];
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  // A crocodile's face seen from the front: the snout, two eyes on top, a row of teeth.
  p.fill(eng::paint::Path::roundedRect({18, 30, 92, 62}, 26), eng::paint::Brush(s.skin));
  // The mouth goes on before the teeth because later fills cover earlier ones. The five teeth
  // start 14 apart and are 9 wide, so they span x = 30 to 95 inside the mouth's 26 to 102.
  p.fill(eng::paint::Path::roundedRect({26, 62, 76, 14}, 6), eng::paint::Brush(Color{0.95f, 0.45f, 0.5f, 1}));
  for (int i = 0; i < 5; ++i)
    p.fill(eng::paint::Path::rect({30.0f + 14 * static_cast<float>(i), 62, 9, 9}), eng::paint::Brush(Color::white()));
  for (float x : {42.0f, 86.0f}) {
    // The skin circle reaches past the snout's edge at y = 92, so the eyes bulge out of the head.
    p.fill(eng::paint::Path::circle({x, 94}, 15), eng::paint::Brush(s.skin));
    p.fill(eng::paint::Path::circle({x, 96}, 10), eng::paint::Brush(Color::white()));
    p.fill(eng::paint::Path::circle({x, 97}, 5), eng::paint::Brush(Color{0.08f, 0.08f, 0.1f, 1}));
  }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

eng::GameObject& build(eng::Transform& parent, int model, CrocodileController& controller, eng::GameObject& reset,
                       ToyPlay& play) {
  const Scheme& s = kSchemes[model];
  auto skin = mats::glossy(s.skin);
  skin->setFloat("_Glossiness", 0.55f);
  auto belly = mats::toyPlastic(s.belly);
  auto gum = mats::toyPlastic({0.96f, 0.5f, 0.56f, 1});
  auto enamel = mats::glossy({0.99f, 0.98f, 0.94f, 1});

  auto& croc = node(parent, "Model" + std::to_string(model));
  // The turning part; its snout (local +z) faces the player.
  auto& body = node(croc.transform(), "Body", {}, {0, 180, 0});
  // Body has to stay the first child of the model, since CrocodileController::asseX() takes child
  // 0 as the part to turn. A part hung on the root instead would stay still during a drag.
  auto& b = body.transform();
  auto& lower = shape(b, "LowerJaw", eng::meshes::roundedBox({1.75f, 0.42f, 2.5f}, 0.2f, 6), skin, {0, -0.05f, 0.45f});
  shape(b, "Chin", eng::meshes::roundedBox({1.6f, 0.12f, 2.3f}, 0.06f, 4), belly, {0, -0.26f, 0.45f});
  shape(b, "Gum", eng::meshes::roundedBox({1.5f, 0.08f, 2.2f}, 0.04f, 4), gum, {0, 0.17f, 0.45f});
  shape(b, "Tongue", eng::meshes::uvSphere(0.5f, 24, 12), mats::glossy({0.86f, 0.3f, 0.38f, 1}), {0, 0.19f, 0.1f}, {},
        {0.9f, 0.12f, 1.3f});
  (void)lower;
  // The body, legs and tail behind the head.
  shape(b, "Belly", eng::meshes::capsule(0.8f, 3.0f, 24, 8), skin, {0, -0.05f, -1.7f}, {90, 0, 0}, {1.1f, 1, 0.7f});
  // The lowest bit of i picks the side and i / 2 the pair: legs 0 and 1 are the front left and
  // right at z = -1, legs 2 and 3 the rear ones at z = -2.4.
  for (int i = 0; i < 4; ++i)
    shape(b, "Leg", eng::meshes::capsule(0.22f, 0.7f, 16, 6), skin,
          {i % 2 ? 0.85f : -0.85f, -0.45f, i / 2 ? -2.4f : -1.0f}, {0, 0, i % 2 ? -35.0f : 35.0f});
  // Tipped by -90 degrees about x so that the point faces away from the snout; the 0.6 scale on
  // the cone's own z then flattens its height.
  shape(b, "Tail", eng::meshes::cone(0.55f, 2.2f, 24), skin, {0, -0.1f, -3.6f}, {-90, 0, 0}, {1, 1, 0.6f});
  for (int i = 0; i < 4; ++i)
    shape(b, "Scute", eng::meshes::cone(0.14f, 0.22f, 12), belly, {0, 0.55f, -0.9f - 0.45f * static_cast<float>(i)});

  // The upper jaw on its hinge at the back of the mouth.
  auto& head = node(b, "Head", {0, 0.2f, -0.75f});
  // This node's origin is the hinge, and the jaw's parts lie ahead of it along z, so a turn about
  // x swings them together. A negative angle lifts the snout: at -40 degrees a point 2.3 ahead
  // rises by about 1.5.
  auto& h = head.transform();
  shape(h, "UpperJaw", eng::meshes::roundedBox({1.8f, 0.5f, 2.55f}, 0.22f, 6), skin, {0, 0.22f, 1.2f});
  shape(h, "Palate", eng::meshes::roundedBox({1.5f, 0.06f, 2.25f}, 0.03f, 4), gum, {0, -0.04f, 1.2f});
  shape(h, "Brow", eng::meshes::roundedBox({1.5f, 0.35f, 0.8f}, 0.16f, 4), skin, {0, 0.45f, 0.3f});
  eye(h, -0.45f, skin);
  eye(h, 0.45f, skin);
  for (float x : {-0.18f, 0.18f})
    shape(h, "Nostril", eng::meshes::uvSphere(0.07f, 12, 6), mats::matte({0.15f, 0.3f, 0.15f, 1}), {x, 0.48f, 2.3f});

  // The logic sits on the root, and Head is the one node it moves; ModelCrocodile sets the jaw's
  // angle there in start() and during the snap.
  auto& logic = croc.addComponent<ModelCrocodile>();
  logic.Head = &h;
  logic.btnReset = &reset;
  logic.controller = &controller;
  logic.play = &play;
  logic.clipHeadDrop = crocodile_sounds::snap();
  const auto click = crocodile_sounds::tooth();
  for (int i = 0; i < kTeeth; ++i) {
    // Moves the place from the jaw's space to Body's. The crown then spans y = 0.17 to 0.43 around
    // the gum's top at 0.21, so its foot is buried; pressed down by 0.14, it still shows 0.08.
    const Vec3 at = toothAt(i) + Vec3{0, 0.24f, 0.45f};
    auto& tooth = node(b, "Tooth" + std::to_string(i), at);
    auto& crown = shape(tooth.transform(), "Enamel", eng::meshes::roundedBox({0.2f, 0.26f, 0.2f}, 0.08f, 4), enamel, {0, 0.06f, 0});
    auto& box = tooth.addComponent<eng::BoxCollider>();
    // Slimmer along the row than the tooth, so from the camera's height no box hides the
    // tooth behind it.
    box.setSize({0.26f, 0.26f, 0.18f});
    // The same 0.06 lift as the crown's, so the box is centred on the tooth as it stands before a
    // press.
    box.setCenter({0, 0.06f, 0});
    auto& t = tooth.addComponent<ToothCrocodile>();
    t.modelCrocodile = &logic;
    t.clickClip = click;
    t.crown = &crown.transform();
    t.play = &play;
    tooth.addComponent<ToyTouch>().onPress.addWired(t, &ToothCrocodile::Press);
    // Pushed in order, so an index in this list is also the number in the tooth's name and the one
    // snappingTooth() returns.
    logic.toothCrocodiles.push_back(&t);
  }
  croc.setActive(false);
  return croc;
}

}  // namespace calmora::crocodile_models
