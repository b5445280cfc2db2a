#include "game/toys/destruction/rag_doll/rag_doll_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/input/multi_drag_rigidbody_2d.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"
#include "game/toys/destruction/rag_doll/body_doll.h"
#include "game/toys/destruction/rag_doll/doll_tear_controller.h"
#include "game/toys/destruction/rag_doll/doll_toy_controller.h"
#include "game/toys/destruction/rag_doll/rag_doll_look.h"

#include <array>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace look = rag_doll_look;
namespace mats = eng::materials;

constexpr int kLimbLayer = 9;
const Vec3 kCentre{0, -0.3f, 0};
const Vec2 kInner{6.0f, 8.0f};
const Vec2 kTorso{1.3f, 1.6f};
const Vec3 kTorsoAt{0, 0.6f, 0};

struct LimbSpec {
  const char* name;
  Vec2 stitch;   // on the torso, from its centre
  Vec2 size;     // the limb's box
  Vec2 reach;    // from the stitch to the limb's centre
  bool head;
};

const std::array<LimbSpec, 5> kLimbs{{
    {"Head", {0, 0.8f}, {1.0f, 1.0f}, {0, 0.52f}, true},
    {"ArmLeft", {-0.8f, 0.6f}, {0.36f, 1.1f}, {0, -0.5f}, false},
    {"ArmRight", {0.8f, 0.6f}, {0.36f, 1.1f}, {0, -0.5f}, false},
    {"LegLeft", {-0.32f, -0.78f}, {0.42f, 1.26f}, {0, -0.63f}, false},
    {"LegRight", {0.32f, -0.78f}, {0.42f, 1.26f}, {0, -0.63f}, false},
}};

eng::SpriteRenderer& fitted(eng::Transform& parent, const std::string& name, const std::shared_ptr<eng::Sprite>& s,
                            Vec2 size, int order) {
  auto& r = spriteShape(parent, name, s, {}, order);
  const Vec2 b = s->bounds();
  r.transform().setLocalScale({size.x / b.x, size.y / b.y, 1});
  return r;
}

eng::GameObject& buildDoll(eng::Transform& parent, DollToyController& controller, ToyPlay& play, int design,
                           const std::array<eng::Transform*, 2>& bar) {
  const auto& art = look::parts(design);
  auto& model = node(parent, "Model" + std::to_string(design));
  auto& torso = node(model.transform(), "Torso", kTorsoAt);
  auto& torsoBody = torso.addComponent<eng::Rigidbody2D>();
  torsoBody.setMass(1.5f);
  torsoBody.setAngularDrag(1.5f);
  torso.addComponent<eng::BoxCollider2D>().setSize(kTorso);
  fitted(torso.transform(), "Dress", art.torso, kTorso, 3);
  // Two wires from the bar to the shoulders hold the doll up.
  auto& tear = model.addComponent<DollTearController>();
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -0.5f : 0.5f;
    auto& shoulder = node(torso.transform(), side == 0 ? "WireLeft" : "WireRight", {x, kTorso.y / 2 - 0.05f, 0});
    auto& wire = torso.addComponent<eng::DistanceJoint2D>();
    wire.autoConfigureConnectedAnchor = false;
    wire.autoConfigureDistance = false;
    wire.anchor = {x, kTorso.y / 2 - 0.05f};
    const Vec3 top = bar[static_cast<size_t>(side)]->position();
    wire.connectedAnchor = {top.x, top.y};
    wire.distance = (Vec2{top.x, top.y} - Vec2{kTorsoAt.x + x, kTorsoAt.y + kTorso.y / 2 - 0.05f}).length();
    auto& line = bar[static_cast<size_t>(side)]->gameObject().getComponent<eng::LineRenderer>() ? *bar[static_cast<size_t>(side)]->gameObject().getComponent<eng::LineRenderer>()
                                                                                                : bar[static_cast<size_t>(side)]->gameObject().addComponent<eng::LineRenderer>();
    line.setPositionCount(2);
    line.setWidth(0.035f, 0.035f);
    line.color = Color{0.55f, 0.55f, 0.6f, 1};
    tear.connectingWires.emplace_back(&line);
    tear.PosConnects.emplace_back(&shoulder.transform());
  }
  for (const LimbSpec& l : kLimbs) {
    auto& stitch = node(torso.transform(), std::string(l.name) + "Stitch", {l.stitch.x, l.stitch.y, -0.01f});
    stitch.transform().setLocalScale({0.6f, 0.6f, 1});
    stitch.addComponent<eng::SpriteRenderer>(art.stitch).sortingOrder = 5;
    const Vec3 at = kTorsoAt + Vec3{l.stitch.x + l.reach.x, l.stitch.y + l.reach.y, 0};
    auto& limb = node(model.transform(), l.name, at);
    limb.setLayer(kLimbLayer);
    auto& body = limb.addComponent<eng::Rigidbody2D>();
    body.setMass(l.head ? 0.6f : 0.35f);
    body.setAngularDrag(1.0f);
    eng::Collider2D* col;
    if (l.head) {
      auto& c = limb.addComponent<eng::CircleCollider2D>();
      c.setRadius(l.size.x / 2);
      col = &c;
    } else {
      auto& c = limb.addComponent<eng::BoxCollider2D>();
      c.setSize(l.size);
      col = &c;
    }
    fitted(limb.transform(), "Fabric", l.head ? art.head : (l.name[0] == 'A' ? art.arm : art.leg), l.size,
           l.head ? 4 : 2);
    auto& end = node(limb.transform(), "Joint", {-l.reach.x, -l.reach.y, 0});
    const Vec2 anchor{-l.reach.x, -l.reach.y};
    // Sewn on: a stiff weld, and under it the spring that holds while a finger pulls.
    auto& fixed = limb.addComponent<eng::FixedJoint2D>();
    fixed.autoConfigureConnectedAnchor = false;
    fixed.anchor = anchor;
    fixed.connectedAnchor = l.stitch;
    fixed.frequency = 6;
    fixed.dampingRatio = 0.7f;
    fixed.connectedBody = &torsoBody;
    auto& spring = limb.addComponent<eng::SpringJoint2D>();
    spring.autoConfigureConnectedAnchor = false;
    spring.autoConfigureDistance = false;
    spring.anchor = anchor;
    spring.connectedAnchor = l.stitch;
    spring.distance = 0.01f;
    spring.frequency = 2.2f;
    spring.dampingRatio = 0.3f;
    spring.connectedBody = &torsoBody;
    auto& limbDoll = limb.addComponent<BodyDoll>();
    limbDoll.play = &play;
    limbDoll.dollToy = &controller;
    limbDoll.posCheckCutWire = &stitch.transform();
    limbDoll.joint = &end.transform();
    limbDoll.fixed = &fixed;
    limbDoll.spring = &spring;
    limbDoll.collider = col;
  }
  model.setActive(false);
  return model;
}

}  // namespace

void buildRagDoll(ToyBuild& toy) {
  ToyLook look;
  // Tall enough that a wide window keeps the box between the meter and the picker strip.
  look.stageLook.focus = {0, -1.1f, 0};
  look.stageLook.halfExtent = {3.5f, 7.0f};
  look.stageLook.backdropBottom = {0.86f, 0.90f, 0.96f, 1};
  look.stageLook.backdropTop = {0.99f, 0.93f, 0.92f, 1};
  for (int i = 0; i < look::kDesigns; ++i) look.designs.push_back(look::picture(i));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  eng::Transform& r = toy.root.transform();
  buildWalledBox(r, {.centre = kCentre, .inner = kInner, .floor = mats::matte({0.97f, 0.93f, 0.86f, 1}),
                     .walls = mats::toyPlastic({0.74f, 0.56f, 0.82f, 1})});

  auto& controllerObj = node(r, "RagDoll");
  auto& controller = controllerObj.addComponent<DollToyController>();
  controller.play = &toy.play;
  controller.picker = scaffold.picker;
  controller.Dolls.copyName = "Doll";
  controller.clipCutWire = look::snap();
  controller.clipDrag = look::stretches();

  // The bar the wires hang from, with a point at each end for them.
  const float barY = kCentre.y + kInner.y / 2 - 0.35f;
  shape(r, "Bar", eng::meshes::cylinder(0.09f, 2.4f, 20), mats::metallic({0.80f, 0.80f, 0.84f, 1}), {0, barY, 0},
        {0, 0, 90});
  std::array<eng::Transform*, 2> bar{&node(r, "BarLeft", {-0.8f, barY, 0}).transform(),
                                     &node(r, "BarRight", {0.8f, barY, 0}).transform()};
  for (int i = 0; i < look::kDesigns; ++i)
    controller.Dolls.templates.emplace_back(&buildDoll(controllerObj.transform(), controller, toy.play, i, bar));

  auto& drag = node(r, "LimbDrag").addComponent<MultiDragRigidbody2D>();
  drag.layerMask = kLimbLayer;
  drag.maxTouch = 5;
  drag.frequency = 5;

  // Two crates, set on their marks on the floor at the start.
  const float floorY = kCentre.y - kInner.y / 2;
  const std::array<Vec3, 2> marks{Vec3{-2.2f, floorY + 0.45f, 0.3f}, Vec3{2.25f, floorY + 0.4f, 0.3f}};
  const std::array<float, 2> sizes{0.9f, 0.8f};
  for (int i = 0; i < 2; ++i) {
    auto& mark = node(r, "BoxMark" + std::to_string(i), marks[static_cast<size_t>(i)]);
    auto& box = node(r, "Box" + std::to_string(i));
    box.addComponent<eng::Rigidbody2D>().setMass(2);
    box.addComponent<eng::BoxCollider2D>().setSize({sizes[static_cast<size_t>(i)], sizes[static_cast<size_t>(i)]});
    fitted(box.transform(), "Crate", look::crate(), {sizes[static_cast<size_t>(i)], sizes[static_cast<size_t>(i)]}, 1);
    controller.Boxs.emplace_back(&box);
    controller.PosBoxs.emplace_back(&mark);
  }

  slideOutPicker(*scaffold.picker);
  scaffold.picker->onEarned.addWired(controller, &DollToyController::OnEarned);
}

}  // namespace calmora
