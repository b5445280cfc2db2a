// The chalk board's scene: a green slate in a wooden frame, the chalk canvas over it ("Sheet"),
// and on the ledge five chalk sticks ("Chalk0".."Chalk4") and the felt eraser ("Eraser").
#include "game/toys/calm/chalkboard/chalkboard_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/calm/chalkboard/chalk_tool.h"
#include "game/toys/common/picture_brush.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"

#include <array>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;

// Also the size of the chalk sheet, whose texture is 416 by 544 pixels at 80 per unit, so pixels
// stay square on the board.
constexpr float kW = 5.2f, kH = 6.8f;  // the slate
constexpr float kBoardY = 0.5f;
constexpr int kPixelsPerUnit = 80;

// White pixels whose alpha varies at random; the fixed seed gives the same grain on each run.
std::shared_ptr<eng::Texture2D> chalkGrain() {
  auto t = std::make_shared<eng::Texture2D>(64, 64);
  std::uint32_t h = 2024;
  for (auto& p : t->pixels()) {
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on.
    h = h * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat quickly. Modulo 186
    // gives 0 to 185, so alpha runs from 70 to 255 and fits the byte: a top byte of 200 gives 14,
    // then 84.
    p = {255, 255, 255, static_cast<std::uint8_t>(70 + (h >> 24) % 186)};
  }
  return t;
}

void buildFrame(Transform& root) {
  const auto wood = throw_props::wood({0.66f, 0.46f, 0.30f, 1});
  const float t = 0.32f;
  // The top is two thicknesses wider than the slate and so covers the corners; the side pieces are
  // only as tall as the slate.
  shape(root, "FrameTop", eng::meshes::roundedBox({kW + 2 * t, t, 0.3f}, 0.08f, 4), wood, {0, kBoardY + kH / 2 + t / 2, 0});
  shape(root, "FrameLeft", eng::meshes::roundedBox({t, kH, 0.3f}, 0.08f, 4), wood, {-kW / 2 - t / 2, kBoardY, 0});
  shape(root, "FrameRight", eng::meshes::roundedBox({t, kH, 0.3f}, 0.08f, 4), wood, {kW / 2 + t / 2, kBoardY, 0});
  // Half of its 0.22 height below the slate, so its upper face meets the slate's lower edge at y =
  // -2.9.
  shape(root, "Ledge", eng::meshes::roundedBox({kW + 2 * t + 0.2f, 0.22f, 0.7f}, 0.08f, 4), wood,
        {0, kBoardY - kH / 2 - 0.11f, -0.25f});
  // The slate: green with old smudges of chalk rubbed into it.
  auto slate = mats::matte(Color::white());
  slate->mainTexture = std::make_shared<eng::Texture2D>(eng::proctex::softNoise(
      128, 160, 18, 7, eng::toRgba8(0.17f, 0.36f, 0.27f), eng::toRgba8(0.22f, 0.42f, 0.32f)));
  // The frame's front is at z = -0.15, so the slate sits 0.1 behind it. Smaller z is nearer the
  // viewer.
  shape(root, "Slate", eng::meshes::quad({kW, kH}), slate, {0, kBoardY, -0.05f});
}

// Makes one tool resting on the ledge and wires its tap to ChalkTool::Take. A negative colour
// builds the eraser and leaves c unread. The brush and marker are kept by reference, so they must
// exist before this call.
GameObject& tool(Transform& root, const std::string& name, int colour, Color c, float x, PictureBrush& brush,
                 Transform& marker) {
  const float y = kBoardY - kH / 2 + 0.08f;
  GameObject* o = nullptr;
  if (colour < 0) {
    auto& eraser = node(root, name, {x, y + 0.08f, -0.35f});
    shape(eraser.transform(), "EraserBack", eng::meshes::roundedBox({0.9f, 0.2f, 0.34f}, 0.05f, 3),
          throw_props::wood({0.82f, 0.64f, 0.44f, 1}), {0, 0.06f, 0});
    shape(eraser.transform(), "EraserFelt", eng::meshes::roundedBox({0.86f, 0.12f, 0.32f}, 0.04f, 3),
          mats::matte({0.30f, 0.30f, 0.34f, 1}), {0, -0.08f, 0});
    o = &eraser;
    // One box on the parent node covers both the back and the felt.
    o->addComponent<eng::BoxCollider>().setSize({1.0f, 0.5f, 0.5f});
  } else {
    o = &shape(root, name, eng::meshes::capsule(0.07f, 0.6f, 12, 4), mats::matte(c), {x, y, -0.35f}, {0, 0, 90});
    // The box turns with the stick, so its long side lies along the ledge; it is thicker than the
    // chalk to be easier to hit.
    o->addComponent<eng::BoxCollider>().setSize({0.35f, 0.8f, 0.35f});
  }
  auto& t = o->addComponent<ChalkTool>();
  t.brush = &brush;
  t.colour = colour;
  t.marker = &marker;
  o->addComponent<ToyTouch>().onTap.addWired(t, &ChalkTool::Take);
  return *o;
}

}  // namespace

// The order matters: the scaffold supplies the brush's camera, and the palette and both cursors
// must be ready before the tools that take them.
void buildChalkboard(ToyBuild& build) {
  ToyLook look;
  look.stageLook.focus = {0, 0.1f, 0};
  look.stageLook.halfExtent = {3.1f, 4.3f};
  look.stageLook.backdropBottom = {0.80f, 0.74f, 0.66f, 1};
  look.stageLook.backdropTop = {0.92f, 0.88f, 0.80f, 1};
  ToyScaffold scaffold = buildToyScaffold(build, look);
  Transform& root = build.root.transform();
  buildFrame(root);

  auto& brushObj = node(root, "ChalkBoard");
  auto& brush = brushObj.addComponent<PictureBrush>();
  brush.play = &build.play;
  brush.telecamera = scaffold.camera;
  brush.bgChange = std::make_shared<eng::Texture2D>(static_cast<int>(kW * kPixelsPerUnit),
                                                     static_cast<int>(kH * kPixelsPerUnit));
  brush.grain = chalkGrain();
  brush.originalGesso = eng::BrushStamp::round(17, {248, 248, 242, 250}, 0.45f);
  brush.gesso = brush.originalGesso;
  brush.cancellino = eng::BrushStamp::round(46, {0, 0, 0, 200}, 0.55f);
  brush.suonoStriscia = calmora::recipes::scratch(0.32f, 4);
  brush.colori = {Color{0.97f, 0.97f, 0.95f, 1}, Color{1.0f, 0.90f, 0.45f, 1}, Color{1.0f, 0.60f, 0.72f, 1},
                  Color{0.55f, 0.80f, 1.0f, 1}, Color{0.60f, 0.95f, 0.60f, 1}};
  // The chalk lives on a see-through sheet just over the slate, so erasing shows the slate again.
  auto sheetMat = mats::unlit(Color::white());
  // The same texture object the brush holds, so what is drawn into it shows on the sheet.
  sheetMat->mainTexture = brush.bgChange;
  sheetMat->makeTransparent();
  // A unit quad scaled to the slate; the collider below is sized before scaling, so 1 by 1 covers
  // the whole sheet.
  auto& sheet = shape(root, "Sheet", eng::meshes::quad({1, 1}), sheetMat, {0, kBoardY, -0.07f}, {}, {kW, kH, 1});
  sheet.addComponent<eng::BoxCollider>().setSize({1, 1, 0.01f});
  brush.sheet = &sheet.transform();

  auto ring = mats::unlit({1, 1, 1, 0.6f});
  ring->makeTransparent();
  const float ledgeY = kBoardY - kH / 2 - 0.2f;
  // The ledge's front face is at z = -0.6, so the discs lie just before it. Their x values match
  // Chalk0 and the eraser.
  auto& chalkMark = shape(root, "ChalkCursor", eng::meshes::disc(0.28f, 24), ring, {-2.0f, ledgeY, -0.62f});
  auto& eraserMark = shape(root, "EraserCursor", eng::meshes::disc(0.4f, 24), ring, {1.8f, ledgeY, -0.62f});
  brush.cursorePennello = &chalkMark;
  brush.cursoreCancellino = &eraserMark;
  // Sticks stand at x = -2.0, -1.45, -0.9, -0.35 and 0.2. The index is also the colour passed to
  // the brush, so the count must not exceed the palette's five entries. All five share one marker,
  // which moves to the stick tapped.
  for (int i = 0; i < 5; ++i)
    tool(root, "Chalk" + std::to_string(i), i, brush.colori[static_cast<std::size_t>(i)], -2.0f + 0.55f * static_cast<float>(i),
         brush, chalkMark.transform());
  tool(root, "Eraser", -1, Color::white(), 1.8f, brush, eraserMark.transform());
}

}  // namespace calmora
