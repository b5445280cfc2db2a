// The tic-tac-toe scene: a slate in a wooden frame on a soft wall, nine cells with their cross
// and nought, the eight winning lines and the three counters, wired to TrisController.
#include "game/toys/chance/tris/tris_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/tris/tris_controller.h"
#include "game/toys/chance/tris/tris_look.h"
#include "game/toys/chance/tris/tris_sounds.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <cmath>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// Must stay close to a third of kGrid (3.2 / 3 is about 1.067), or the marks drift out of the
// painted squares.
constexpr float kCell = 1.07f;
constexpr float kGrid = 3.2f;
const Vec3 kGridAt{0, 0.35f, 0};
const Color kChalkWhite{0.97f, 0.97f, 0.93f, 1};
const Color kChalkPink{0.99f, 0.72f, 0.76f, 1};

// Each call makes a new material around the shared texture, so a mark or line can be tinted and
// faded without changing the others. Transparency has to be on for the fades to show.
std::shared_ptr<eng::Material> chalk(std::shared_ptr<eng::Texture2D> tex, Color c) {
  auto m = mats::unlit(c);
  m->mainTexture = std::move(tex);
  m->makeTransparent();
  return m;
}

// Row 0 is at the top: cell 0 lands at (-1.07, 1.42) and cell 5, column 2 of row 1, at (1.07,
// 0.35).
Vec3 cellAt(int i) {
  const int col = i % 3, row = i / 3;
  return kGridAt + Vec3{(static_cast<float>(col) - 1) * kCell, (1 - static_cast<float>(row)) * kCell, 0};
}

void buildBoard(Transform& root) {
  auto wood = mats::toyPlastic({0.84f, 0.64f, 0.46f, 1});
  wood->setFloat("_Glossiness", 0.3f);
  // The slate spans y -2.95 to 2.35. Its centre is lower than the grid's, which leaves room for
  // the score underneath.
  const float w = 3.9f, h = 5.3f, cy = -0.3f, bar = 0.22f;
  auto slate = mats::matte(Color::white());
  slate->mainTexture = tris_look::slate();
  shape(root, "Slate", eng::meshes::quad({w, h}), slate, {0, cy, 0.02f});
  // The top and bottom bars are longer by two bar widths and fill the corners; the side bars fit
  // between them.
  shape(root, "FrameTop", eng::meshes::roundedBox({w + 2 * bar, bar, 0.22f}, 0.07f, 4), wood, {0, cy + h / 2 + bar / 2, 0.02f});
  shape(root, "FrameBottom", eng::meshes::roundedBox({w + 2 * bar, bar, 0.22f}, 0.07f, 4), wood, {0, cy - h / 2 - bar / 2, 0.02f});
  shape(root, "FrameLeft", eng::meshes::roundedBox({bar, h, 0.22f}, 0.07f, 4), wood, {-w / 2 - bar / 2, cy, 0.02f});
  shape(root, "FrameRight", eng::meshes::roundedBox({bar, h, 0.22f}, 0.07f, 4), wood, {w / 2 + bar / 2, cy, 0.02f});
  // The chalk ledge with a stick and a felt eraser.
  const float ledge = cy - h / 2 - bar;
  // ledge is -3.17, so the ledge's top is at -3.15. The chalk's centre at -3.10 with radius 0.05
  // rests exactly on it.
  shape(root, "Ledge", eng::meshes::roundedBox({w, 0.1f, 0.45f}, 0.04f, 4), wood, {0, ledge - 0.03f, -0.2f});
  shape(root, "ChalkStick", eng::meshes::capsule(0.05f, 0.5f, 16, 4), mats::matte({0.98f, 0.97f, 0.94f, 1}),
        {0.9f, ledge + 0.07f, -0.25f}, {0, 20, 90});
  shape(root, "ChalkPink", eng::meshes::capsule(0.05f, 0.36f, 16, 4), mats::matte(kChalkPink), {1.45f, ledge + 0.07f, -0.22f},
        {0, -15, 90});
  shape(root, "Eraser", eng::meshes::roundedBox({0.8f, 0.18f, 0.3f}, 0.06f, 4), mats::toyPlastic({0.55f, 0.7f, 0.92f, 1}),
        {-1.0f, ledge + 0.1f, -0.22f}, {0, 8, 0});
  shape(root, "EraserFelt", eng::meshes::roundedBox({0.78f, 0.06f, 0.28f}, 0.02f, 2), mats::matte({0.42f, 0.4f, 0.44f, 1}),
        {-1.0f, ledge + 0.0f, -0.22f}, {0, 8, 0});
  // Smaller z is nearer the viewer: slate 0.02, grid -0.005, marks -0.01, winning lines -0.02.
  // Keep this order, or a layer disappears behind another.
  shape(root, "Grid", eng::meshes::quad({kGrid, kGrid}), chalk(tris_look::grid(), kChalkWhite), kGridAt + Vec3{0, 0, -0.005f});
}

void buildLines(Transform& root, TrisController& c) {
  auto stroke = tris_look::stroke();
  for (int i = 0; i < 8; ++i) {
    const auto& l = tris::kLines[i];
    // The first and last cell of a line are enough, since kLines lists each line from end to end.
    Vec3 a = cellAt(l[0]), b = cellAt(l[2]);
    Vec3 mid = (a + b) * 0.5f;
    Vec3 d = b - a;
    const float angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
    // The extra 0.8 of a cell carries the stroke past the outer cell centres. A row is 2.14 +
    // 0.856, about 3.0 long; a diagonal is about 3.88, turned by 45 degrees either way.
    const float length = std::sqrt(d.sqrMagnitude()) + kCell * 0.8f;
    auto& line = shape(root, "Line" + std::to_string(i), eng::meshes::quad({length, 0.34f}), chalk(stroke, Color::white()),
                       mid + Vec3{0, 0, -0.02f}, {0, 0, angle});
    line.setActive(false);
    // Stored under the kLines index, because checkBoard picks the renderer by win->line.
    c.lineeVittoria[static_cast<std::size_t>(i)] = line.getComponent<eng::MeshRenderer>();
  }
}

void buildCells(Transform& root, TrisController& c) {
  auto crossTex = tris_look::cross(), noughtTex = tris_look::nought();
  for (int i = 0; i < 9; ++i) {
    auto& cell = node(root, "Cell" + std::to_string(i), cellAt(i));
    // At 96% of a cell, neighbouring colliders leave a gap of about 0.04, so they never overlap.
    cell.addComponent<eng::BoxCollider>().setSize({kCell * 0.96f, kCell * 0.96f, 0.1f});
    auto& hot = cell.addComponent<TrisCell>();
    hot.index = i;
    hot.controller = &c;
    cell.addComponent<ToyTouch>().onPress.addWired(hot, &TrisCell::Press);
    // Gives each cross a fixed tilt of -6 to 6 degrees so they don't look stamped: cell 0 gets -6,
    // cell 1 gets 37 % 13 - 6 = 5. The noughts turn by 0 to 39 degrees in the same way.
    auto& x = shape(cell.transform(), "X", eng::meshes::quad({0.86f, 0.86f}), chalk(crossTex, kChalkWhite), {0, 0, -0.01f},
                    {0, 0, static_cast<float>((i * 37) % 13) - 6});
    auto& o = shape(cell.transform(), "O", eng::meshes::quad({0.86f, 0.86f}), chalk(noughtTex, kChalkPink), {0, 0, -0.01f},
                    {0, 0, static_cast<float>((i * 53) % 40)});
    // Both marks exist in every cell from the start, hidden; fadeIn shows one and Reset hides them
    // again.
    x.setActive(false);
    o.setActive(false);
    c.xObj[static_cast<std::size_t>(i)] = x.getComponent<eng::MeshRenderer>();
    c.oObj[static_cast<std::size_t>(i)] = o.getComponent<eng::MeshRenderer>();
  }
}

eng::TextMesh& label(Transform& root, const std::string& name, const char* text, Vec3 at, float size, Color color) {
  auto& o = node(root, name, at);
  auto& t = o.addComponent<eng::TextMesh>(text);
  t.characterSize = size;
  t.color = color;
  return t;
}

void buildScore(Transform& root, TrisController& c) {
  const float y = -2.05f;
  const float xs[3] = {-1.2f, 0, 1.2f};
  const char* names[3] = {"WINS", "DRAWS", "LOSSES"};
  const Color tints[3] = {{1, 0.9f, 0.55f, 1}, kChalkWhite, kChalkPink};
  // Pointers to the controller's own references, so the loop fills them in place. The order must
  // match the names and tints.
  eng::Ref<eng::TextMesh>* counters[3] = {&c.textW, &c.textD, &c.textL};
  for (int i = 0; i < 3; ++i) {
    label(root, std::string(names[i]) + "Label", names[i], {xs[i], y + 0.45f, -0.01f}, 0.22f, tints[i]);
    *counters[i] = &label(root, std::string(names[i]) + "Count", "0", {xs[i], y - 0.05f, -0.01f}, 0.5f, tints[i]);
  }
}

}  // namespace

void buildTris(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, -0.35f, 0};
  // Around the focus this covers x -2.3 to 2.3 and y -3.6 to 2.9. The frame's outer edges at x
  // 2.17 and y 2.57 and the ledge's underside at -3.25 fit inside.
  look.stageLook.halfExtent = {2.3f, 3.25f};
  look.stageLook.backdropBottom = {0.93f, 0.89f, 0.84f, 1};
  look.stageLook.backdropTop = {0.97f, 0.94f, 0.9f, 1};
  buildToyScaffold(toy, look);

  auto& board = node(toy.root.transform(), "Tris");
  auto& c = board.addComponent<TrisController>();
  c.play = &toy.play;
  // Indexed by the winner's value: 1 is the player's yellow, 2 the opponent's red.
  c.colori = {Color::white(), Color{1, 0.88f, 0.45f, 1}, Color{0.98f, 0.52f, 0.5f, 1}};
  // The controller picks sounds by position, so this order must not change.
  c.suoni = {tris_sounds::playerWins(), tris_sounds::draw(), tris_sounds::opponentWins(), tris_sounds::chalk()};
  buildBoard(board.transform());
  buildCells(board.transform(), c);
  buildLines(board.transform(), c);
  buildScore(board.transform(), c);
}

}  // namespace calmora
