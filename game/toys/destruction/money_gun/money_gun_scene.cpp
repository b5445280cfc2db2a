// The money gun's scene: the stage, a chunky toy pistol (skinned body and grip, a wide note slot
// at the muzzle, a stack of notes loaded on top), the pool of banknotes, the meter and the skin
// picker, wired to ShootMoneyController.
#include "game/toys/destruction/money_gun/money_gun_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/money_gun/money_gun_look.h"
#include "game/toys/destruction/money_gun/shoot_money_controller.h"

#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;
namespace meshes = eng::meshes;

constexpr int kNotes = 40;  // ~3 s of spray at one note per 0.08 s: as many as a note lives

std::shared_ptr<eng::Material> noteMaterial() {
  auto m = mats::matte(Color::white());
  m->mainTexture = money_gun::noteTexture();
  m->cull = eng::CullMode::Off;  // paper shows both sides as it tumbles
  return m;
}

void buildGun(eng::Transform& gun, ShootMoneyController& c) {
  c.materialGun = mats::glossy(Color::white());
  c.materialGun->setFloat("_Glossiness", 0.8f);
  c.materialGun->mainTexture = c.texture2Ds.front();
  const auto dark = mats::toyPlastic({0.24f, 0.24f, 0.29f, 1});
  const auto chrome = mats::metallic({0.85f, 0.86f, 0.9f, 1});
  auto& body = shape(gun, "GunBody", meshes::roundedBox({1.35f, 0.48f, 0.42f}, 0.16f, 8), c.materialGun, {0.05f, 0.05f, 0});
  // Anywhere on the screen steers the gun; the collider is where a player reaches for it first.
  body.addComponent<eng::BoxCollider>().setSize({1.35f, 0.48f, 0.42f});
  shape(gun, "GunGrip", meshes::roundedBox({0.36f, 0.85f, 0.34f}, 0.13f, 8), c.materialGun, {-0.35f, -0.45f, 0},
        {0, 0, 14});
  // The wide mouth the notes leave by, and its bright rim.
  shape(gun, "GunMouth", meshes::roundedBox({0.3f, 0.34f, 0.62f}, 0.1f, 6), dark, {0.78f, 0.08f, 0});
  shape(gun, "GunSlot", meshes::roundedBox({0.04f, 0.06f, 0.5f}, 0.02f, 2), mats::unlit({0.08f, 0.08f, 0.1f, 1}),
        {0.94f, 0.08f, 0});
  shape(gun, "GunRim", meshes::torus(0.19f, 0.025f, 32, 8), chrome, {0.935f, 0.08f, 0}, {0, 0, 90}, {1, 1, 1.7f});
  // Trigger and its guard.
  shape(gun, "GunGuard", meshes::torus(0.17f, 0.03f, 32, 8), dark, {-0.08f, -0.3f, 0}, {90, 0, 0});
  shape(gun, "GunTrigger", meshes::capsule(0.04f, 0.24f, 12, 4), chrome, {-0.05f, -0.28f, 0}, {0, 0, -15});
  // The loaded stack of notes on top.
  auto& stack = shape(gun, "GunStack", meshes::roundedBox({0.78f, 0.16f, 0.34f}, 0.03f, 3), noteMaterial(),
                      {0.0f, 0.36f, 0});
  (void)stack;
  shape(gun, "GunClip", meshes::roundedBox({0.86f, 0.07f, 0.38f}, 0.03f, 3), chrome, {0.0f, 0.27f, 0});
  c.posShoot = eng::Ref<eng::Transform>(&node(gun, "Muzzle", {1.0f, 0.08f, 0}).transform());
  c.posOrigin = eng::Ref<eng::Transform>(&node(gun, "Breech", {-0.5f, 0.08f, 0}).transform());
}

}  // namespace

void buildMoneyGun(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  look.stageLook.focus = {0, 0.2f, 0};
  look.stageLook.halfExtent = {2.6f, 3.4f};
  look.stageLook.backdropBottom = {0.86f, 0.93f, 0.88f, 1};
  look.stageLook.backdropTop = {0.99f, 0.96f, 0.88f, 1};
  look.designs = money_gun::skinPictures();
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  eng::GameObject& object = world.createObject("MoneyGun", &toy.root.transform());
  auto& c = object.addComponent<ShootMoneyController>();
  c.play = &toy.play;
  c.cam = eng::Ref<eng::Camera>(scaffold.camera);
  c.texture2Ds = money_gun::skinTextures();
  c.audioShootMoney = money_gun::sprayLoop();

  // The gun rests left of centre, tilted up, turned a little so its side and mouth both show.
  eng::GameObject& gun = node(object.transform(), "Gun", {-0.9f, -0.4f, 0}, {0, -20, 18});
  gun.transform().setLocalScale({1.25f, 1.25f, 1.25f});
  c.gun = eng::Ref<eng::Transform>(&gun.transform());
  buildGun(gun.transform(), c);

  auto noteMesh = std::make_shared<eng::Mesh>(meshes::quad({0.74f, 0.35f}));
  auto noteMat = noteMaterial();
  for (int i = 0; i < kNotes; ++i) {
    eng::GameObject& n = world.createObject("Note" + std::to_string(i), &object.transform());
    n.transform().setLocalPosition({0, Banknote::kParkedY, 0});
    n.addComponent<eng::MeshRenderer>(noteMesh, noteMat);
    auto& note = n.addComponent<Banknote>();
    note.play = &toy.play;
    c.notes.emplace_back(&note);
  }
  scaffold.picker->onEarned.addWired(c, &ShootMoneyController::ShowDesign);
}

}  // namespace calmora
