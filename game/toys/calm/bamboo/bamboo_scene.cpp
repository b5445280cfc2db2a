// The bamboo chimes' scene: six tubes, long and short by turns, hang on cords from a wooden
// beam, each a 2D body on a hinge at the end of its cord. The kit's tilt-as-gravity turns the
// lean into the scene's gravity, so tipping the phone swings them into each other; a finger
// can push them too.
#include "game/toys/calm/bamboo/bamboo_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/input/tilt_gravity_2d.h"
#include "game/toys/calm/bamboo/bamboo_sounds.h"
#include "game/toys/calm/bamboo/canne_bamboo.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/finger_grab_2d.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr int kTubeLayer = 8;
constexpr float kBeamY = 3.5f;
constexpr float kCord = 0.55f;
constexpr float kRadius = 0.26f;

std::shared_ptr<eng::Mesh> mesh(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

// A bamboo tube `length` tall round Y: a swelling ring at every node, the top cut open to show
// its hollow.
eng::Mesh tubeMesh(float length) {
  std::vector<Vec2> p;
  const float h = length / 2;
  p.push_back({0, -h});
  p.push_back({kRadius - 0.02f, -h});
  const int nodes = static_cast<int>(length / 0.85f) + 1;
  const float step = length / static_cast<float>(nodes);
  for (int i = 0; i < nodes; ++i) {
    const float y0 = -h + step * static_cast<float>(i);
    p.push_back({kRadius, y0 + 0.02f});
    p.push_back({kRadius, y0 + step - 0.07f});
    p.push_back({kRadius + 0.025f, y0 + step - 0.035f});
    if (i + 1 < nodes) p.push_back({kRadius, y0 + step});
  }
  p.back().y = h;
  p.push_back({kRadius - 0.05f, h});
  p.push_back({kRadius - 0.05f, h - 0.3f});
  p.push_back({0, h - 0.3f});
  eng::meshes::LatheOptions o;
  o.smoothAngle = 35;
  return eng::meshes::lathe(p, 36, o);
}

void buildTube(ToyBuild& toy, BuzzGate& gate, int i, float x, float length, int note) {
  eng::Transform& root = toy.root.transform();
  eng::World& w = root.gameObject().world();
  auto& o = w.createObject("Bamboo" + std::to_string(i), &root);
  o.setLayer(kTubeLayer);
  const float top = kBeamY - kCord;
  o.transform().setLocalPosition({x, top - length / 2, 0});
  auto& body = o.addComponent<eng::Rigidbody2D>();
  body.setMass(length * 0.6f);
  body.setAngularDrag(0.25f);
  body.setLinearDrag(0.1f);
  auto& col = o.addComponent<eng::BoxCollider2D>();
  col.setSize({kRadius * 2, length});
  // Hard wood on hard wood: tubes spring apart after a knock, so they knock again.
  static const auto wood = std::make_shared<eng::PhysicsMaterial2D>(eng::PhysicsMaterial2D{0.2f, 0.55f});
  col.setSharedMaterial(wood);
  // The cord is a thin body of its own, hinged at the beam and at the tube's top, so a tube
  // swings and turns on it like a real chime instead of as one stiff pendulum.
  auto& cord = w.createObject("Cord" + std::to_string(i), &root);
  cord.transform().setLocalPosition({x, kBeamY - kCord / 2, 0});
  auto& cordBody = cord.addComponent<eng::Rigidbody2D>();
  cordBody.setMass(0.05f);
  cordBody.setAngularDrag(0.5f);
  cord.addComponent<eng::MeshRenderer>(mesh(eng::meshes::cylinder(0.018f, kCord + 0.04f, 8)),
                                       mats::matte({0.45f, 0.32f, 0.24f, 1}));
  auto& knot = cord.addComponent<eng::HingeJoint2D>();
  knot.anchor = {0, kCord / 2};
  auto& hinge = o.addComponent<eng::HingeJoint2D>();
  hinge.anchor = {0, length / 2};
  hinge.connectedBody = &cordBody;
  const Color green{0.70f, 0.76f, 0.38f, 1};
  auto tubeMat = mats::glossy(eng::lerp(green, Color{0.86f, 0.74f, 0.42f, 1}, 0.15f * static_cast<float>(i % 3)));
  tubeMat->setFloat("_Glossiness", 0.55f);
  o.addComponent<eng::MeshRenderer>(mesh(tubeMesh(length)), tubeMat);
  auto& chime = o.addComponent<CanneBamboo>();
  chime.play = &toy.play;
  chime.gate = &gate;
  chime.sound = bamboo_sounds::knock(note);
}

}  // namespace

void buildBamboo(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, 0.2f, 0};
  look.stageLook.halfExtent = {2.9f, 4.9f};
  look.stageLook.backdropBottom = {0.82f, 0.92f, 0.84f, 1};
  look.stageLook.backdropTop = {0.96f, 0.95f, 0.86f, 1};
  look.stageLook.lightDirection = {0.45f, -0.5f, 0.75f};
  buildToyScaffold(toy, look);
  // The tilt swings the chimes: gravity = lean x 20 (the severity), pulled 1.5 further down.
  auto& gravity = root.addComponent<TiltGravity2D>();
  gravity.strength = 20;
  gravity.offset = {0, -1.5f};

  eng::World& w = root.world();
  auto& beam = w.createObject("Beam", &root.transform());
  beam.transform().setLocalPosition({0, kBeamY + 0.14f, 0});
  beam.addComponent<eng::MeshRenderer>(mesh(eng::meshes::roundedBox({4.8f, 0.3f, 0.45f}, 0.1f, 6)),
                                       mats::toyPlastic({0.60f, 0.42f, 0.28f, 1}));
  for (int side = -1; side <= 1; side += 2) {
    auto& cap = w.createObject(side < 0 ? "BeamEndLeft" : "BeamEndRight", &beam.transform());
    cap.transform().setLocalPosition({2.45f * static_cast<float>(side), 0, 0});
    cap.transform().setLocalEulerAngles({0, 0, 90});
    cap.addComponent<eng::MeshRenderer>(mesh(eng::meshes::cylinder(0.2f, 0.16f, 24)),
                                        mats::toyPlastic({0.48f, 0.33f, 0.22f, 1}));
  }

  auto& gate = root.addComponent<BuzzGate>();
  // Long and short by turns, so neighbours swing at different paces and knock; each tuned to
  // a note of a pentatonic scale by its length.
  const float lengths[] = {5.2f, 3.45f, 4.7f, 3.1f, 4.25f, 3.85f};
  const int notes[] = {62, 71, 64, 74, 66, 69};
  for (int i = 0; i < 6; ++i)
    buildTube(toy, gate, i, -1.65f + 0.66f * static_cast<float>(i), lengths[i], notes[i]);

  auto& push = w.createObject("BambooPush", &root.transform());
  auto& grab = push.addComponent<FingerGrab2D>();
  grab.play = &toy.play;
  grab.layerMask = 1u << kTubeLayer;
  grab.frequency = 3;
}

}  // namespace calmora
