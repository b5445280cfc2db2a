// The popcorn's scene: a red enamel pot on a gas ring on a wooden counter, three push buttons on
// the counter's front. "BtnAdd" drops a handful of kernels into it (Popcorn), "BtnCook" plays
// the pot's "Popcorn" animation (CookCorn):
// the lid drops on, the first pops knock it away and popped corn bursts out over the counter for
// 3 s; the pot ends heaped full and "BtnReset" clears it all for the next batch.
#include "game/toys/food/popcorn/popcorn_scene.h"

#include "engine/anim/animation_bindings.h"
#include "engine/anim/animator.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/components/camera.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/toys/common/push_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/popcorn/cook_corn.h"
#include "game/toys/food/popcorn/popcorn.h"
#include "game/toys/food/popcorn/popcorn_look.h"
#include "game/toys/food/popcorn/seed.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;
namespace look = popcorn_look;

constexpr float kCounterY = -1.45f;  // the counter top
constexpr float kPotY = kCounterY + 0.12f;  // the pot's base, on the ring
constexpr float kCounterFront = -1.0f;
constexpr int kKernelLooks = 3;
constexpr int kPuffLooks = 4;
constexpr int kKernelsPerLook = 16;
constexpr int kPuffsPerLook = 50;  // 200 pieces: more than 3 s of popping at 60 frames a second

void registerCues() {
  static const bool once = [] {
    eng::anim::registerOperation<CookCorn>("PopcornX", &CookCorn::PopcornX);
    eng::anim::registerOperation<CookCorn>("SoundOpen", &CookCorn::SoundOpen);
    return true;
  }();
  (void)once;
}

void buildCounter(Transform& r) {
  // Deep enough to reach past the bottom of any window; a tiled splashback behind.
  auto wood = mats::toyPlastic(Color::white());
  // Long soft streaks of grain along the counter.
  wood->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(512, 32, 5, 0x776f6f64, eng::Rgba8{196, 142, 98, 255}, eng::Rgba8{226, 176, 128, 255}, 3));
  auto& top = shape(r, "Counter", eng::meshes::roundedBox({40, 6, 4}, 0.15f), wood, {0, kCounterY - 3, kCounterFront + 2});
  auto& floor = top.addComponent<eng::BoxCollider2D>();
  floor.setSize({40, 6});
  floor.setSharedMaterial(std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.9f, 0.05f}));
  // Cream tiles with soft grout, painted once: one quad rather than a hundred boxes.
  constexpr int kW = 512, kH = 192, kCell = 16;
  auto tex = std::make_shared<eng::Texture2D>(kW, kH, eng::Rgba8{246, 238, 222, 255});
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int gx = x % kCell, gy = y % kCell;
      const int edge = std::min(std::min(gx, kCell - 1 - gx), std::min(gy, kCell - 1 - gy));
      if (edge < 2) tex->setPixel(x, y, {214, 202, 186, 255});
      else if (edge < 4) tex->setPixel(x, y, {236, 226, 210, 255});
    }
  tex->apply();
  auto wallMat = mats::matte(Color::white());
  wallMat->mainTexture = tex;
  shape(r, "Splashback", eng::meshes::quad({32, 12}), wallMat, {0, kCounterY + 6, 3.2f});
}

GameObject& buildPot(Transform& r, ToyPlay& play) {
  auto& pot = node(r, "Pot", {0, kPotY, 0});
  Transform& p = pot.transform();
  // The gas ring and its flame (lit while cooking).
  shape(p, "Ring", *look::burner(0.9f), mats::metallic({0.25f, 0.24f, 0.26f, 1}), {0, -0.06f, 0}, {0, 0, 0});
  auto& flame = shape(p, "Flame", *look::burner(0.78f), mats::emissive({0.35f, 0.6f, 1.0f, 1}, 1.6f), {0, -0.02f, 0});
  flame.transform().setLocalScale({1, 0.6f, 1});

  auto& body = node(p, "Body");
  shape(body.transform(), "PotShell", *look::pot(), mats::glossy({0.86f, 0.22f, 0.2f, 1}));
  // Steel rim band and two black handles.
  shape(body.transform(), "PotRim", *look::burner(look::kPotOuter + 0.02f), mats::metallic({0.85f, 0.86f, 0.9f, 1}),
        {0, look::kPotHeight, 0});
  auto handleMat = mats::toyPlastic({0.16f, 0.14f, 0.15f, 1});
  for (float side : {-1.0f, 1.0f})
    shape(body.transform(), side < 0 ? "HandleL" : "HandleR", eng::meshes::roundedBox({0.42f, 0.16f, 0.34f}, 0.07f),
          handleMat, {side * (look::kPotOuter + 0.16f), look::kPotHeight - 0.3f, 0});

  auto& lid = node(p, "Lid", {0, 9, 0});
  shape(lid.transform(), "LidShell", *look::lid(), mats::metallic({0.82f, 0.84f, 0.88f, 1}));

  // What the kernels strike: the pot's floor and walls, all tagged "Metal".
  auto wall = [&](const char* name, Vec3 at, eng::Vec2 size) {
    auto& o = node(p, name, at);
    o.setTag("Metal");
    o.addComponent<eng::BoxCollider2D>().setSize(size);
  };
  const float h = look::kPotHeight;
  wall("PotFloor", {0, look::kPotFloor * 0.5f, 0}, {look::kPotInner * 2, look::kPotFloor});
  wall("PotWallL", {-(look::kPotInner + look::kPotOuter) * 0.5f, h * 0.5f, 0}, {look::kPotOuter - look::kPotInner, h});
  wall("PotWallR", {(look::kPotInner + look::kPotOuter) * 0.5f, h * 0.5f, 0}, {look::kPotOuter - look::kPotInner, h});

  auto& anim = pot.addComponent<eng::Animator>();
  anim.addState("Idle", look::idle(), true);
  anim.addState("Popcorn", look::cooking());
  auto& cook = pot.addComponent<CookCorn>();
  cook.play = &play;
  cook.anim = &anim;
  cook.popFrom = {0, -0.15f};
  cook.sound1 = look::popping();
  cook.sound2 = look::lidOff();
  return pot;
}

GameObject& pieceTemplate(Transform& parent, const std::string& name, std::shared_ptr<eng::Mesh> m,
                          std::shared_ptr<eng::Material> mat, float size, float radius) {
  auto& o = node(parent, name);
  auto& v = node(o.transform(), "Look");
  v.transform().setLocalScale({size, size, size});
  v.addComponent<eng::MeshRenderer>(std::move(m), std::move(mat));
  auto& col = o.addComponent<eng::CircleCollider2D>();
  col.setRadius(radius);
  auto& body = o.addComponent<eng::Rigidbody2D>();
  body.setAngularDrag(1.5f);
  o.setActive(false);
  return o;
}

}  // namespace

void buildPopcorn(ToyBuild& toy) {
  registerCues();
  GameObject& root = toy.root;
  ToyLook stage;
  stage.stageLook.focus = {0, 0.0f, 0};
  stage.stageLook.halfExtent = {2.7f, 3.5f};
  stage.stageLook.backdropBottom = {0.97f, 0.88f, 0.76f, 1};
  stage.stageLook.backdropTop = {0.99f, 0.96f, 0.88f, 1};
  stage.stageLook.lightDirection = {0.3f, -0.6f, 0.7f};
  ToyScaffold scaffold = buildToyScaffold(toy, stage);
  // A little from above, so the rim reads as a ring and the corn can be seen in the pot.
  scaffold.camera->transform().setLocalEulerAngles({24, 0, 0});
  Transform& r = root.transform();

  buildCounter(r);
  GameObject& pot = buildPot(r, toy.play);
  auto& cook = *pot.getComponent<CookCorn>();

  // The buttons' logic, its kernel looks and their pools.
  auto& logic = node(r, "PopcornButtons");
  auto& corn = logic.addComponent<Popcorn>();
  corn.play = &toy.play;
  cook.popcornSc = &corn;
  auto& templates = node(r, "Templates");
  const Color kernelColors[kKernelLooks] = {{0.98f, 0.72f, 0.18f, 1}, {0.95f, 0.6f, 0.12f, 1}, {0.99f, 0.82f, 0.35f, 1}};
  for (int i = 0; i < kKernelLooks; ++i) {
    auto& k = pieceTemplate(templates.transform(), "Kernel", look::kernel(static_cast<std::uint32_t>(i)),
                            mats::glossy(kernelColors[i]), 1, 0.07f);
    k.getComponent<eng::Rigidbody2D>()->setContinuous(true);
    auto& seed = k.addComponent<Seed>();
    seed.play = &toy.play;
    seed.sound = look::clink(static_cast<std::uint32_t>(i));
    seed.popcorn = &corn;
    corn.corn.emplace_back(&k);
  }
  corn.fillPools(kKernelsPerLook);

  // Popped corn: four puffs, cream to butter; the full load in the pot is made of the same.
  const Color puffColors[kPuffLooks] = {{1.0f, 0.97f, 0.88f, 1}, {0.99f, 0.93f, 0.76f, 1}, {1.0f, 0.95f, 0.82f, 1},
                                        {0.98f, 0.9f, 0.68f, 1}};
  std::vector<std::shared_ptr<eng::Mesh>> puffs;
  std::vector<std::shared_ptr<eng::Material>> puffMats;
  std::vector<eng::Ref<GameObject>> looks;
  for (int i = 0; i < kPuffLooks; ++i) {
    puffs.push_back(look::puff(static_cast<std::uint32_t>(i)));
    puffMats.push_back(mats::softBody(puffColors[i]));
    auto& t = pieceTemplate(templates.transform(), "Popped", puffs.back(), puffMats.back(), 0.3f, 0.12f);
    t.getComponent<eng::CircleCollider2D>()->setSharedMaterial(
        std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.8f, 0.15f}));
    looks.emplace_back(&t);
  }
  cook.fillPools(looks, kPuffsPerLook);
  // The full load: a heap rising over the rim.
  GameObject* body = nullptr;
  for (auto* c : pot.transform().children())
    if (c->gameObject().name() == "Body") body = &c->gameObject();
  eng::Random rng(0x68656170);
  int n = 0;
  for (int row = 0; row < 7; ++row) {
    const float y = look::kPotHeight - 0.3f + 0.17f * static_cast<float>(row);
    const float f = static_cast<float>(row) / 7;
    const float half = (look::kPotInner - 0.1f) * std::sqrt(1 - f * f) - 0.05f;
    for (float x = -half; x <= half + 0.01f; x += 0.24f) {
      for (float z : {-0.6f, 0.0f, 0.6f}) {
        if (std::abs(z) > half) continue;
        const int l = n++ % kPuffLooks;
        const float s = rng.range(0.3f, 0.38f);
        auto& piece = shape(body->transform(), "Full" + std::to_string(n), *puffs[static_cast<size_t>(l)],
                            puffMats[static_cast<size_t>(l)],
                            {x + rng.range(-0.05f, 0.05f), y + rng.range(-0.04f, 0.04f), z + rng.range(-0.12f, 0.12f)},
                            {rng.range(0.0f, 360.0f), rng.range(0.0f, 360.0f), 0}, {s, s, s});
        cook.popcorn.emplace_back(&piece);
        cook.lookOf.push_back(l);
      }
    }
  }
  // The kernels poured in so far: a bed that rises with every one that lands.
  auto bedMat = mats::glossy(Color::white());
  bedMat->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::softNoise(64, 64, 3, 0x6b726e6c, eng::Rgba8{236, 150, 30, 255}, eng::Rgba8{252, 208, 84, 255}, 2));
  auto& bed = shape(body->transform(), "KernelBed", eng::meshes::cylinder(look::kPotInner - 0.02f, 0.06f, 48),
                    bedMat, {0, look::kPotFloor, 0});
  corn.bed = &bed.transform();

  // The buttons on the counter's front, under the pot.
  const float y = kCounterY - 0.75f, z = kCounterFront - 0.06f;
  auto& add = makePushButton(r, "BtnAdd", "ADD CORN", {-1.45f, y, z}, toy.play, {.cap = {0.99f, 0.80f, 0.30f, 1}});
  auto& cookBtn = makePushButton(r, "BtnCook", "COOK", {1.45f, y, z}, toy.play, {.cap = {0.92f, 0.36f, 0.28f, 1}});
  auto& reset = makePushButton(r, "BtnReset", "AGAIN", {0, y, z}, toy.play, {.cap = {0.50f, 0.80f, 0.66f, 1}});
  add.onClick.addWired(corn, &Popcorn::AddCorn);
  cookBtn.onClick.addWired(cook, &CookCorn::Cook);
  reset.onClick.addWired(cook, &CookCorn::ResetCook);
  corn.buttonAdd = &add.gameObject();
  corn.buttonCook = &cookBtn.gameObject();
  corn.buttonRs = &reset.gameObject();
}

}  // namespace calmora
