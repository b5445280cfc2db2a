// The soap cutting: a bar of pastel soap scored into small cubes (four layers of 13 x 12, one
// colour each) in a wooden tray, and a scraper knife. A finger anywhere drags the knife over the
// bar (KnifeSoapController); the cubes its blade passes fly off (SoapBar) and bounce off the
// tray's walls (tagged "Wall"); "BtnReset" brings a fresh bar (CutSoapController).
#include "game/toys/food/soap/soap_scene.h"

#include "engine/audio/synth/recipe_kit.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture2d.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/world.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/push_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/soap/cut_soap_controller.h"
#include "game/toys/food/soap/knife_soap_controller.h"
#include "game/toys/food/soap/soap_bar.h"
#include "game/toys/common/toy_sounds.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;
namespace mats = eng::materials;
using namespace eng::audio::synth;

constexpr int kLoose = 36;

std::shared_ptr<eng::Material> soapLook(Color c, std::uint32_t seed) {
  auto m = mats::softBody(c);
  // A fine pastel grain: the same colour a shade lighter and darker.
  const Color lo = eng::lerp(c, Color::black(), 0.06f), hi = eng::lerp(c, Color::white(), 0.35f);
  m->mainTexture = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      128, 128, 4, seed, eng::toRgba8(lo.r / c.r, lo.g / c.g, lo.b / c.b, 1), eng::toRgba8(1, 1, 1, 1), 3));
  (void)hi;
  return m;
}

eng::audio::ClipPtr cutSound(std::uint32_t seed) {
  Rng rng = recipeRng(seed, 0x736f6170);
  SynthBuilder b(0.16f);
  // Firm soap parting under a blade: a short, bright, crumbly crunch.
  for (int i = 0; i < 26; ++i) {
    const float t = 0.06f * rng.uniform() * rng.uniform();
    addNoiseBurst(b, t, {FilterType::BandPass, rng.range(2500.0f, 7500.0f), 3.0f, 0.0002f, rng.range(0.0005f, 0.0018f),
                         0.3f + 0.6f * rng.uniform()}, rng.next());
  }
  addNoiseBurst(b, 0.0f, {FilterType::LowPass, 1400.0f, 0.7f, 0.001f, 0.02f, 0.35f}, rng.next());
  b.blockDc();
  finishOneShot(b, 0.7f, 0.02f);
  return b.build("soap:cut" + std::to_string(seed));
}

eng::GameObject& buildKnife(eng::Transform& parent) {
  auto& knife = node(parent, "Knife");
  // A broad scraper: a steel blade standing on its edge, a wooden grip along its top.
  auto steel = mats::metallic({0.86f, 0.88f, 0.92f, 1});
  shape(knife.transform(), "Blade", eng::meshes::roundedBox({1.3f, 0.62f, 0.035f}, 0.015f, 2), steel, {0, 0.31f, 0});
  shape(knife.transform(), "Spine", eng::meshes::roundedBox({1.34f, 0.08f, 0.09f}, 0.03f, 2), steel, {0, 0.64f, 0});
  shape(knife.transform(), "Grip", eng::meshes::capsule(0.12f, 1.3f, 16, 4), mats::toyPlastic({0.55f, 0.36f, 0.22f, 1}),
        {0, 0.8f, 0}, {0, 0, 90});
  return knife;
}

}  // namespace

void buildSoap(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  eng::Transform& r = root.transform();
  ToyLook stage;
  stage.stageLook.focus = {0, -1.0f, -0.8f};
  stage.stageLook.halfExtent = {2.9f, 3.7f};
  stage.stageLook.lightIntensity = 0.95f;
  stage.stageLook.backdropBottom = {0.88f, 0.90f, 0.96f, 1};
  stage.stageLook.backdropTop = {0.98f, 0.94f, 0.96f, 1};
  stage.stageLook.lightDirection = {0.35f, -0.8f, 0.45f};
  ToyScaffold scaffold = buildToyScaffold(toy, stage);
  scaffold.camera->transform().setLocalEulerAngles({52, 0, 0});

  auto& soap = node(r, "SoapRoot");
  auto& bar = soap.addComponent<SoapBar>();
  const float trayTop = -bar.cube * static_cast<float>(bar.layers);
  // The tray: a wooden floor and four low walls tagged "Wall".
  const float tw = bar.width() + 2.6f, td = bar.depth() + 2.6f;
  auto wood = mats::toyPlastic({0.80f, 0.62f, 0.44f, 1});
  auto& floor = shape(r, "Tray", eng::meshes::roundedBox({tw, 0.2f, td}, 0.06f), wood, {0, trayTop - 0.1f, 0});
  floor.addComponent<eng::BoxCollider>().setSize({tw, 0.2f, td});
  auto wall = [&](const char* name, Vec3 at, Vec3 size) {
    auto& o = shape(r, name, eng::meshes::roundedBox(size, 0.06f), wood, at);
    o.setTag("Wall");
    o.addComponent<eng::BoxCollider>().setSize(size);
  };
  wall("WallBack", {0, trayTop + 0.2f, td / 2}, {tw, 0.5f, 0.2f});
  wall("WallFront", {0, trayTop + 0.1f, -td / 2}, {tw, 0.3f, 0.2f});
  wall("WallLeft", {-tw / 2, trayTop + 0.2f, 0}, {0.2f, 0.5f, td});
  wall("WallRight", {tw / 2, trayTop + 0.2f, 0}, {0.2f, 0.5f, td});
  // The table under the tray.
  shape(r, "Table", eng::meshes::roundedBox({40, 1, 30}, 0.1f), mats::matte({0.93f, 0.88f, 0.82f, 1}),
        {0, trayTop - 0.7f, 8});

  const Color layers[] = {{0.96f, 0.62f, 0.74f, 1}, {0.72f, 0.64f, 0.95f, 1}, {0.55f, 0.86f, 0.74f, 1}, {0.98f, 0.84f, 0.48f, 1}};
  std::vector<std::shared_ptr<eng::Material>> looks;
  for (int i = 0; i < 4; ++i) looks.push_back(soapLook(layers[i], 0x1000u + static_cast<std::uint32_t>(i)));
  bar.build(looks, kLoose);
  // The whole bar under the fingers, for scripts and for the finger's first touch.
  soap.addComponent<eng::BoxCollider>().setSize({bar.width(), 0.1f, bar.depth()});

  auto& knifeObj = buildKnife(soap.transform());
  auto& knife = knifeObj.addComponent<KnifeSoapController>();
  knife.play = &toy.play;
  knife.cam = scaffold.camera;
  knife.bar = &bar;
  knife.force = 1.1f;
  knife.buzzGate = &knifeObj.addComponent<BuzzGate>();
  for (int l = 0; l < bar.layers; ++l) knife.posKnife.push_back({0, bar.layerTop(l) - bar.cube + 0.01f, 0});
  knife.startPosition = {0.6f, 0.7f, bar.depth() / 2 + 0.5f};
  for (std::uint32_t i = 0; i < 5; ++i) knife.cutClips.push_back(cutSound(i));

  auto& ctl = root.addComponent<CutSoapController>();
  ctl.play = &toy.play;
  ctl.Soap = &bar;
  ctl.Knife = &knife;

  auto& reset = makePushButton(r, "BtnReset", "NEW SOAP", {0, trayTop + 0.55f, -td / 2 - 0.5f}, toy.play,
                               {.radius = 0.36f, .cap = {0.62f, 0.80f, 0.95f, 1}});
  reset.transform().setLocalEulerAngles({52, 0, 0});
  reset.onClick.addWired(ctl, &CutSoapController::OnClickReset);
}

void registerSoapSounds() {
  constexpr const char* kToy = "SOAP";
  for (std::uint32_t i = 0; i < 5; ++i) registerToyClip(kToy, "cut" + std::to_string(i), [i] { return cutSound(i); }, {.transientSeconds = 0.12f});
}

}  // namespace calmora
