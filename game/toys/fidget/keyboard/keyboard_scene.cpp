/*
 * Assembles the keyboard toy: framing and backdrop, the design pictures for the picker, one
 * inactive keyboard template per design, the text screen and two arrow buttons. The KeyBoard
 * component is the hub that the rest is wired to. It receives the play object, the picker, the
 * templates and the text mesh, and the arrows and the picker call its methods back. The scaffold
 * has to be built first, because the board takes its picker from it.
 */
#include "game/toys/fidget/keyboard/keyboard_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/keyboard/key_board.h"
#include "game/toys/fidget/keyboard/keyboard_models.h"

#include <array>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// The stroke runs through three points mirrored about x = 48, the middle of the 96-pixel texture.
// For the left arrow dir is -1, so the x values are 62, 34, 62 and the tip points left.
std::shared_ptr<eng::Sprite> chevron(bool left) {
  namespace paint = eng::paint;
  const int s = 96;
  auto tex = std::make_shared<eng::Texture2D>(s, s);
  paint::Painter p(*tex);
  p.clear();
  const float dir = left ? -1.0f : 1.0f;
  const std::array<Vec2, 3> pts{Vec2{48 - 14 * dir, 22}, Vec2{48 + 14 * dir, 48}, Vec2{48 - 14 * dir, 74}};
  p.stroke(paint::Path::polyline(pts), 12, paint::Brush(Color{1, 1, 1, 1}));
  tex->apply();
  return eng::Sprite::fromTexture(tex, 110);
}

void arrow(eng::Transform& parent, KeyBoard& board, bool left, Vec3 at) {
  auto& o = node(parent, left ? "ArrowLeft" : "ArrowRight", at);
  o.addComponent<eng::BoxCollider>().setSize({1.1f, 1.1f, 0.4f});
  // The cylinder is turned 90 degrees about X so that a flat end faces the camera. It is 0.22
  // deep, so that end lies at z = -0.11, and the chevron at -0.12 sits just in front of it.
  shape(o.transform(), "Disc", eng::meshes::cylinder(0.5f, 0.22f, 40),
        eng::materials::glossy({0.62f, 0.55f, 0.80f, 1}), {}, {90, 0, 0});
  spriteShape(o.transform(), "Chevron", chevron(left), {0, 0, -0.12f}, 2);
  auto& touch = o.addComponent<ToyTouch>();
  touch.onTap.addWired(board, left ? &KeyBoard::ArrowLeft : &KeyBoard::ArrowRight);
}

}  // namespace

void buildKeyboard(ToyBuild& toy) {
  ToyLook look;
  // Reaching above the screen and well below the keys, so in a wide window the meter and the
  // picker strip in the bottom-right corner stay clear of them.
  look.stageLook.focus = {0, -2.0f, 0};
  look.stageLook.halfExtent = {6.3f, 7.7f};
  look.stageLook.backdropBottom = {0.88f, 0.90f, 0.97f, 1};
  look.stageLook.backdropTop = {0.98f, 0.94f, 0.90f, 1};
  // Pictures are added in the order of keyboardDesigns(), as the templates are below, so one index
  // means the same design in both lists.
  for (const KeyboardDesign& d : keyboardDesigns()) look.designs.push_back(keyboardPicture(d));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  eng::Transform& r = toy.root.transform();

  auto& controllerObj = node(r, "KeyBoard");
  auto& board = controllerObj.addComponent<KeyBoard>();
  board.play = &toy.play;
  board.picker = scaffold.picker;
  board.keyBoards.copyName = "Keyboard";
  // The keyboard lies tipped back toward the camera, so the caps show their tops and sides.
  auto& holder = node(controllerObj.transform(), "Desk", {0, -1.9f, 0}, {-58, 0, 0});
  const int n = static_cast<int>(keyboardDesigns().size());
  for (int i = 0; i < n; ++i) board.keyBoards.templates.emplace_back(&buildKeyboardModel(holder.transform(), i, toy.play));

  // The screen the text runs on, a dark glass panel over the keys.
  auto screenMat = eng::materials::glossy({0.17f, 0.19f, 0.26f, 1});
  shape(r, "Screen", eng::meshes::roundedBox({9.2f, 2.7f, 0.3f}, 0.25f), screenMat, {0, 2.5f, 0.2f});
  // The text starts as the bare cursor. Anchored left at -4.2 and 8.4 wide at most, it ends at
  // 4.2, inside the screen's edges at 4.6. The screen's front face is at z = 0.05, so z = 0 keeps
  // the text before it.
  auto& text = node(r, "Text", {-4.2f, 2.5f, 0.0f}).addComponent<eng::TextMesh>(std::string(KeyBoard::kCursor));
  text.anchor = eng::TextAnchor::MiddleLeft;
  text.alignment = eng::TextAlign::Left;
  text.characterSize = 0.5f;
  text.color = {0.72f, 1.0f, 0.86f, 1};
  text.maxWidth = 8.4f;
  board.scritta = &text;
  // At 5.4 from the middle, a disc of radius 0.5 leaves a gap of 0.3 to the screen's edge.
  arrow(r, board, true, {-5.4f, 2.5f, 0});
  arrow(r, board, false, {5.4f, 2.5f, 0});

  slideOutPicker(*scaffold.picker);
  scaffold.picker->onEarned.addWired(board, &KeyBoard::OnEarned);
}

}  // namespace calmora
