/*
 * Makes everything seen and heard at the table out of code: meshes, keyed clips, painted pictures
 * and synthesised sounds. The clips find the eater's parts by node path, so the names given in
 * buildGirl and arm have to match the paths keyed in the three clip functions. A dish is known by
 * its index in kDishes, and the same index picks its model in buildDish, its picture in pictures
 * and its sound in chewing, so a new or moved dish has to be changed in all of them together.
 */
#include "game/toys/food/mukbang/mukbang_look.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_sounds.h"

#include <cmath>
#include <string>

namespace calmora::mukbang_look {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace paint = eng::paint;

const Color kSkin{1.0f, 0.84f, 0.74f, 1};
const Color kHair{0.30f, 0.18f, 0.14f, 1};
const Color kShirt{0.55f, 0.78f, 0.92f, 1};
const Color kBlush{1.0f, 0.62f, 0.66f, 1};
const Color kMouth{0.62f, 0.16f, 0.22f, 1};
// The food colours from here on are used by both the models and the menu pictures, so changing one
// keeps the two alike.
const Color kNoodle{0.99f, 0.88f, 0.55f, 1};
const Color kDough{0.99f, 0.95f, 0.86f, 1};
const Color kCrust{0.86f, 0.52f, 0.20f, 1};
const Color kSalmon{1.0f, 0.55f, 0.38f, 1};
const Color kCream{1.0f, 0.93f, 0.90f, 1};
const Color kBerry{0.90f, 0.16f, 0.24f, 1};

// Factors for the Mouth node's scale.y, not heights. Idle holds the closed one, opening ends on
// the open one, and chewing goes between closed and 0.16.
constexpr float kMouthClosed = 0.08f, kMouthOpen = 0.34f;
constexpr float kJawY = -0.32f;  // the clips key the jaw's local height, so from here

// All three clips key the same seven properties, even where a value stays constant, so that no
// lean or open mouth is left over from the state before. First and last keys are equal here, which
// lets the loop close without a jump.
std::shared_ptr<eng::AnimationClip> idleClip() {
  auto c = std::make_shared<eng::AnimationClip>("MukbangGirl_Idle");
  c->setKeys("Head", "rotation.z", {{0, -3}, {1.6f, 3}, {3.2f, -3}});
  c->setKeys("Head", "rotation.x", {{0, 0}, {3.2f, 0}});
  c->setKeys("Body", "scale.y", {{0, 1}, {1.6f, 1.03f}, {3.2f, 1}});
  c->setKeys("Head/Jaw/Mouth", "scale.y", {{0, kMouthClosed}, {3.2f, kMouthClosed}});
  c->setKeys("Head/Jaw", "position.y", {{0, kJawY}, {3.2f, kJawY}});
  c->setKeys("ArmR", "rotation.x", {{0, -20}, {3.2f, -20}});
  c->setKeys("ArmL", "rotation.x", {{0, -20}, {1.6f, -24}, {3.2f, -20}});
  return c;
}

// Played once, not looped. It takes 0.35 s against the one second the food is in flight, so the
// mouth is open well before the food arrives.
std::shared_ptr<eng::AnimationClip> openClip() {
  auto c = std::make_shared<eng::AnimationClip>("MukbangGirl_OpenMouth");
  c->setKeys("Head", "rotation.z", {{0, 0}, {0.35f, 0}});
  c->setKeys("Head", "rotation.x", {{0, 0}, {0.35f, 10}});  // leans toward the food
  c->setKeys("Body", "scale.y", {{0, 1}, {0.35f, 1}});
  c->setKeys("Head/Jaw/Mouth", "scale.y", {{0, kMouthClosed}, {0.35f, kMouthOpen}});
  c->setKeys("Head/Jaw", "position.y", {{0, kJawY}, {0.35f, kJawY - 0.06f}});
  c->setKeys("ArmR", "rotation.x", {{0, -20}, {0.35f, -50}});
  c->setKeys("ArmL", "rotation.x", {{0, -20}, {0.35f, -30}});
  return c;
}

// A one second loop with two bites: the mouth is open at 0, 0.5 and 1 and shut at 0.25 and 0.75.
// The jaw drops by 0.04 on the same keys, so the two tracks have to be retimed together, and with
// them the two bites in chewing.
std::shared_ptr<eng::AnimationClip> eatClip() {
  auto c = std::make_shared<eng::AnimationClip>("MukbangGirl_Eat");
  c->setKeys("Head", "rotation.z", {{0, -2}, {0.5f, 2}, {1.0f, -2}});
  c->setKeys("Head", "rotation.x", {{0, 4}, {0.25f, 0}, {0.5f, 4}, {0.75f, 0}, {1.0f, 4}});
  c->setKeys("Body", "scale.y", {{0, 1}, {1.0f, 1}});
  c->setKeys("Head/Jaw/Mouth", "scale.y",
             {{0, 0.16f}, {0.25f, kMouthClosed}, {0.5f, 0.16f}, {0.75f, kMouthClosed}, {1.0f, 0.16f}});
  c->setKeys("Head/Jaw", "position.y",
             {{0, kJawY - 0.04f}, {0.25f, kJawY}, {0.5f, kJawY - 0.04f}, {0.75f, kJawY}, {1.0f, kJawY - 0.04f}});
  c->setKeys("ArmR", "rotation.x", {{0, -35}, {0.5f, -45}, {1.0f, -35}});
  c->setKeys("ArmL", "rotation.x", {{0, -25}, {1.0f, -25}});
  return c;
}

// side is -1 or 1 and mirrors the shoulder's place and its outward tilt. The pivot is at the
// shoulder with the parts hanging below, so a clip turning this one node swings the whole arm. The
// -20 about x is the value the idle clip starts from.
void arm(eng::Transform& girl, const char* name, float side) {
  auto& a = node(girl, name, {0.78f * side, 0.15f, 0}, {-20, 0, 14 * side});
  shape(a.transform(), "Sleeve", eng::meshes::capsule(0.2f, 0.7f, 20, 6), mats::softBody(kShirt), {0, -0.3f, 0});
  shape(a.transform(), "Forearm", eng::meshes::capsule(0.15f, 0.8f, 18, 6), mats::softBody(kSkin), {0, -0.85f, 0.05f});
  shape(a.transform(), "Hand", eng::meshes::uvSphere(0.17f, 18, 10), mats::softBody(kSkin), {0, -1.25f, 0.08f});
}

eng::Mesh plateMesh(float r) {
  // The outline runs from the centre of the underside out to the rim and back over the top to the
  // axis, which gives the plate a thickness. For r = 1.25 the flat top lies at height 0.1 and
  // reaches out to 0.85; buildDish sets the food at 0.08, just below that surface.
  const Vec2 p[] = {{0, 0}, {r * 0.62f, 0}, {r * 0.7f, 0.05f}, {r, 0.16f}, {r - 0.05f, 0.2f}, {r * 0.68f, 0.1f}, {0, 0.1f}};
  return eng::meshes::lathe(p, 48);
}

void ramen(eng::Transform& f) {
  const Vec2 bowl[] = {{0, 0.1f}, {0.5f, 0.1f}, {0.9f, 0.45f}, {1.0f, 0.85f}, {0.93f, 0.86f}, {0.84f, 0.5f}, {0.4f, 0.2f}, {0, 0.2f}};
  shape(f, "Bowl", eng::meshes::lathe(bowl, 48), mats::glossy({0.88f, 0.26f, 0.24f, 1}));
  // The disc's edge ends inside the bowl's wall. At height 0.72 the wall runs from about 0.895 to
  // 0.968, so a radius of 0.93 leaves no gap and does not show outside.
  shape(f, "Broth", eng::meshes::disc(0.93f, 40), mats::glossy({0.96f, 0.70f, 0.36f, 1}), {0, 0.72f, 0}, {-90, 0, 0});
  for (int k = 0; k < 5; ++k) {
    // Five strands from x = -0.45 to 0.35. Their paths stay between 0.74 and 0.8, just over the
    // broth at 0.72, and the 0.045 thickness lets the low ends dip into it.
    const float x = -0.45f + 0.2f * static_cast<float>(k);
    const Vec3 path[] = {{x, 0.74f, -0.5f}, {x + 0.08f, 0.8f, -0.2f}, {x - 0.06f, 0.76f, 0.1f}, {x + 0.05f, 0.8f, 0.4f}};
    shape(f, "Noodle", eng::meshes::tube(path, 0.045f, 8), mats::softBody(kNoodle));
  }
  for (int k = 0; k < 2; ++k) {
    const float x = k ? 0.42f : -0.35f;
    shape(f, "Egg", eng::meshes::hemisphere(0.22f, 20, 6), mats::softBody(kDough), {x, 0.74f, 0.35f}, {0, 0, 0}, {1, 0.5f, 1.3f});
    // The flattened egg tops out at 0.74 + 0.22 * 0.5 = 0.85, so the yolk at 0.855 lies just clear
    // of it and is not hidden.
    shape(f, "Yolk", eng::meshes::disc(0.11f, 20), mats::glossy({1.0f, 0.66f, 0.12f, 1}), {x, 0.855f, 0.35f}, {-90, 0, 0});
  }
  shape(f, "Nori", eng::meshes::box({0.35f, 0.5f, 0.02f}), mats::matte({0.12f, 0.22f, 0.16f, 1}), {0.3f, 0.95f, -0.55f}, {-10, 0, 0});
}

void dumplings(eng::Transform& f) {
  for (int k = 0; k < 5; ++k) {
    // Five places 72 degrees apart on an oval of 0.55 by 0.45, which leaves the middle free for
    // the sauce. The 57 degree steps below only turn each dumpling, so they do not all face the
    // same way.
    const float a = 6.2832f * static_cast<float>(k) / 5;
    const Vec3 at{0.55f * std::cos(a), 0.22f, 0.45f * std::sin(a)};
    shape(f, "Dumpling", eng::meshes::hemisphere(0.3f, 24, 8), mats::softBody(kDough), at, {0, 57 * static_cast<float>(k), 0},
          {1.2f, 0.8f, 0.8f});
    // The 0.24 lift is the dome's height, 0.3 * 0.8, so the pleat lies along the top. It shares
    // the dumpling's turn to stay lined up with it.
    shape(f, "Pleat", eng::meshes::capsule(0.05f, 0.55f, 10, 4), mats::softBody(kDough), at + Vec3{0, 0.24f, 0},
          {0, 57 * static_cast<float>(k), 90});
  }
  shape(f, "Sauce", eng::meshes::cylinder(0.2f, 0.12f, 24), mats::glossy({0.35f, 0.16f, 0.08f, 1}), {0, 0.18f, 0});
}

void chicken(eng::Transform& f) {
  for (int k = 0; k < 3; ++k) {
    const float x = -0.55f + 0.55f * static_cast<float>(k), turn = -30.0f + 30.0f * static_cast<float>(k);
    // Meat and bone hang on one node, so a single turn of -30, 0 or 30 degrees fans out the whole
    // drumstick.
    auto& leg = node(f, "Drumstick", {x, 0.32f, 0.05f * static_cast<float>(k)}, {0, turn, 0});
    shape(leg.transform(), "Meat", eng::meshes::icosphere(0.3f, 2), mats::toyPlastic(kCrust), {0, 0, 0.1f}, {}, {0.85f, 0.75f, 1.3f});
    shape(leg.transform(), "Bone", eng::meshes::capsule(0.06f, 0.5f, 10, 4), mats::matte(kDough), {0, 0.02f, -0.45f}, {90, 0, 0});
  }
  shape(f, "Lettuce", eng::meshes::hemisphere(0.3f, 16, 4), mats::softBody({0.55f, 0.82f, 0.38f, 1}), {0.6f, 0.2f, -0.5f},
        {}, {1.2f, 0.3f, 1});
}

void sushi(eng::Transform& f) {
  for (int k = 0; k < 4; ++k) {
    // Centres at -0.66, -0.22, 0.22 and 0.66, even about the plate's middle.
    const float x = -0.66f + 0.44f * static_cast<float>(k);
    shape(f, "Rice", eng::meshes::roundedBox({0.34f, 0.22f, 0.6f}, 0.09f, 4), mats::softBody(kDough), {x, 0.24f, 0});
    // The rice ends at 0.35 and the fish spans 0.34 to 0.42, a slight overlap that hides the seam.
    // The stripe, a little wider than the fish, pokes out of its top and sides.
    shape(f, "Fish", eng::meshes::roundedBox({0.4f, 0.08f, 0.7f}, 0.04f, 3), mats::glossy(kSalmon), {x, 0.38f, 0});
    shape(f, "Stripe", eng::meshes::box({0.41f, 0.015f, 0.05f}), mats::matte(kCream), {x, 0.425f, 0.15f});
  }
  shape(f, "Wasabi", eng::meshes::icosphere(0.1f, 1), mats::softBody({0.55f, 0.8f, 0.3f, 1}), {0.75f, 0.2f, 0.45f});
}

void cake(eng::Transform& f) {
  // The layers stack from 0.14 to 0.42, 0.42 to 0.50 and 0.495 to 0.745. The filling is 0.01 wider
  // than the others, so it shows as a band. Changing one height means moving the layers and
  // berries above it.
  shape(f, "Sponge", eng::meshes::cylinder(0.6f, 0.28f, 40), mats::softBody({1.0f, 0.86f, 0.6f, 1}), {0, 0.28f, 0});
  shape(f, "Filling", eng::meshes::cylinder(0.61f, 0.08f, 40), mats::softBody({1.0f, 0.6f, 0.68f, 1}), {0, 0.46f, 0});
  shape(f, "Top", eng::meshes::cylinder(0.6f, 0.25f, 40), mats::softBody(kCream), {0, 0.62f, 0});
  for (int k = 0; k < 5; ++k) {
    const float a = 6.2832f * static_cast<float>(k) / 5;
    shape(f, "Berry", eng::meshes::icosphere(0.12f, 2), mats::glossy(kBerry), {0.4f * std::cos(a), 0.82f, 0.4f * std::sin(a)},
          {}, {1, 1.25f, 1});
  }
}

}  // namespace

// Head, neck, arms and Body are siblings under Girl, so the breathing that scales Body stretches
// the torso and collar but not the rest.
eng::Animator& buildGirl(eng::Transform& parent, Vec3 at) {
  auto& girl = node(parent, "Girl", at);
  eng::Transform& g = girl.transform();
  auto& body = node(g, "Body");
  shape(body.transform(), "Torso", eng::meshes::capsule(0.72f, 1.0f, 32, 8), mats::softBody(kShirt), {0, -0.45f, 0});
  shape(body.transform(), "Collar", eng::meshes::torus(0.34f, 0.07f, 32, 8), mats::softBody(Color::white()), {0, 0.42f, 0.05f});
  shape(g, "Neck", eng::meshes::cylinder(0.2f, 0.4f, 20), mats::softBody(kSkin), {0, 0.55f, 0});
  auto& head = node(g, "Head", {0, 1.45f, 0});
  eng::Transform& h = head.transform();
  shape(h, "Face", eng::meshes::uvSphere(0.78f, 40, 20), mats::softBody(kSkin));
  // Larger than the face but set back: its front reaches about 0.68 where the face reaches 0.78,
  // so the face stays uncovered.
  shape(h, "Hair", eng::meshes::uvSphere(0.84f, 40, 20), mats::softBody(kHair), {0, 0.12f, -0.12f}, {}, {1, 0.98f, 0.95f});
  shape(h, "Fringe", eng::meshes::hemisphere(0.8f, 32, 8), mats::softBody(kHair), {0, 0.3f, 0.08f}, {-20, 0, 0}, {1, 0.55f, 1});
  for (float side : {-1.0f, 1.0f}) {
    shape(h, "Bun", eng::meshes::uvSphere(0.3f, 20, 10), mats::softBody(kHair), {0.7f * side, 0.62f, -0.1f});
    shape(h, "Eye", eng::meshes::uvSphere(0.085f, 16, 8), mats::glossy({0.12f, 0.08f, 0.1f, 1}), {0.28f * side, 0.08f, 0.72f},
          {}, {1, 1.3f, 0.6f});
    shape(h, "Blush", eng::meshes::uvSphere(0.12f, 16, 8), mats::softBody(kBlush), {0.44f * side, -0.14f, 0.6f}, {0, 35 * side, 0},
          {1, 0.6f, 0.3f});
  }
  // Jaw is kept apart from the squashed Mouth shape: clips move the one and scale the other, and
  // food flying here aims at an unscaled node. Both start on the idle clip's values.
  auto& jaw = node(h, "Jaw", {0, kJawY, 0.7f});
  shape(jaw.transform(), "Mouth", eng::meshes::uvSphere(0.5f, 24, 12), mats::glossy(kMouth), {}, {}, {0.36f, kMouthClosed, 0.12f});
  arm(g, "ArmL", -1);
  arm(g, "ArmR", 1);

  auto& anim = girl.addComponent<eng::Animator>();
  // Chewing loops because the controller's timer, not the clip, decides how long a meal lasts.
  // These names are the ones the controller plays.
  anim.addState("MukbangGirl_Idle", idleClip(), true);
  anim.addState("MukbangGirl_OpenMouth", openClip(), false);
  anim.addState("MukbangGirl_Eat", eatClip(), true);
  return anim;
}

// Returns the Jaw node, which carries the mouth. It needs a rig made by buildGirl, since the
// result of find is used without a check.
eng::Transform& mouthOf(eng::Animator& girl) {
  return *girl.transform().find("Head/Jaw");
}

// i has to be from 0 to kDishCount - 1, as it indexes kDishes before the switch is reached.
eng::GameObject& buildDish(eng::Transform& parent, int i) {
  auto& dish = node(parent, kDishes[i].name);
  shape(dish.transform(), "China", plateMesh(1.25f), mats::glossy({0.98f, 0.98f, 0.96f, 1}));
  shape(dish.transform(), "PlateRim", eng::meshes::torus(1.18f, 0.025f, 48, 6), mats::glossy(eng::materials::pastel(i)), {0, 0.18f, 0});
  auto& food = node(dish.transform(), "Food", {0, 0.08f, 0});
  // The bowl is shrunk to fit the plate. The scene reads this scale afterwards as the one Arrive
  // restores, so it has to be set here and not later.
  if (i == 0) food.transform().setLocalScale({0.85f, 0.85f, 0.85f});
  switch (i) {
    case 0: ramen(food.transform()); break;
    case 1: dumplings(food.transform()); break;
    case 2: chicken(food.transform()); break;
    case 3: sushi(food.transform()); break;
    default: cake(food.transform()); break;
  }
  // Sits on the plate rather than on the food, so it does not shrink or fly off with a bite. It
  // spans heights from -0.2 to 1.2, enough to take in both plate and food.
  auto& box = dish.addComponent<eng::BoxCollider>();
  box.setSize({2.6f, 1.4f, 2.4f});
  box.setCenter({0, 0.5f, 0});
  return dish;
}

// One picture per dish, in the order of kDishes. y grows downwards, and later fills cover earlier
// ones, so the order of drawing matters.
std::vector<std::shared_ptr<eng::Sprite>> pictures() {
  std::vector<std::shared_ptr<eng::Sprite>> out;
  for (int i = 0; i < kDishCount; ++i) {
    auto tex = std::make_shared<eng::Texture2D>(128, 128);
    paint::Painter p(*tex);
    p.clear();
    p.fill(paint::Path::ellipse({64, 78}, 56, 30), Color{0.97f, 0.97f, 0.95f, 1});
    switch (i) {
      case 0:
        p.fill(paint::Path::ellipse({64, 64}, 44, 16), Color{0.96f, 0.70f, 0.36f, 1});
        // Drawn after the broth to hide its lower half, which leaves the upper half showing as the
        // surface in the bowl.
        p.fill(paint::Path().moveTo({20, 64}).cubicTo({24, 110}, {104, 110}, {108, 64}).close(), Color{0.88f, 0.26f, 0.24f, 1});
        for (int k = 0; k < 4; ++k)
          p.stroke(paint::Path().moveTo({40 + 14.0f * k, 60}).quadTo({46 + 14.0f * k, 40}, {40 + 14.0f * k, 22}), 4, kNoodle);
        break;
      case 1:
        for (int k = 0; k < 3; ++k) {
          p.fill(paint::Path::ellipse({34 + 30.0f * k, 66}, 17, 14), kDough);
          p.stroke(paint::Path().moveTo({22 + 30.0f * k, 62}).quadTo({34 + 30.0f * k, 50}, {46 + 30.0f * k, 62}), 2.5f,
                   Color{0.85f, 0.78f, 0.66f, 1});
        }
        break;
      case 2:
        for (int k = 0; k < 2; ++k) {
          p.fill(paint::Path::ellipse({46 + 36.0f * k, 64}, 22, 16), kCrust);
          p.fill(paint::Path::roundedRect({40 + 36.0f * k, 30, 10, 22}, 5), kDough);
        }
        break;
      case 3:
        for (int k = 0; k < 3; ++k) {
          p.fill(paint::Path::roundedRect({22 + 30.0f * k, 56, 26, 22}, 7), kDough);
          // Covers the top 4 pixels of the rice. At 30 wide and 30 apart, the three slices meet
          // edge to edge.
          p.fill(paint::Path::roundedRect({20 + 30.0f * k, 48, 30, 12}, 5), kSalmon);
        }
        break;
      default:
        p.fill(paint::Path::roundedRect({32, 44, 64, 36}, 8), Color{1.0f, 0.86f, 0.6f, 1});
        p.fill(paint::Path::rect({32, 56, 64, 7}), Color{1.0f, 0.6f, 0.68f, 1});
        p.fill(paint::Path::roundedRect({30, 36, 68, 12}, 6), kCream);
        p.fill(paint::Path::circle({64, 30}, 10), kBerry);
        break;
    }
    tex->apply();
    out.push_back(eng::Sprite::fromTexture(tex));
  }
  return out;
}

eng::audio::ClipPtr chewing(int dish) {
  using namespace eng::audio::synth;
  // Two bites a second: soft dishes squish low, crisp ones crunch higher.
  const float crisp = dish == 2 ? 2.2f : dish == 0 ? 0.6f : 1.0f;
  // One second long, like the eat clip, with bites at 0 and 0.5. For dish 2 the low burst is
  // filtered at 700 * 2.2 = 1540 Hz and the high one at 5280 Hz with gain 0.66; for dish 0 they
  // fall to 420 Hz, 1440 Hz and 0.18.
  SynthBuilder b(1.0f);
  for (int k = 0; k < 2; ++k) {
    const float t = 0.5f * static_cast<float>(k);
    addNoiseBurst(b, t, {.filter = FilterType::LowPass, .hz = 700 * crisp, .q = 0.8f, .attack = 0.01f, .tau = 0.09f, .gain = 0.7f},
                  static_cast<std::uint64_t>(11 + dish * 7 + k));
    addNoiseBurst(b, t + 0.04f, {.filter = FilterType::BandPass, .hz = 2400 * crisp, .q = 1.2f, .attack = 0.003f, .tau = 0.03f,
                                 .gain = 0.3f * crisp},
                  static_cast<std::uint64_t>(31 + dish * 5 + k));
    addTone(b, t, 110, 0.01f, 0.06f, 0.25f);
  }
  b.highPass(40.0f, 4);  // felt, not heard
  finishOneShot(b, 0.7f, 0.05f);
  return b.build("mukbang:chew" + std::to_string(dish));
}

eng::audio::ClipPtr plateSlide() { return calmora::recipes::glassClink(3); }

void registerSounds() {
  constexpr const char* kToy = "MUKBANG";
  for (int i = 0; i < static_cast<int>(kDishCount); ++i) {
    // i is captured by value, so each recipe keeps its own dish even when it runs after the loop
    // has ended.
    registerToyClip(kToy, "chewing" + std::to_string(i), [i] { return chewing(i); }, {.loop = true, .transientSeconds = kAttacksThroughout});
  }
  registerToyClip(kToy, "plateSlide", [] { return plateSlide(); }, {.transientSeconds = 0.25f});
}

}  // namespace calmora::mukbang_look
