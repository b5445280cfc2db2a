// The fogged window's scene: a white window frame with its cross bar, a rainy street out of
// focus behind the glass (one of three, drawn at random) and the misted "Sheet" over it that a
// finger wipes clear.
#include "game/toys/calm/fog_window/fog_window_scene.h"

#include "engine/core/random.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/calm/fog_window/fog_window_look.h"
#include "game/toys/common/picture_brush.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>

namespace calmora {
namespace {

using eng::Color;
using eng::Transform;
namespace mats = eng::materials;
namespace look = fog_window_look;

constexpr float kW = 5.0f, kH = 7.0f;  // the glass
// Height of the glass's centre; the frame, street and sheet all use it, so they move together.
constexpr float kY = 0.3f;
// Gives a 320 by 448 texture for the 5 by 7 glass, so its pixels are square.
constexpr int kPixelsPerUnit = 64;

void buildFrame(Transform& root) {
  const auto paint = mats::glossy({0.96f, 0.95f, 0.92f, 1});
  // The side posts are exactly as tall as the glass, so the top and bottom pieces add this
  // thickness at both ends to close the corners.
  const float t = 0.36f;
  // Centred half a thickness above the glass: 0.3 + 3.5 + 0.18 = 3.98, which puts its lower edge
  // at 3.8, the top of the glass.
  shape(root, "FrameTop", eng::meshes::roundedBox({kW + 2 * t, t, 0.4f}, 0.08f, 4), paint, {0, kY + kH / 2 + t / 2, -0.1f});
  // Wider and deeper than the top piece, so it juts forward as a sill: its front is at z -0.55,
  // the rest of the frame's at -0.3.
  shape(root, "FrameBottom", eng::meshes::roundedBox({kW + 2 * t + 0.3f, t, 0.7f}, 0.08f, 4), paint,
        {0, kY - kH / 2 - t / 2, -0.2f});
  shape(root, "FrameLeft", eng::meshes::roundedBox({t, kH, 0.4f}, 0.08f, 4), paint, {-kW / 2 - t / 2, kY, -0.1f});
  shape(root, "FrameRight", eng::meshes::roundedBox({t, kH, 0.4f}, 0.08f, 4), paint, {kW / 2 + t / 2, kY, -0.1f});
  // Spans z -0.2 to -0.08, in front of the sheet at -0.02, so the bar is seen over the fog.
  shape(root, "FrameBar", eng::meshes::roundedBox({kW, 0.14f, 0.12f}, 0.05f, 3), paint, {0, kY + 0.9f, -0.14f});
  auto wall = throw_props::wood({0.78f, 0.66f, 0.56f, 1});
  wall->textureScale = {8, 2};
  shape(root, "Wall", eng::meshes::quad({40, 30}), wall, {0, 0, 0.6f});
}

}  // namespace

void buildFogWindow(ToyBuild& build) {
  ToyLook toyLook;
  toyLook.stageLook.focus = {0, 0.1f, 0};
  toyLook.stageLook.halfExtent = {3.0f, 4.4f};
  // The scaffold comes first because the brush below needs its camera.
  ToyScaffold scaffold = buildToyScaffold(build, toyLook);
  Transform& root = build.root.transform();
  buildFrame(root);

  auto& brushObj = node(root, "FogWindow");
  auto& brush = brushObj.addComponent<PictureBrush>();
  brush.play = &build.play;
  brush.telecamera = scaffold.camera;
  brush.gommaAppannato = true;
  brush.vibrazione = false;
  const int w = static_cast<int>(kW * kPixelsPerUnit), h = static_cast<int>(kH * kPixelsPerUnit);
  // Same size as the fog in BgOrigin, so the two match pixel for pixel. The sheet's material below
  // shows this very texture, which the brush also holds.
  brush.bgChange = std::make_shared<eng::Texture2D>(w, h);
  brush.BgOrigin = look::fog(w, h);
  brush.appanno = eng::BrushStamp::round(40, {0, 0, 0, 140}, 0.35f);
  brush.cancellino = brush.appanno;
  brush.originalGesso = brush.gesso = brush.appanno;
  brush.suonoStriscia = calmora::recipes::squish(2);
  // One of the streets, drawn at random for the visit.
  const int caso = eng::Random::global().range(0, look::kStreets);
  auto street = mats::unlit(Color::white());
  street->mainTexture = look::street(caso);
  shape(root, "Street", eng::meshes::quad({kW, kH}), street, {0, kY, 0.1f});
  auto glass = mats::unlit(Color::white());
  glass->mainTexture = brush.bgChange;
  // Without transparency the sheet would hide the street even where the fog's alpha is low.
  glass->makeTransparent();
  // A unit quad scaled to the glass, so the collider is sized 1 by 1 in the sheet's own space and
  // still covers all of it.
  auto& sheet = shape(root, "Sheet", eng::meshes::quad({1, 1}), glass, {0, kY, -0.02f}, {}, {kW, kH, 1});
  sheet.addComponent<eng::BoxCollider>().setSize({1, 1, 0.01f});
  brush.sheet = &sheet.transform();
}

}  // namespace calmora
