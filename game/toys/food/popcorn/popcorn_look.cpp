/*
 * Makes the popcorn's shapes, motion and sounds in code. Meshes come from pushing the vertices of
 * a sphere about or from turning a profile round the vertical axis, with a seed to vary kernels
 * and puffs. The cooking clip moves the pot's child nodes by name and calls CookCorn through its
 * two events, so node names, event names and times have to agree with the scene and with CookCorn.
 * Sounds are layered burst by burst in a builder, and registerSounds() lists them for the toy.
 */
#include "game/toys/food/popcorn/popcorn_look.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builders.h"
#include "game/toys/common/toy_sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

namespace calmora::popcorn_look {
namespace {

using eng::Vec2;
using eng::Vec3;
using namespace eng::audio::synth;

constexpr std::uint32_t kSalt = 0x706f7063;

float between(Rng& rng, float a, float b) { return a + (b - a) * rng.uniform(); }

// The callers have moved the sphere's vertices, so its old normals and bounds no longer fit.
std::shared_ptr<eng::Mesh> finish(eng::Mesh m) {
  m.recalculateNormals();
  m.recalculateBounds();
  return std::make_shared<eng::Mesh>(std::move(m));
}

}  // namespace

std::shared_ptr<eng::Mesh> kernel(std::uint32_t seed) {
  eng::Mesh m = eng::meshes::icosphere(0.5f, 2);
  eng::Random rng(seed + 11);
  const float lean = rng.range(-0.15f, 0.15f);
  for (Vec3& p : m.editPositions()) {
    // Round at the crown, pinched to the tip where it held the cob.
    const float t = p.y + 0.5f;
    // The width factor runs from 0.55 at the tip to 1 at the crown; at mid height t is 0.5 and w
    // about 0.87, which makes the half width 0.5 * 0.87 * 0.14, or 0.06. The max keeps rounding
    // below the tip from giving the root a negative number.
    const float w = 0.55f + 0.45f * std::sqrt(std::max(0.0f, t));
    p = {(p.x + lean * p.y) * w * 0.14f, p.y * 0.16f, p.z * w * 0.09f};
  }
  return finish(std::move(m));
}

std::shared_ptr<eng::Mesh> puff(std::uint32_t seed) {
  eng::Mesh m = eng::meshes::icosphere(0.5f, 3);
  eng::Random rng(seed * 7 + 3);
  Vec3 lobes[10];
  for (Vec3& c : lobes) c = Vec3{rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)}.normalized();
  for (Vec3& p : m.editPositions()) {
    const Vec3 d = p.normalized();
    // Blown-out lobes of starch, with a crease between them.
    float r = 0.3f;
    // Straight at a lobe the radius is 0.57, at right angles to it 0.35, and the fifth power keeps
    // the bulge narrow: 60 degrees off it is already down to about 0.36. Taking the largest lobe
    // instead of the sum keeps neighbours from merging, which leaves the crease.
    for (const Vec3& c : lobes) r = std::max(r, 0.3f + 0.22f * std::pow(std::max(0.0f, eng::dot(d, c)), 5.0f) + 0.05f);
    r += 0.015f * std::sin(d.x * 23) * std::sin(d.y * 19 + d.z * 7);
    p = d * r;
  }
  return finish(std::move(m));
}

std::shared_ptr<eng::Mesh> pot() {
  const float h = kPotHeight, ri = kPotInner, ro = kPotOuter;
  // Base, outer wall, rolled rim, inner wall, floor.
  const Vec2 profile[] = {{0, 0},          {ro - 0.1f, 0},   {ro, 0.1f},     {ro, h - 0.06f},  {ro + 0.05f, h},
                          {ro - 0.02f, h + 0.04f}, {ri, h}, {ri, kPotFloor + 0.04f}, {ri - 0.05f, kPotFloor}, {0, kPotFloor}};
  // The profile starts and ends on the axis, so the turned shell is closed both underneath and
  // across the floor.
  return std::make_shared<eng::Mesh>(eng::meshes::lathe(profile, 64));
}

std::shared_ptr<eng::Mesh> lid() {
  // 1.44, just past the rim's widest point at 1.43.
  const float r = kPotOuter + 0.06f;
  std::vector<Vec2> profile;
  profile.push_back({0, -0.02f});
  profile.push_back({r - 0.05f, -0.02f});
  profile.push_back({r, 0.02f});
  // A shallow dome up to the knob's collar.
  for (int i = 1; i <= 8; ++i) {
    const float a = static_cast<float>(i) / 8;
    // The radius shrinks evenly from r to 0.14 while the height follows a quarter sine from 0.02
    // to 0.30, so the dome is steep at the edge and flat at the top. Halfway in, the radius is
    // 0.79 and the height about 0.22.
    profile.push_back({r * (1 - a) + 0.14f * a, 0.02f + 0.28f * std::sin(a * 1.5707963f)});
  }
  // The knob.
  profile.push_back({0.16f, 0.36f});
  profile.push_back({0.24f, 0.46f});
  profile.push_back({0.22f, 0.54f});
  profile.push_back({0, 0.56f});
  return std::make_shared<eng::Mesh>(eng::meshes::lathe(profile, 64));
}

// Serves for the gas ring, the flame and the steel band on the pot's rim, which differ in radius.
std::shared_ptr<eng::Mesh> burner(float radius) {
  return std::make_shared<eng::Mesh>(eng::meshes::torus(radius, 0.06f, 48, 10));
}

// Keys the same five tracks as cooking(), so playing it also undoes what that clip leaves behind,
// such as the lid's final 40 degree turn.
std::shared_ptr<eng::AnimationClip> idle() {
  auto c = std::make_shared<eng::AnimationClip>("PotIdle");
  c->setKeys("Lid", "position.y", {{0, 9}, {1, 9}}, false);
  c->setKeys("Lid", "rotation.z", {{0, 0}, {1, 0}}, false);
  c->setKeys("Flame", "active", {{0, 0}, {1, 0}}, false);
  c->setKeys("Body", "position.x", {{0, 0}, {1, 0}}, false);
  c->setKeys("Body", "rotation.z", {{0, 0}, {1, 0}}, false);
  return c;
}

std::shared_ptr<eng::AnimationClip> cooking() {
  auto c = std::make_shared<eng::AnimationClip>("Popcorn");
  // The lid's underside is 0.02 below its origin, so this height rests it at kPotHeight.
  const float top = kPotHeight + 0.02f;
  // The lid drops on, sits rattling as the pot heats, is knocked up and away by the first pops.
  c->setKeys("Lid", "position.y", {{0, 9}, {0.45f, top}, {0.55f, top + 0.08f}, {0.65f, top}, {kOpenAt, top},
                                   {kOpenAt + 0.25f, top + 1.4f}, {kOpenAt + 0.9f, 9}, {5.9f, 9}});
  c->setKeys("Lid", "rotation.z", {{0, 0}, {0.7f, 0}, {0.9f, 2}, {1.05f, -2}, {1.2f, 2}, {kOpenAt, 0},
                                   {kOpenAt + 0.5f, 28}, {kOpenAt + 0.9f, 40}, {5.9f, 40}});
  c->setKeys("Flame", "active", {{0, 0}, {0.2f, 1}, {5.1f, 1}, {5.2f, 0}, {5.9f, 0}}, false);
  // The pot shuffled on the burner while the corn pops.
  std::vector<std::pair<float, float>> shake{{0, 0}, {0.6f, 0}};
  std::vector<std::pair<float, float>> tilt{{0, 0}, {0.6f, 0}};
  float t = 0.75f;
  float s = 1;
  while (t < 4.9f) {
    // Keys alternate sides every 0.11 s. Before the popping the shift is 0.035 * 0.35, about
    // 0.012; from the key at 1.52 s on it is the full 0.035, with a tilt of 1.6 degrees the
    // opposite way.
    const float strength = t < kPopAt ? 0.35f : 1.0f;
    shake.emplace_back(t, 0.035f * s * strength);
    tilt.emplace_back(t, 1.6f * -s * strength);
    s = -s;
    t += 0.11f;
  }
  shake.emplace_back(5.1f, 0);
  tilt.emplace_back(5.1f, 0);
  shake.emplace_back(5.9f, 0);
  tilt.emplace_back(5.9f, 0);
  eng::AnimationCurve sx, sz;
  for (auto [k, v] : shake) sx.addKey(k, v);
  for (auto [k, v] : tilt) sz.addKey(k, v);
  // Done once all keys are in, because a smooth tangent depends on the keys on both sides.
  for (int i = 0; i < sx.length(); ++i) sx.smoothTangents(i);
  for (int i = 0; i < sz.length(); ++i) sz.smoothTangents(i);
  c->setCurve("Body", "position.x", std::move(sx));
  c->setCurve("Body", "rotation.z", std::move(sz));
  // The names have to match the operations the scene registers for CookCorn. This one falls on the
  // key where the lid starts to rise; the popping follows 0.15 s later and lasts until 4.45 s,
  // before the clip ends.
  c->addEvent(kOpenAt, "SoundOpen");
  c->addEvent(kPopAt, "PopcornX");
  // The same length as CookCorn::kCookSeconds, which times the end of the batch separately; change
  // both together.
  c->setLength(5.9f);
  return c;
}

eng::audio::ClipPtr clink(std::uint32_t seed) {
  Rng rng = recipeRng(seed, kSalt);
  SynthBuilder b(0.25f);
  // A hard little kernel on thin steel: a bright ping over a tick.
  const float f0 = 2300.0f + 420.0f * static_cast<float>(seed % 4) + between(rng, -80.0f, 80.0f);
  static const Partial ping[] = {{1.0f, 1.0f, 0.045f}, {2.76f, 0.5f, 0.025f}, {5.4f, 0.25f, 0.012f}};
  addStruck(b, 0.002f, f0, ping, 0.5f, 1.0f, between(rng, -0.3f, 0.3f));
  addNoiseBurst(b, 0, {FilterType::HighPass, 5000.0f, 0.7f, 0.0002f, 0.002f, 0.5f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.55f, 0.02f);
  return b.build("popcorn:clink");
}

eng::audio::ClipPtr popping() {
  Rng rng = recipeRng(40, kSalt);
  const float length = 3.2f;
  // The extra 0.2 s leaves room for a pop that starts just before the end to die away.
  SynthBuilder b(length + 0.2f);
  // Sparse at first, a rattle in the middle, the last stragglers at the end.
  float t = 0.02f;
  while (t < length) {
    const float k = t / length;
    // Pops per second: 6 at both ends and 50 in the middle. The gap to the next pop is 0.4 to 1.6
    // times the inverse, so about 0.07 to 0.27 s at the start but 0.01 to 0.03 s halfway.
    const float density = 6.0f + 44.0f * std::sin(k * 3.14159f) * std::sin(k * 3.14159f);
    const float gain = between(rng, 0.35f, 0.8f);
    const float pan = between(rng, -0.5f, 0.5f);
    addNoiseBurst(b, t, {FilterType::BandPass, between(rng, 900.0f, 2400.0f), 1.4f, 0.0004f, 0.008f, gain, pan},
                  rng.next());
    // The husk splitting: a short low thump under the crack.
    addTone(b, t, between(rng, 160.0f, 240.0f), 0.001f, 0.012f, gain * 0.5f, pan);
    t += between(rng, 0.4f, 1.6f) / density;
  }
  b.blockDc();
  finishOneShot(b, 0.7f, 0.08f);
  return b.build("popcorn:popping");
}

eng::audio::ClipPtr lidOff() {
  Rng rng = recipeRng(50, kSalt);
  SynthBuilder b(0.9f);
  // A steel lid knocked off its rim: two clangs with a long shimmer.
  static const Partial clang[] = {{1.0f, 1.0f, 0.35f}, {2.41f, 0.6f, 0.22f}, {3.87f, 0.45f, 0.14f}, {6.1f, 0.2f, 0.08f}};
  addStruck(b, 0.0f, 620.0f, clang, 0.5f);
  addNoiseBurst(b, 0.0f, {FilterType::BandPass, 3200.0f, 1.0f, 0.0003f, 0.01f, 0.6f}, rng.next());
  // The second clang comes 0.07 s later, softer and slightly higher, so it is heard as a separate
  // knock.
  addStruck(b, 0.07f, 655.0f, clang, 0.3f, 0.7f);
  b.blockDc();
  finishOneShot(b, 0.7f, 0.1f);
  return b.build("popcorn:lid");
}

void registerSounds() {
  constexpr const char* kToy = "POPCORN";
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value, so each recipe keeps its own seed even if it runs after the
    // loop. Seeds 0 to 2 are the ones the scene gives its three kernel looks.
    registerToyClip(kToy, "clink" + std::to_string(i), [i] { return clink(static_cast<std::uint32_t>(i)); }, {.transientSeconds = 0.06f});
  }
  // Pops start all through this clip, so it gets no single attack time as the others do.
  registerToyClip(kToy, "popping", [] { return popping(); }, {.transientSeconds = kAttacksThroughout});
  registerToyClip(kToy, "lidOff", [] { return lidOff(); }, {.transientSeconds = 0.12f});
}

}  // namespace calmora::popcorn_look
