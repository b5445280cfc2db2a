// The spinner's scene: the stage, the spinner in the screen plane (its turning rotor with one
// model per design, the still centre cap), the whirr, the relax meter and the design strip.
#include "game/toys/fidget/spinner/spinner_scene.h"

#include "engine/audio/components/audio_source.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/play/design_picker.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/spinner/center_spinner.h"
#include "game/toys/fidget/spinner/spinner.h"
#include "game/toys/fidget/spinner/spinner_designs.h"
#include "game/toys/fidget/spinner/spinner_sounds.h"

#include <algorithm>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;
namespace designs = spinner_designs;

constexpr float kStripBottom = BannerAdView::kCollapsedHeight + 24;
constexpr int kBodyLayer = 8;  // what a touch on the spinner hits
constexpr int kCapLayer = 9;   // what a touch on the centre cap hits
constexpr float kDepth = 0.36f;


// A ring lying in the spinner's plane, just in front of the body.
void bearing(Transform& model, const std::string& name, eng::Vec2 at, float radius, const designs::Design& d) {
  const float front = -kDepth * 0.5f;
  shape(model, name + "Ring", eng::meshes::torus(radius, radius * 0.16f, 48, 12), mats::glossy(d.bearing),
        {at.x, at.y, front}, {90, 0, 0});
  shape(model, name + "Weight", eng::meshes::cylinder(radius * 0.86f, kDepth * 1.1f, 48), mats::glossy(d.weight),
        {at.x, at.y, 0}, {90, 0, 0});
  // The weight's domed centre catches the light as it turns.
  shape(model, name + "Dome", eng::meshes::hemisphere(radius * 0.42f, 32, 8, true), mats::glossy(d.bearing),
        {at.x, at.y, front - 0.02f}, {-90, 0, 0}, {1, 0.3f, 1});
}

GameObject& buildModel(Transform& rotor, int index, const designs::Design& d) {
  auto& model = node(rotor, "Model" + std::to_string(index));
  eng::Mesh body = designs::bodyMesh(d, kDepth);
  auto& bodyObj = shape(model.transform(), "SpinnerBody", body, mats::toyPlastic(d.body));
  bodyObj.setLayer(kBodyLayer);
  bodyObj.addComponent<eng::MeshCollider>().setMesh(body.positions(), body.indices());
  for (int i = 0; i < d.lobes; ++i)
    bearing(model.transform(), "Lobe" + std::to_string(i), designs::lobeCentre(d, i), d.lobeRadius * 0.62f, d);
  // The hub's bearing: its ring turns with the body, the cap above it stays still.
  shape(model.transform(), "HubRing", eng::meshes::torus(0.58f, 0.08f, 48, 12), mats::glossy(d.bearing),
        {0, 0, -kDepth * 0.5f}, {90, 0, 0});
  model.setActive(index == 0);
  return model;
}

}  // namespace

void buildSpinner(ToyBuild& toy) {
  GameObject& root = toy.root;
  // The spinner keeps clear of the meter above and the design strip below.
  ToyLook look;
  look.stageLook.focus = {0, -0.35f, 0};
  look.stageLook.halfExtent = {2.75f, 4.2f};
  look.stageLook.lightDirection = {0.3f, -0.5f, 0.8f};
  look.stageLook.backdropBottom = {0.90f, 0.92f, 0.97f, 1};
  look.stageLook.backdropTop = {0.99f, 0.95f, 0.92f, 1};
  look.designs = designs::pictures();
  look.pickerBottom = kStripBottom;
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  auto& spinnerObj = node(root.transform(), "Spinner");
  auto& spinner = spinnerObj.addComponent<Spinner>();
  spinner.play = &toy.play;
  spinner.layerMask = 1u << kBodyLayer;
  // Tuned at 60 frames a second: a brisk flick reaches the top speed of five turns a second,
  // which lasts about ten seconds; a touch held a third of a second stops a fast spinner.
  spinner.sogliaToccato = 0.35f;
  spinner.modificatoreInerzia = 1.2f;
  spinner.clampInerzia = 30;
  spinner.coefficenteFrenata = 3;

  auto& rotor = node(spinnerObj.transform(), "SpinnerRotor");
  spinner.spinner = &rotor.transform();
  const auto& all = designs::all();
  for (size_t i = 0; i < all.size(); ++i) {
    spinner.models.emplace_back(&buildModel(rotor.transform(), static_cast<int>(i), all[i]));
    spinner.capColors.push_back(all[i].cap);
  }

  // The blur of the body's sweep, a soft disc in the design's colour (it turns with nothing).
  float reach = 0;
  for (const auto& d : all) {
    reach = std::max(reach, designs::lobeCentre(d, 0).length() + d.lobeRadius);
    spinner.bodyColors.push_back(d.body);
  }
  spinner.blurMaterial = mats::jelly(all.front().body, 0);
  spinner.blurMaterial->cull = eng::CullMode::Off;
  auto& blur = shape(spinnerObj.transform(), "SpinBlur", eng::meshes::disc(reach, 64), spinner.blurMaterial,
                     {0, 0, -kDepth * 0.5f - 0.01f});
  blur.setActive(false);
  spinner.blur = &blur;

  // The cap: a soft dome over the hub's bearing.
  spinner.capMaterial = mats::toyPlastic(all.front().cap);
  auto& cap = shape(spinnerObj.transform(), "SpinnerCap", eng::meshes::hemisphere(0.5f, 48, 12, true),
                    spinner.capMaterial, {0, 0, -kDepth * 0.5f - 0.02f}, {-90, 0, 0}, {1, 0.35f, 1});
  cap.setLayer(kCapLayer);
  cap.addComponent<eng::SphereCollider>().setRadius(0.5f);
  auto& centre = cap.addComponent<CenterSpinner>();
  centre.spinner = &spinner;
  centre.play = &toy.play;
  centre.layerMask = 1u << kCapLayer;
  centre.thresholdTimer = 0.12f;

  // Where scripts take hold of the spinner: the top of the hub, on the body whichever way it has
  // turned (the grip itself does not turn).
  node(spinnerObj.transform(), "SpinnerGrip", {0, 0.72f, 0});

  auto& audio = spinnerObj.addComponent<eng::AudioSource>();
  audio.clip = spinner_sounds::whirr();
  audio.loop = true;
  audio.volume = 0;
  spinner.myAudio = &audio;

  scaffold.picker->onEarned.addWired(spinner, &Spinner::ShowDesign);
  spinner.picker = scaffold.picker;
}

}  // namespace calmora
