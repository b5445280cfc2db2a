/*
 * Builds the look and sound of the chopping board in code: meshes, materials, knife clips,
 * pictures and sounds. The radius function of a Kind is sampled by buildVegetable, buildSlice and
 * picture alike, so a change of shape reaches the mesh, the colliders and the picker together.
 * buildVegetable splits the length into slices, hands their bodies to CarotaPezzi in cut order and
 * returns a root that is still switched off. The sounds draw on a random generator made from a
 * seed and one shared salt.
 */
#include "game/toys/food/carrot/carrot_look.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/math/vec2.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "game/toys/common/kitchen_props.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/food/carrot/carota_pezzi.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora::carrot_look {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
using namespace eng::audio::synth;

constexpr std::uint32_t kSalt = 0x63686f70;

// Thin at the tip and widest at the crown. The last factor rounds the tip and reaches 1 at s =
// 0.25; at s = 0 the radius is 0.42 * 0.22 * 0.25, about 0.023.
float carrotR(float s, float l) {
  const float u = std::clamp(s / l, 0.0f, 1.0f);
  return 0.42f * (1 - 0.78f * (1 - u) * (1 - u)) * std::min(1.0f, 0.25f + s * 3.0f);
}
// Here u runs from -1 to 1, and the eighth power keeps the middle almost flat while rounding both
// ends. The floor of 0.02 leaves the ends a radius near 0.057 instead of zero.
float cucumberR(float s, float l) {
  const float u = std::clamp(2 * s / l - 1, -1.0f, 1.0f);
  return 0.4f * std::sqrt(std::max(0.02f, 1 - std::pow(std::abs(u), 8.0f))) * (1 + 0.04f * std::sin(s * 3));
}
// The cubed taper fills out sooner than the carrot's squared one, and the tip's rounding is over
// at s = 0.28.
float daikonR(float s, float l) {
  const float u = std::clamp(s / l, 0.0f, 1.0f);
  return 0.5f * (1 - 0.6f * (1 - u) * (1 - u) * (1 - u)) * std::min(1.0f, 0.3f + s * 2.5f);
}
float eggplantR(float s, float l) {
  const float u = std::clamp(s / l, 0.0f, 1.0f);
  // Fat at the bottom (cut first), narrowing to the stem.
  return (0.3f + 0.32f * std::cos(u * 1.45f)) * std::min(1.0f, 0.3f + s * 2.2f);
}

std::shared_ptr<eng::Mesh> share(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

// The gradient runs from the core's colour to the flesh's; the white base leaves it untinted.
std::shared_ptr<eng::Material> fleshMaterial(const Kind& k) {
  auto m = mats::softBody(Color::white());
  m->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::radialGradient(64, 64, eng::toRgba8(k.core.r, k.core.g, k.core.b, 1), eng::toRgba8(k.flesh.r, k.flesh.g, k.flesh.b, 1)));
  return m;
}

// One slice: the skin between s0 and s1 (lathed round Y, then laid along Z) and its two faces.
eng::GameObject& buildSlice(eng::Transform& parent, const Kind& k, float length, float s0, float s1, int index,
                            bool tip, const std::shared_ptr<eng::Material>& skin,
                            const std::shared_ptr<eng::Material>& flesh) {
  // Lengths are taken from the slice's middle, so its body turns about its own centre once it is
  // loose.
  const float mid = (s0 + s1) / 2;
  auto& o = node(parent, "Slice" + std::to_string(index), {0, 0, mid});
  std::vector<Vec2> profile;
  // The profile starts and ends on the axis, which closes the skin at both ends.
  profile.push_back({0, s0 - mid});
  const int steps = 6;
  float rMax = 0;
  for (int i = 0; i <= steps; ++i) {
    const float s = s0 + (s1 - s0) * static_cast<float>(i) / steps;
    const float r = tip && i == 0 ? 0.0f : k.radius(s, length);
    rMax = std::max(rMax, r);
    // The tip's first ring would repeat the axis point already pushed, so it is left out.
    if (!(tip && i == 0)) profile.push_back({r, s - mid});
  }
  profile.push_back({0, s1 - mid});
  // The drawing sits on a child because CarotaPezzi::show switches the children and leaves the
  // body's own object active.
  auto& look = node(o.transform(), "Look", {}, {90, 0, 0});
  look.addComponent<eng::MeshRenderer>(share(eng::meshes::lathe(profile, 28)), skin);
  // The cut faces in the flesh's colour, a hair outside the skin's own ends.
  static const std::shared_ptr<eng::Mesh> disc = share(eng::meshes::disc(1, 28));
  // One unit disc serves all faces, scaled to 96% of the radius at its end so that it stays within
  // the skin's outline. The tip closes to a point and needs no near face.
  const float r0 = k.radius(s0, length), r1 = k.radius(s1, length);
  // The disc faces -Z: turned to face down the axis at the near end, up it at the far end.
  if (!tip) shape(look.transform(), "Face0", *disc, flesh, {0, s0 - mid - 0.003f, 0}, {-90, 0, 0}, {r0 * 0.96f, r0 * 0.96f, 1});
  shape(look.transform(), "Face1", *disc, flesh, {0, s1 - mid + 0.003f, 0}, {90, 0, 0}, {r1 * 0.96f, r1 * 0.96f, 1});
  auto& box = o.addComponent<eng::BoxCollider>();
  // The box is 90% of the widest diameter, and 2% shorter than the slice so that neighbours in the
  // whole vegetable do not overlap.
  box.setSize({rMax * 1.8f, rMax * 1.8f, (s1 - s0) * 0.98f});
  auto& body = o.addComponent<eng::Rigidbody>();
  body.setMass(0.2f);
  body.setKinematic(true);
  return o;
}

// Here z is the crown's distance from the end piece's middle, since the top is a child of that
// slice and moves and hides with it.
void addTop(eng::Transform& end, const Kind& k, float z, float r) {
  if (k.top == 2) return;
  if (k.top == 0) {
    // Feathery leaf stalks fanning out of the crown.
    auto leaf = mats::softBody({0.36f, 0.66f, 0.28f, 1});
    for (int i = 0; i < 5; ++i) {
      // Degrees, from -40 to 40 in steps of 20; 0.0174 turns them into radians for the sines.
      const float a = -40.0f + 20.0f * static_cast<float>(i);
      const Vec3 path[] = {{0, 0, 0}, {0.1f * std::sin(a * 0.0174f), 0.12f, 0.5f}, {0.3f * std::sin(a * 0.0174f), 0.35f, 1.1f}};
      shape(end, "Leaf", eng::meshes::tube(path, 0.045f, 6), leaf, {0, 0, z}, {0, a * 0.5f, 0});
    }
    return;
  }
  // A green calyx hugging the stem end, and the stem.
  auto green = mats::toyPlastic({0.3f, 0.5f, 0.25f, 1});
  shape(end, "Calyx", eng::meshes::hemisphere(r * 1.05f, 20, 6), green, {0, 0, z - 0.12f}, {90, 0, 0}, {1, 0.55f, 1});
  shape(end, "Stem", eng::meshes::cylinder(0.07f, 0.45f, 10), green, {0, 0, z + 0.2f}, {90, 0, 0});
}

}  // namespace

// The order matters: the scene uses a kind's position here as its index for the picture, the
// template and the parking place.
const std::vector<Kind>& kinds() {
  static const std::vector<Kind> k = {
      {"carrot", 8, 0.8f, 1.1f, {0.96f, 0.50f, 0.14f, 1}, {0.98f, 0.62f, 0.22f, 1}, {1.0f, 0.80f, 0.40f, 1}, carrotR, 0},
      {"cucumber", 5, 1.3f, 1.1f, {0.22f, 0.46f, 0.22f, 1}, {0.80f, 0.90f, 0.62f, 1}, {0.93f, 0.97f, 0.80f, 1}, cucumberR, 2},
      {"daikon", 5, 1.3f, 1.2f, {0.96f, 0.95f, 0.90f, 1}, {0.97f, 0.97f, 0.93f, 1}, {1.0f, 1.0f, 0.97f, 1}, daikonR, 0},
      {"eggplant", 4, 1.3f, 1.3f, {0.36f, 0.16f, 0.42f, 1}, {0.94f, 0.91f, 0.76f, 1}, {0.86f, 0.82f, 0.62f, 1}, eggplantR, 1},
  };
  return k;
}

eng::GameObject& buildVegetable(eng::Transform& parent, const Kind& k, int index) {
  const float length = k.width * static_cast<float>(k.slices - 1) + k.endLength;
  // Laid so that its underside touches the board all along: tipped by the taper.
  const float r0 = k.radius(0.05f, length), r1 = k.radius(length * 0.8f, length);
  // The axis climbs by the gain in radius. The carrot is 7 * 0.8 + 1.1 = 6.7 long, and its radii
  // of about 0.04 and 0.41 give a tilt of just under 4 degrees.
  const float tilt = std::atan2(r1 - r0, length * 0.8f) * 57.2958f;
  auto& root = node(parent, "Vegetable" + std::to_string(index), {0, r0, 0}, {-tilt, 0, 0});
  auto& slices = node(root.transform(), "Slices");
  auto& pezzi = slices.addComponent<CarotaPezzi>();
  auto skin = k.top == 1 ? mats::glossy(k.skin) : mats::softBody(k.skin);
  auto flesh = fleshMaterial(k);
  for (int i = 0; i < k.slices; ++i) {
    const float s0 = k.width * static_cast<float>(i);
    // The end piece takes whatever is left: for the carrot, slice 7 runs from 5.6 to 6.7.
    const float s1 = i == k.slices - 1 ? length : s0 + k.width;
    auto& s = buildSlice(slices.transform(), k, length, s0, s1, i, i == 0, skin, flesh);
    pezzi.pezziCarota.emplace_back(s.getComponent<eng::Rigidbody>());
    if (i == k.slices - 1) addTop(s.transform(), k, (s1 - s0) / 2, k.radius(length, length));
  }
  // The caller switches it on, after noting the rest pose and hiding the slices.
  root.setActive(false);
  return root;
}

eng::GameObject& buildKnife(eng::Transform& parent) { return kitchen::chefKnife(parent); }

// Holds the same two channels that the chop moves, so the knife has a height and an angle to rest
// at.
std::shared_ptr<eng::AnimationClip> knifeRest(float restY) {
  auto c = std::make_shared<eng::AnimationClip>("KnifeRest");
  c->setKeys("", "position.y", {{0, restY}, {1, restY}}, false);
  c->setKeys("", "rotation.z", {{0, 0}, {1, 0}}, false);
  return c;
}

// The blade is on the board from 0.05 s to 0.09 s, within Carota::kChopSeconds, and the whole
// stroke lasts 0.26 s.
std::shared_ptr<eng::AnimationClip> knifeChop(float restY) {
  auto c = std::make_shared<eng::AnimationClip>("Chop");
  // Down hard through the vegetable, a beat on the board, back up easy.
  c->setKeys("", "position.y", {{0, restY}, {0.05f, 0.0f}, {0.09f, 0.0f}, {0.26f, restY}});
  c->setKeys("", "rotation.z", {{0, 0}, {0.05f, -4}, {0.09f, -4}, {0.26f, 0}});
  return c;
}

std::shared_ptr<eng::Sprite> picture(const Kind& k) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  // The vegetable lying across, and one slice standing in front showing its flesh.
  eng::paint::Path body;
  // The outline goes along one side and back along the other. It samples the radius at a nominal
  // length of 5, at 55 pixels to the unit, so the carrot's crown of 0.42 reaches 23 pixels from
  // the axis.
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const float u = static_cast<float>(i) / n;
    if (i == 0) body.moveTo({16, 70});
    body.lineTo({16 + 96 * u, 70 + 110 * k.radius(u * 5, 5) * 0.5f});
  }
  for (int i = n; i >= 0; --i) {
    const float u = static_cast<float>(i) / n;
    body.lineTo({16 + 96 * u, 70 - 110 * k.radius(u * 5, 5) * 0.5f});
  }
  body.close();
  p.fill(body, eng::paint::Brush(k.skin));
  p.stroke(body, 2, eng::paint::Brush(Color{0, 0, 0, 0.2f}));
  if (k.top == 0) {
    const eng::Color leaf{0.36f, 0.66f, 0.28f, 1};
    for (int i = 0; i < 3; ++i)
      p.fill(eng::paint::Path::ellipse({116, 60.0f + 10.0f * static_cast<float>(i)}, 12, 4), eng::paint::Brush(leaf));
  }
  // Painted after the body so that the slice covers it; the skin's ring goes last to give a clean
  // rim.
  p.fill(eng::paint::Path::ellipse({40, 38}, 22, 22), eng::paint::Brush(k.flesh));
  p.fill(eng::paint::Path::ellipse({40, 38}, 11, 11), eng::paint::Brush(k.core));
  p.stroke(eng::paint::Path::ellipse({40, 38}, 22, 22), 3, eng::paint::Brush(k.skin));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

eng::audio::ClipPtr chop(std::uint32_t seed) {
  Rng rng = recipeRng(seed, kSalt);
  SynthBuilder b(0.3f);
  // The blade cracking through firm flesh: a dense burst of tiny fractures.
  for (int i = 0; i < 40; ++i) {
    // Multiplying two uniform draws crowds the cracks towards the start, and all of them fall
    // before the knock at 0.04 s.
    const float t = 0.035f * rng.uniform() * rng.uniform();
    addNoiseBurst(b, t, {FilterType::BandPass, rng.range(1800.0f, 6000.0f), 2.5f, 0.0002f, rng.range(0.0006f, 0.002f),
                         0.35f + 0.5f * rng.uniform()}, rng.next());
  }
  // Then the edge meeting the board: a dull wooden knock.
  static const Partial wood[] = {{1.0f, 1.0f, 0.035f}, {2.3f, 0.45f, 0.02f}, {4.1f, 0.2f, 0.01f}};
  addStruck(b, 0.04f, rng.range(190.0f, 240.0f), wood, 0.8f);
  addNoiseBurst(b, 0.04f, {FilterType::LowPass, 900.0f, 0.8f, 0.0005f, 0.012f, 0.6f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.8f, 0.02f);
  return b.build("chop:" + std::to_string(seed));
}

eng::audio::ClipPtr scatter() {
  // Seed 90 keeps clear of the chops' seeds 0 to 3, which share the salt.
  Rng rng = recipeRng(90, kSalt);
  SynthBuilder b(0.6f);
  // Pieces tumbling over the board: a patter of small wooden knocks.
  static const Partial knock[] = {{1.0f, 1.0f, 0.02f}, {2.6f, 0.4f, 0.01f}};
  for (int i = 0; i < 14; ++i) {
    // Knocks start within the first 0.45 s, leaving the last ones time to ring out.
    const float t = 0.45f * rng.uniform();
    addStruck(b, t, rng.range(300.0f, 520.0f), knock, 0.25f + 0.3f * rng.uniform(), 1.0f, rng.range(-0.5f, 0.5f));
  }
  b.blockDc();
  finishOneShot(b, 0.7f, 0.05f);
  return b.build("chop:scatter");
}

void registerSounds() {
  constexpr const char* kToy = "CHATCU";
  for (int i = 0; i < 4; ++i) {
    // Capturing i by value gives each recipe its own seed, even when it runs after the loop.
    registerToyClip(kToy, "chop" + std::to_string(i), [i] { return chop(static_cast<std::uint32_t>(i)); }, {.transientSeconds = 0.06f});
  }
  registerToyClip(kToy, "scatter", [] { return scatter(); });
}

}  // namespace calmora::carrot_look
