// The fortune ball's scene: a dark glossy ball on a brass stand under a night-blue sky, its
// window showing the answer die in deep blue liquid behind a dark cover, and the hint. MagicBall
// reveals an answer when a shake ends; BongBongControl counts play time toward the continue
// popup.
#include "game/toys/fidget/magic_ball/magic_ball_scene.h"

#include "engine/audio/synth/oscillator.h"
#include "engine/audio/synth/recipe_kit.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/bong_bong_control.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/magic_ball/magic_ball.h"
#include "game/toys/common/toy_sounds.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kBall = 2.0f;
constexpr float kWindow = 0.95f;
const Vec3 kCentre{0, 0.35f, 0};

const char* const kAnswers[] = {
    "Yes, gently",      "Not today",         "Trust the moment", "Take a breath first", "It will come",
    "Let it go",        "Smile and wait",    "The answer is yes", "Maybe tomorrow",     "Follow your heart",
    "Rest, then ask",   "Without a doubt",   "Slowly, yes",      "Not the right time",  "Look within",
};

// A shimmer of small bells rising, for the answer surfacing.
eng::audio::ClipPtr appearSound() {
  using namespace eng::audio::synth;
  SynthBuilder b(1.6f);
  const float notes[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i)
    addTone(b, 0.07f * static_cast<float>(i), midiToHz(notes[i]), 0.004f, 0.5f, 0.3f, -0.3f + 0.2f * static_cast<float>(i));
  addTone(b, 0, midiToHz(55), 0.05f, 0.7f, 0.25f);
  b.reverb({}, 0.35f);
  finishOneShot(b, 0.7f, 0.2f);
  return b.build("magicball:appear");
}

// The liquid rattling in the ball: a loop of sloshes and knocks of the die.
eng::audio::ClipPtr rattleSound() {
  using namespace eng::audio::synth;
  Rng rng = recipeRng(1, 0x6d62616c);
  const float seconds = 1.2f;
  SynthBuilder b(seconds);
  for (int i = 0; i < 14; ++i) {
    const float at = rng.uniform() * seconds;
    addNoiseBurst(b, at, {.filter = FilterType::BandPass, .hz = 500 + 700 * rng.uniform(), .q = 1.2f, .attack = 0.01f,
                          .tau = 0.05f + 0.05f * rng.uniform(), .gain = 0.5f}, rng.next(), true);
    if (i % 3 == 0) addBubble(b, at, 300 + 300 * rng.uniform(), 1.4f, 0.03f, 0.3f, 0, true);
  }
  for (int i = 0; i < 6; ++i)
    addNoiseBurst(b, rng.uniform() * seconds, {.filter = FilterType::BandPass, .hz = 1800, .q = 3, .tau = 0.008f, .gain = 0.4f},
                  rng.next(), true);
  finishLoop(b, 0.6f);
  return b.build("magicball:rattle");
}

void buildStand(eng::Transform& root) {
  // A turned brass cup on a dark wooden foot.
  const Vec2 cup[] = {{0, -0.7f}, {1.25f, -0.7f}, {1.3f, -0.6f}, {0.9f, -0.4f}, {0.8f, -0.1f}, {1.05f, 0.15f},
                      {1.0f, 0.22f}, {0, 0.22f}};
  shape(root, "Stand", eng::meshes::lathe(cup, 64), mats::metallic({0.82f, 0.64f, 0.34f, 1}),
        {kCentre.x, kCentre.y - kBall - 0.05f, 0});
  shape(root, "Foot", eng::meshes::roundedBox({3.6f, 0.4f, 2.4f}, 0.15f, 6), mats::glossy({0.32f, 0.18f, 0.12f, 1}),
        {kCentre.x, kCentre.y - kBall - 0.95f, 0.4f});
}

}  // namespace

void buildMagicBall(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.1f, 0};
  look.stageLook.halfExtent = {2.8f, 4.4f};
  look.stageLook.backdropBottom = {0.10f, 0.09f, 0.22f, 1};
  look.stageLook.backdropTop = {0.30f, 0.22f, 0.45f, 1};
  look.stageLook.lightDirection = {0.4f, -0.6f, 0.7f};
  look.stageLook.ambient = {{0.45f, 0.42f, 0.65f, 1}, {0.25f, 0.20f, 0.30f, 1}, 1};
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  if (scaffold.camera) scaffold.camera->transform().setLocalEulerAngles({10, 0, 0});
  toy.root.addComponent<BongBongControl>().play = &toy.play;
  eng::Transform& root = toy.root.transform();

  buildStand(root);

  auto& ball = node(root, "MagicBall", kCentre);
  eng::Transform& b = ball.transform();
  auto shell = mats::glossy({0.05f, 0.05f, 0.08f, 1});
  shell->setFloat("_Glossiness", 0.97f);
  // The shell, open at the front where the window is: a sphere turned from its back pole up to
  // the window's rim, its axis toward the camera.
  const float rimAngle = std::asin(kWindow / kBall);
  std::vector<Vec2> profile;
  for (int i = 0; i <= 40; ++i) {
    const float phi = 3.14159265f - (3.14159265f - rimAngle) * static_cast<float>(i) / 40;
    profile.push_back({kBall * std::sin(phi), kBall * std::cos(phi)});
  }
  shape(b, "BallShell", eng::meshes::lathe(profile, 72), shell, {}, {-90, 0, 0});
  ball.addComponent<eng::SphereCollider>().setRadius(kBall);
  // The window: a silver ring on the rim over a pool of deep blue liquid inside.
  const float front = -std::sqrt(kBall * kBall - kWindow * kWindow);
  shape(b, "WindowRing", eng::meshes::torus(kWindow + 0.02f, 0.07f, 64, 12), mats::metallic({0.55f, 0.58f, 0.66f, 1}),
        {0, 0, front}, {90, 0, 0});
  shape(b, "Liquid", eng::meshes::disc(1.3f, 64), mats::glossy({0.04f, 0.10f, 0.35f, 1}), {0, 0, front + 0.32f});

  // The die: a rounded triangle with the answer in white.
  auto& die = node(b, "Die", {0, 0, front + 0.2f});
  const std::array<Vec2, 3> tri{Vec2{0, 0.78f}, Vec2{0.68f, -0.4f}, Vec2{-0.68f, -0.4f}};
  shape(die.transform(), "DieFace", eng::meshes::extrude(tri, {.depth = 0.06f, .bevel = 0.03f, .bevelSegments = 3}),
        mats::glossy({0.12f, 0.30f, 0.85f, 1}));
  auto& text = node(die.transform(), "Answer", {0, -0.02f, -0.05f});
  auto& answer = text.addComponent<eng::TextMesh>("");
  answer.characterSize = 0.15f;
  answer.maxWidth = 0.72f;
  answer.color = {0.92f, 0.96f, 1.0f, 1};
  answer.pixelsPerUnit = 300;

  // The cover: the dark liquid clouding the window until an answer rises.
  auto coverMat = mats::unlit({0.02f, 0.02f, 0.05f, 1});
  coverMat->makeTransparent();
  auto& cover = shape(b, "Cover", eng::meshes::disc(kWindow, 64), coverMat, {0, 0, front + 0.06f});

  // The table, seen a little from above, and the shadow of ball and stand on it.
  const float table = kCentre.y - kBall - 1.15f;
  shape(root, "Table", eng::meshes::roundedBox({14, 0.4f, 8}, 0.1f, 4), mats::matte({0.22f, 0.16f, 0.22f, 1}),
        {0, table - 0.2f, 2.5f});
  buildFloorShadow(root, &b, table + 0.01f, {4.6f, 3.0f}, 0.5f).reach = 12;

  auto& logic = ball.addComponent<MagicBall>();
  logic.play = &toy.play;
  for (const char* a : kAnswers) logic.risposte.emplace_back(a);
  logic.scrittaRisposta = &answer;
  logic.spriteRisposta = cover.getComponent<eng::MeshRenderer>();
  logic.pernoDelPerno = &die.transform();
  logic.suonoAppari = appearSound();
  logic.suonoCassa = rattleSound();
  logic.telecamera = scaffold.camera ? scaffold.camera->getComponent<ToyCameraFit>() : nullptr;
  logic.ballBody = &b;
  auto& touch = ball.addComponent<ToyTouch>();
  touch.onPress.addWired(logic, &MagicBall::Press);

  auto& hint = node(root, "ShakeHint", {0, kCentre.y + kBall + 0.8f, 0});
  auto& hintText = hint.addComponent<eng::TextMesh>("Shake the ball for an answer");
  hintText.characterSize = 0.32f;
  hintText.color = {0.88f, 0.84f, 1.0f, 1};
  logic.scrittaTutorial = &hint;
}

void registerMagicBallSounds() {
  constexpr const char* kToy = "MAGICBALL";
  registerToyClip(kToy, "appear", appearSound);
  registerToyClip(kToy, "rattle", rattleSound, {.loop = true, .transientSeconds = kAttacksThroughout});
}

}  // namespace calmora
