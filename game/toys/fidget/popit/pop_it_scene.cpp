/*
 * Assembles the pop-it scene: button pictures and the shared toy scaffold first, then the
 * controller, then one hidden board per design. A board is two faces back to back inside a frame,
 * and its bubbles are separate objects with their own collider and touch. A finger entering a
 * bubble calls its NodePopIt, which holds a reference to the one controller. Pictures and boards
 * are both made in the order of designs(), so a picker index means the same design in both.
 */
#include "game/toys/fidget/popit/pop_it_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/popit/pop_it_controller.h"
#include "game/toys/fidget/popit/pop_it_designs.h"
#include "game/toys/fidget/popit/pop_it_meshes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using namespace popit;

std::shared_ptr<eng::Material> silicone(eng::Color c) {
  auto m = eng::materials::toyPlastic(c);
  m->setFloat("_Glossiness", 0.45f);
  m->setFloat("_Specular", 0.35f);
  return m;
}

// One face: the sheet and its bubbles, each bubble with its collider.
// Bubbles are named by face ("Bubble1_0", "Bubble2_0"...), so scripts can press one by name.
eng::GameObject& buildFace(eng::GameObject& board, PopItController& controller, int number, const Design& d, float z, float turn,
                           const std::shared_ptr<eng::Mesh>& sheet, const std::shared_ptr<eng::Mesh>& dome,
                           const std::vector<std::shared_ptr<eng::Material>>& bands,
                           const std::shared_ptr<eng::Material>& sheetMat) {
  eng::World& world = board.world();
  eng::GameObject& face = world.createObject("Face" + std::to_string(number) + "s", &board.transform());
  face.transform().setLocalPosition({0, 0, z});
  // The sheet and domes face -Z, so the back face is turned half round to look outward along +Z.
  face.transform().setLocalEulerAngles({0, turn, 0});
  world.createObject("Sheet", &face.transform()).addComponent<eng::MeshRenderer>(sheet, sheetMat);
  for (size_t i = 0; i < d.bubbles.size(); ++i) {
    eng::GameObject& b = world.createObject("Bubble" + std::to_string(number) + "_" + std::to_string(i), &face.transform());
    b.transform().setLocalPosition({d.bubbles[i].x, d.bubbles[i].y, 0});
    // The band list runs parallel to the bubble list and holds palette indices, so bands must have
    // one material per palette colour in the same order.
    b.addComponent<eng::MeshRenderer>(dome, bands[static_cast<size_t>(d.band[i])]);
    auto& collider = b.addComponent<eng::SphereCollider>();
    // The sphere has the radius of the bubble's base, so it reaches 0.19 from the sheet while the
    // dome rises only 0.12. At a spacing of 0.5, neighbouring spheres stay 0.12 apart.
    collider.setRadius(kBubbleRadius);
    auto& node = b.addComponent<NodePopIt>();
    node.controller = eng::Ref<PopItController>(&controller);
    auto& touch = b.addComponent<ToyTouch>();
    // Lets a finger already down slide onto the bubble, so one stroke can run over a row of them.
    touch.takesSlideIn = true;
    touch.onEnter.addWired(node, &NodePopIt::Touched);
  }
  return face;
}

ItemPopItController& buildBoard(PopItController& controller, int index, const Design& d) {
  eng::GameObject& parent = controller.gameObject();
  eng::World& world = parent.world();
  eng::GameObject& board = world.createObject("Model" + std::to_string(index), &parent.transform());
  auto& item = board.addComponent<ItemPopItController>();

  // The dome has the same size in every design, so it is built on the first call and shared by all
  // boards.
  static const auto dome = std::make_shared<eng::Mesh>(bubbleDome(kBubbleRadius, kBubbleHeight));
  auto sheet = std::make_shared<eng::Mesh>(faceSheet(d));
  std::vector<std::shared_ptr<eng::Material>> bands;
  for (eng::Color c : d.palette) {
    auto m = silicone(c);
    m->cull = eng::CullMode::Off;  // a popped bubble shows its inside
    bands.push_back(m);
  }
  // White, because the sheet's colours are in its mesh's vertices.
  auto sheetMat = silicone(eng::Color::white());
  // The faces sit 0.15 in front of and behind the board's middle and share one sheet mesh and one
  // set of materials, so changing a material changes both sides.
  item.face1s = eng::Ref<eng::GameObject>(&buildFace(board, controller, 1, d, -kDepth / 2, 0, sheet, dome, bands, sheetMat));
  item.face2s = eng::Ref<eng::GameObject>(&buildFace(board, controller, 2, d, kDepth / 2, 180, sheet, dome, bands, sheetMat));
  auto rim = std::make_shared<eng::Mesh>(frameRim(d));
  world.createObject("Frame", &board.transform()).addComponent<eng::MeshRenderer>(rim, silicone(d.frame));
  // Boards start hidden, since they all lie in the same place under the controller.
  board.setActive(false);
  return item;
}

// The design's button picture: its outline in the frame colour dotted with its bubbles.
std::shared_ptr<eng::Sprite> picture(const Design& d) {
  const int size = 128;
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  eng::paint::Painter p(*tex);
  p.clear();
  float reach = 0;
  for (eng::Vec2 v : d.outline) reach = std::max({reach, std::fabs(v.x), std::fabs(v.y)});
  // Scales the farthest outline coordinate to 58.88 pixels from the centre of the 128 pixel
  // picture, leaving about 5 pixels of margin. The outline must have a point away from the origin,
  // or this divides by zero.
  const float k = (size * 0.46f) / reach;
  auto map = [&](eng::Vec2 v) { return eng::Vec2{size * 0.5f + v.x * k, size * 0.5f + v.y * k}; };
  std::vector<eng::Vec2> outline;
  for (eng::Vec2 v : d.outline) outline.push_back(map(v));
  p.fill(eng::paint::Path::polygon(outline), eng::paint::Brush(d.frame));
  std::vector<eng::Vec2> inner;
  // Shrinks the outline toward the origin, so the frame colour painted before it stays visible as
  // a border. With a reach of 2 the factor is 0.9175, a border of 0.165 at the farthest points and
  // less nearer the centre.
  for (eng::Vec2 v : d.outline) inner.push_back(map(v * ((reach - kRimRadius) / reach)));
  p.fill(eng::paint::Path::polygon(inner), eng::paint::Brush(d.palette[0]));
  for (size_t i = 0; i < d.bubbles.size(); ++i) {
    eng::Color c = d.palette[static_cast<size_t>(d.band[i])];
    p.fill(eng::paint::Path::circle(map(d.bubbles[i]), kBubbleRadius * k), eng::paint::Brush(c));
    // A small pale spot up and to the left of the centre serves as the highlight.
    p.fill(eng::paint::Path::circle(map(d.bubbles[i]) + eng::Vec2{-1.5f, 1.5f}, kBubbleRadius * k * 0.45f),
           eng::paint::Brush(eng::Color{1, 1, 1, 0.35f}));
  }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace

void buildPopIt(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  look.stageLook.focus = {0, -0.3f, 0};
  look.stageLook.halfExtent = {2.3f, 3.1f};
  // The pictures have to be in the look before the scaffold is built from it.
  for (const Design& d : designs()) look.designs.push_back(picture(d));
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  eng::GameObject& object = world.createObject("PopIt", &toy.root.transform());
  auto& controller = object.addComponent<PopItController>();
  controller.play = &toy.play;
  // Six pop sounds whose first argument climbs from 0.85 to 1.15 in steps of 0.06.
  for (int i = 0; i < 6; ++i)
    controller.nodeClicks.push_back(calmora::recipes::popIt(0.85f + 0.06f * static_cast<float>(i), static_cast<unsigned>(i)));
  const auto& all = designs();
  for (size_t i = 0; i < all.size(); ++i) controller.items.emplace_back(&buildBoard(controller, static_cast<int>(i), all[i]));
  // Wired after the boards are made, so a design shown through this event finds its board in
  // items.
  scaffold.picker->onEarned.addWired(controller, &PopItController::ShowDesign);
}

}  // namespace calmora
