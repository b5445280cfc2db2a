// The virus dodge's scene: the stage's camera looking straight down on a dark field with a
// faint grid, the hero "Player", the virus template and its pool, the score, the game-over
// text and the restart button.
#include "game/toys/chance/virus_dodge/virus_dodge_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/virus_dodge/avoid_virus.h"
#include "game/toys/chance/virus_dodge/player_virus_controller.h"
#include "game/toys/chance/virus_dodge/viruss_move.h"
#include "game/toys/common/mesh_batch.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <cmath>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kY = AvoidVirus::kFloorY;
// The centre of the spawn area, x = 0.25 and z = -21.4; the camera's focus, the hero, the signs
// and the field are placed from it.
const Vec3 kMiddle{(AvoidVirus::kMinX + AvoidVirus::kMaxX) * 0.5f, kY, (AvoidVirus::kMinZ + AvoidVirus::kMaxZ) * 0.5f};
constexpr Vec3 kLieFlat{90, 0, 0};  // text and buttons face the camera above

eng::Mesh virusMesh() {
  // A round body studded with knobbed spikes, as one mesh.
  MeshBatch b;
  b.add(eng::meshes::uvSphere(0.6f, 24, 12), {});
  // One spike and one knob are built once and stamped 14 times into the batch.
  const eng::Mesh spike = eng::meshes::cylinder(0.06f, 0.4f, 8);
  const eng::Mesh knob = eng::meshes::uvSphere(0.13f, 10, 6);
  constexpr int kSpikes = 14;
  for (int i = 0; i < kSpikes; ++i) {
    // Spread over the sphere on a golden spiral.
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / kSpikes;
    // Heights run evenly from 0.93 down to -0.93, so r stays above zero and no spike sits exactly
    // on a pole. Each step turns by the golden angle, about 137.5 degrees, which keeps neighbours
    // from lining up.
    const float r = std::sqrt(1 - y * y), a = 2.39996f * static_cast<float>(i);
    const Vec3 n{std::cos(a) * r, y, std::sin(a) * r};
    // Takes the cylinder's long axis, y, to the outward direction so that the spike stands up from
    // the body; the round knob needs no turn.
    const eng::Quat turn = eng::Quat::fromToRotation({0, 1, 0}, n);
    b.add(spike, n * 0.75f, {1, 1, 1}, turn);
    b.add(knob, n * 0.98f);
  }
  return b.build();
}

// The collider, rigidbody and VirussMove sit on the outer object and the meshes on its child, so
// the drawn virus can spin while the body's rotation stays frozen.
eng::GameObject& buildVirus(eng::Transform& parent, eng::GameObject& player, PlayerVirusController& controller,
                            ToyPlay& play) {
  auto& v = node(parent, "Virus");
  auto& look = shape(v.transform(), "VirusLook", virusMesh(), mats::emissive({0.45f, 1, 0.55f, 1}, 0.9f));
  shape(look.transform(), "Halo", eng::meshes::uvSphere(1.05f, 20, 10), mats::jelly({0.4f, 1, 0.5f, 1}, 0.16f));
  // Between the round body (0.6) and the knob tips (0.98 + 0.13 = 1.11): with the hero's 0.7, a
  // hit comes when the centres are 1.45 apart, after the tips have visibly reached the hero.
  v.addComponent<eng::SphereCollider>().setRadius(0.75f);
  auto& rb = v.addComponent<eng::Rigidbody>();
  rb.setUseGravity(false);
  rb.setFreezeRotation(true);
  // Freezing y keeps the viruses at the hero's height, so bumping into one another cannot push
  // them over or under it.
  rb.setConstraints(eng::kFreezeRotation | eng::kFreezePositionY);
  auto& move = v.addComponent<VirussMove>();
  move.enemyRb = &rb;
  move.player = &player.transform();
  move.playerController = &controller;
  move.look = &look.transform();
  move.play = &play;
  v.setActive(false);
  return v;
}

void buildHero(eng::GameObject& hero) {
  auto& t = hero.transform();
  shape(t, "HeroBody", eng::meshes::uvSphere(0.7f, 32, 16), mats::emissive({1, 0.78f, 0.35f, 1}, 0.7f));
  shape(t, "HeroGlow", eng::meshes::uvSphere(1.15f, 24, 12), mats::jelly({1, 0.85f, 0.4f, 1}, 0.18f));
  // The camera looks down along y, so the eyes sit on top of the body and the pupils higher still,
  // where they show.
  for (float x : {-0.25f, 0.25f}) {
    shape(t, "HeroEye", eng::meshes::uvSphere(0.17f, 16, 8), mats::glossy(Color::white()), {x, 0.55f, 0.2f});
    shape(t, "HeroPupil", eng::meshes::uvSphere(0.08f, 12, 6), mats::glossy({0.1f, 0.08f, 0.12f, 1}), {x, 0.7f, 0.26f});
  }
}

}  // namespace

// The order follows the wiring: the scaffold supplies the camera the player needs, the hero must
// exist before the virus that chases it, and the spawner before the button that restarts it.
void buildVirusDodge(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = kMiddle;
  // Half the spawn area plus a margin of 0.8, which is 11.05 by 19.7, so a virus spawned on the
  // edge has its 0.6 body inside the framed area.
  look.stageLook.halfExtent = {(AvoidVirus::kMaxX - AvoidVirus::kMinX) * 0.5f + 0.8f,
                               (AvoidVirus::kMaxZ - AvoidVirus::kMinZ) * 0.5f + 0.8f};
  look.stageLook.backdropBottom = {0.04f, 0.05f, 0.1f, 1};
  look.stageLook.backdropTop = {0.08f, 0.06f, 0.16f, 1};
  look.stageLook.fieldOfView = 50;
  look.stageLook.lightDirection = {0.2f, -1, 0.3f};
  look.stageLook.lightIntensity = 0.6f;
  look.stageLook.ambient = {{0.18f, 0.2f, 0.32f, 1}, {0.1f, 0.1f, 0.18f, 1}, 1};
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  // Looking straight down this way puts +z at the top of the screen, which PlayerVirusController
  // counts on when it turns upward finger movement into +z.
  scaffold.camera->transform().setRotation(eng::Quat::euler(90, 0, 0));
  scaffold.camera->farClipPlane = 150;  // the field is large; the camera stands far above it
  eng::Transform& root = toy.root.transform();

  // The dark field and its faint grid of glowing dots.
  shape(root, "Field", eng::meshes::box({80, 0.1f, 100}), mats::matte({0.03f, 0.04f, 0.12f, 1}), kMiddle - Vec3{0, 1.2f, 0});
  MeshBatch dots;
  const eng::Mesh dot = eng::meshes::disc(0.06f, 8);
  // 15 columns by 26 rows make 390 dots, batched into one mesh so that the grid is a single
  // object.
  for (float x = -14; x <= 14.5f; x += 2)
    for (float z = -46; z <= 4; z += 2) dots.add(dot, {x, 0, z}, {1, 1, 1}, eng::Quat::euler(90, 0, 0));
  // The field's top lies at kY - 1.15, so the dots float 0.05 above it and do not flicker against
  // its surface.
  shape(root, "Grid", dots.build(), mats::emissive({0.3f, 0.36f, 0.8f, 1}, 0.8f), {0, kY - 1.1f, 0});
  auto& glow = node(root, "HeroLight", kMiddle + Vec3{0, 3, 0}).addComponent<eng::Light>();
  glow.type = eng::LightType::Point;
  glow.range = 14;
  glow.intensity = 0.8f;
  glow.color = {1, 0.8f, 0.5f, 1};

  auto& hero = node(root, "Player", kMiddle + Vec3{0, 0, -6});
  buildHero(hero);
  hero.addComponent<eng::SphereCollider>().setRadius(0.7f);
  auto& body = hero.addComponent<eng::Rigidbody>();
  // A kinematic body goes where movePosition sends it and is not shoved about by the viruses that
  // run into it.
  body.setKinematic(true);
  body.setUseGravity(false);
  auto& player = hero.addComponent<PlayerVirusController>();
  player.play = &toy.play;
  player.cam = scaffold.camera;
  player.body = &body;
  player.sound = calmora::recipes::squish(4);

  auto& game = node(root, "Viruses");
  auto& av = game.addComponent<AvoidVirus>();
  av.play = &toy.play;
  av.playerController = &player;
  eng::GameObject& virus = buildVirus(game.transform(), hero, player, toy.play);
  // The parking place at x = 300 is far outside the field, whose right edge is 10.5. At the
  // default beat 40 spawns take 2 + 39 * 1.5 = 60.5 seconds; when the pool has none left to give,
  // SpawnStep adds and scores nothing until a restart.
  av.viruss.fill(virus, game.transform(), 40, {300, kY, 0});

  auto& score = node(root, "Score", {kMiddle.x, kY + 0.5f, AvoidVirus::kMaxZ - 5}, kLieFlat).addComponent<eng::TextMesh>("0");
  score.characterSize = 2.2f;
  score.color = {0.6f, 1, 0.7f, 1};
  av.showScore = &score;
  // The sign and the button below it are raised 1.5 and 2 units, above the tops of the halo (1.05)
  // and the hero's glow (1.15), so the camera overhead sees them in front. Both are built visible;
  // AvoidVirus::start hides them.
  auto& over = node(root, "GameOver", kMiddle + Vec3{0, 1.5f, 5}, kLieFlat);
  auto& overText = over.addComponent<eng::TextMesh>("GAME OVER");
  overText.characterSize = 2.0f;
  overText.color = {1, 0.55f, 0.6f, 1};
  av.text = &over;
  auto& restart = roundButton(root, "BtnRestart", "AGAIN", {0.95f, 0.5f, 0.55f, 1}, kMiddle + Vec3{0, 2, -1}, 2.2f);
  restart.transform().setLocalEulerAngles(kLieFlat);
  restart.addComponent<ToyTouch>().onPress.addWiredNoArgs(av, &AvoidVirus::ReStart);
  av.buttonRestart = &restart;
}

}  // namespace calmora
