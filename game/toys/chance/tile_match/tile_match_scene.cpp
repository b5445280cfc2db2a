/*
 * Assembles the tile board under the toy's root: camera, light, tray, tiles, sparkles and move
 * counter. buildTileMatch adds a TileBoardFrame and a TileMatchController to the root first, and
 * the helpers then fill their lists and references while creating the objects. A press goes from a
 * fixed touch zone to Pick on the tile body paired with it. The tiles share their meshes, body
 * material and back material, and the two tiles of a pair also share a picture material.
 */
#include "game/toys/chance/tile_match/tile_match_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/icons/icon_kit.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/tile_match/tile_board_frame.h"
#include "game/toys/chance/tile_match/tile_match.h"
#include "game/toys/chance/tile_match/tile_match_controller.h"
#include "game/toys/chance/tile_match/tile_pictures.h"
#include "game/toys/chance/tile_match/tile_sounds.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/ui/widgets.h"

#include <string>
#include <vector>

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Color;
using eng::Vec3;

constexpr Vec3 kTileSize{1.36f, 0.26f, 1.36f};
constexpr float kTileRadius = 0.17f;
// Narrower than the tile's 1.36, which leaves an ivory rim of 0.13 on each side of the picture.
constexpr float kFaceSize = 1.1f;
// The slots span x -1.5 .. 1.7 and z 0 .. 8; the tray runs a little beyond the tiles.
constexpr Vec3 kBoardCentre{0.1f, 0, 4.0f};
// Tiles reach 0.68 past their slots, so they cover x -2.18 to 2.38 and z -0.68 to 8.68. Around
// kBoardCentre the tray covers x -2.65 to 2.85 and z -1.2 to 9.2, a margin of about half a unit.
// Change it together with the slots or the tile size.
constexpr Vec3 kTraySize{5.5f, 0.36f, 10.4f};
constexpr float kPitch = 58;  // degrees the camera looks down

using icons::rgb;

// The position is local to the parent, so the parts of a tile move and turn with its body.
eng::GameObject& child(eng::GameObject& parent, const std::string& name, Vec3 pos = {}) {
  eng::GameObject& o = parent.world().createObject(name, &parent.transform());
  o.transform().setLocalPosition(pos);
  return o;
}

// Uses the same gloss as the tile body in buildTiles, so the picture and the rim around it shine
// alike.
std::shared_ptr<eng::Material> pictureMaterial(std::shared_ptr<eng::Texture2D> tex) {
  auto m = eng::materials::toyPlastic(Color::white());
  m->mainTexture = std::move(tex);
  m->setFloat("_Glossiness", 0.55f);
  return m;
}

void buildLook(eng::GameObject& root, TileBoardFrame& view) {
  eng::GameObject& camObj = child(root, "Main Camera");
  camObj.setTag("MainCamera");
  auto& cam = camObj.addComponent<eng::Camera>();
  cam.fieldOfView = 34;
  cam.backgroundColor = rgb(0xEFE6F2);
  // The offset itself slopes at atan(14 / 9), about 57 degrees, so a pitch of 58 looks almost
  // exactly at the tray's centre. Change the offset and kPitch together.
  camObj.transform().setPositionAndRotation(kBoardCentre + Vec3{0, 14, -9}, eng::Quat::euler({kPitch, 0, 0}));
  camObj.addComponent<ToyAmbient>().ambient = {rgb(0xA9A3BE), rgb(0x7D6E72), 1};
  view.camera = cam;

  // From the upper left and a little behind the player, so the tiles' near sides fall in shade.
  eng::GameObject& sun = child(root, "Light");
  sun.transform().setRotation(eng::Quat::lookRotation(Vec3{0.45f, -0.8f, 0.4f}.normalized()));
  view.light = sun;
  // Read back after the rotation is set, so the frame holds the direction the light was built
  // with.
  view.lightRotation = sun.transform().rotation();
  auto& light = sun.addComponent<eng::Light>();
  light.intensity = 0.95f;
  light.color = rgb(0xFFF3E6);

  // A wide floor with a soft glow under the tray, so a wide window is not an empty void.
  auto floorMat = eng::materials::unlit(Color::white());
  floorMat->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::radialGradient(256, 256, eng::Rgba8{248, 240, 234, 255}, eng::Rgba8{232, 222, 240, 255}));
  // The tray's underside ends up at -0.535, so a floor at -0.6 stays just clear of it.
  auto& floor = child(root, "Floor", kBoardCentre + Vec3{0, -0.6f, 0});
  floor.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::plane({40, 40})), floorMat);

  // A warm tray with a felt inlay the tiles rest on.
  const float feltTop = -kTileSize.y / 2 - 0.005f, feltHeight = 0.06f;
  auto tray = eng::materials::toyPlastic(rgb(0xE9C9B0));
  tray->setFloat("_Glossiness", 0.35f);
  // feltTop is -0.135, which puts the tray's top at -0.175 and the felt's underside at -0.195. The
  // 0.02 overlap sinks the felt into the tray, so no gap shows between them.
  child(root, "Tray", kBoardCentre + Vec3{0, feltTop - feltHeight - kTraySize.y / 2 + 0.02f, 0})
      .addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::roundedBox(kTraySize, 0.42f, 8)), tray);
  auto felt = eng::materials::matte(rgb(0xA9D3C0));
  child(root, "Felt", kBoardCentre + Vec3{0, feltTop - feltHeight / 2, 0})
      .addComponent<eng::MeshRenderer>(
          std::make_shared<eng::Mesh>(eng::meshes::roundedBox({kTraySize.x - 0.45f, feltHeight, kTraySize.z - 0.45f}, 0.26f, 6)),
          felt);
}

// Needs game.play to be set already, since each tile copies it. Every tile gets two objects at its
// slot: a body that turns and a zone that takes the touch.
void buildTiles(eng::GameObject& root, TileMatchController& game, TileBoardFrame& view) {
  auto body = std::make_shared<eng::Mesh>(eng::meshes::roundedBox(kTileSize, kTileRadius, 6));
  auto bodyMat = eng::materials::toyPlastic(tile_match::faceColor());
  bodyMat->setFloat("_Glossiness", 0.55f);
  // A found pair glows warm gold against the felt.
  auto foundMat = eng::materials::toyPlastic(Color{1.0f, 0.84f, 0.42f, 1});
  foundMat->setFloat("_Glossiness", 0.8f);
  auto quad = std::make_shared<eng::Mesh>(eng::meshes::quad({kFaceSize, kFaceSize}));
  auto backMat = pictureMaterial(tile_match::backPicture());
  // Pushed in id order, so a tile's id is also the index of its picture here.
  for (int i = 0; i < tile_match::kPictureCount; ++i) game.tileImg.push_back(pictureMaterial(tile_match::facePicture(i)));
  auto select = tile_match::selectSound();

  const eng::Quat faceUp = TileBoardFrame::faceUp();
  const eng::Quat faceDown = eng::Quat::fromToRotation(Vec3::back(), Vec3::down());
  eng::GameObject& board = child(root, "Board");
  for (int n = 0; n < TileMatchController::kTiles; ++n) {
    eng::GameObject& t = child(board, "TileBody" + std::to_string(n), TileMatchController::SlotOf(n));
    // Unturned, a body has its picture on top and its back underneath; this turn about z starts it
    // face down.
    t.transform().setLocalEulerAngles({0, 0, TileMatch::kFaceDown});
    auto& tile = t.addComponent<TileMatch>();
    tile.controller = eng::Ref<TileMatchController>(&game);
    tile.play = game.play;
    // What the player touches is the tile where it rests (named as the tile), not its moving body.
    eng::GameObject& zone = child(board, "Tile" + std::to_string(n), TileMatchController::SlotOf(n));
    zone.addComponent<eng::BoxCollider>().setSize(kTileSize);
    zone.addComponent<ToyTouch>().onPress.addWired(tile, &TileMatch::Pick);
    tile.restZone = &zone.transform();
    // Integer division makes the pairs: tiles 0 and 1 get id 0, tiles 16 and 17 get id 8, the last
    // picture.
    tile.id = n / 2;
    tile.audioSelect = select;
    tile.bodyLook = bodyMat;
    tile.foundLook = foundMat;
    // Children in this order: the picture is the third.
    child(t, "Body").addComponent<eng::MeshRenderer>(body, bodyMat);
    // The extra 0.004 lifts the quad off the body's surface, so the two don't flicker through each
    // other. The face gets the same gap on the other side.
    auto& back = child(t, "Back", {0, -kTileSize.y / 2 - 0.004f, 0});
    back.transform().setLocalRotation(faceDown);
    back.addComponent<eng::MeshRenderer>(quad, backMat);
    auto& face = child(t, "Face", {0, kTileSize.y / 2 + 0.004f, 0});
    face.transform().setLocalRotation(faceUp);
    face.addComponent<eng::MeshRenderer>(quad, game.tileImg[static_cast<std::size_t>(tile.id)]);
    // Both lists grow once per tile, so index n means the same tile in each.
    view.faces.emplace_back(&face);
    game.tileMatches.emplace_back(&tile);
  }
}

// Sets up an emitter that gives off nothing by itself: it doesn't start on awake, doesn't loop and
// has a rate of 0. The controller receives it to trigger the bursts.
void buildSparkles(eng::GameObject& root, TileMatchController& game) {
  auto& s = child(root, "Sparkles").addComponent<eng::ParticleSystem>();
  s.playOnAwake = false;
  s.looping = false;
  s.rateOverTime = 0;
  s.maxParticles = 160;  // a win bursts over every tile at once
  s.simulationSpace = eng::SimulationSpace::World;
  s.shape.type = eng::ParticleShapeType::Sphere;
  s.shape.radius = 0.55f;
  s.startSpeed = {0.4f, 1.4f};
  s.startLifetime = {0.45f, 0.85f};
  s.startSize = {0.2f, 0.38f};
  s.startRotation = {0, 45};
  // Slightly negative gravity lets the sparkles drift upwards while the drag slows them.
  s.gravityModifier = -0.04f;
  s.drag = 1.5f;
  s.startColor = {rgb(0xF5C451), rgb(0xF29DBB)};
  s.sharedMaterial = eng::materials::particlesAlpha();  // additive would vanish on the light tiles
  s.sizeOverLifetimeEnabled = true;
  // Grows from 30% to full size in the first quarter of a life, then shrinks to nothing. With
  // lives of 0.45 to 0.85 seconds the peak comes after about 0.11 to 0.21 seconds.
  s.sizeOverLifetime = eng::AnimationCurve({{0, 0.3f, 0, 5}, {0.25f, 1, 0, 0}, {1, 0, -1.3f, 0}});
  s.texture = eng::particle_textures::sparkle();
  game.sparkles = s;
}

ui::RectTransform& buildCounter(eng::GameObject& root, TileMatchController& game) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 4;  // under the relax meter
  o.match = 0;
  auto& canvas = ui::makeCanvas("CanvasTileMatch", o, &root.transform());
  // Phone size in a wide window too, as the relax meter above it.
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& card = themed::makePanel("MovesCard", canvas.transform(), pal.surface, 38, true);
  // The card and its labels ignore raycasts, so they don't take touches meant for the board.
  card.raycastTarget = false;
  auto& rt = ui::placeAt(ui::rectOf(card.gameObject()), {0.5f, 1}, {50, -204}, {300, 76});
  auto& caption = themed::makeLabel("Caption", card.transform(), "Moves", theme::fonts().caption, pal.inkSoft,
                                ui::TextAnchor::MiddleLeft);
  caption.raycastTarget = false;
  ui::placeAt(ui::rectOf(caption.gameObject()), {0, 0.5f}, {34, 0}, {160, 60});
  auto& count = themed::makeLabel("TxtCountDown", card.transform(), "0", theme::fonts().heading, pal.ink,
                              ui::TextAnchor::MiddleRight);
  count.raycastTarget = false;
  ui::placeAt(ui::rectOf(count.gameObject()), {1, 0.5f}, {-34, 0}, {120, 60});
  game.txtCountDown = count;
  return rt;
}

}  // namespace

void buildTileMatch(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stage = false;  // the board frame keeps its own camera on the tray
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  auto& view = root.addComponent<TileBoardFrame>();
  view.centre = kBoardCentre;
  view.traySize = kTraySize;
  view.pitch = kPitch;
  auto& game = root.addComponent<TileMatchController>();
  // Must come before buildTiles, which copies this pointer into the tiles.
  game.play = &toy.play;
  game.audioDin = tile_match::pairSound();
  game.audioWin = tile_match::winSound();

  buildLook(root, view);
  buildTiles(root, game, view);
  buildSparkles(root, game);
  // The list takes the counter's rect first and then the relax card's. The card is looked up by
  // name in the scaffold's meter, so renaming it there would silently leave only the counter.
  view.above.emplace_back(&buildCounter(root, game));
  if (eng::Transform* card = scaffold.meter.transform().find("RelaxCard"))
    view.above.emplace_back(&ui::rectOf(card->gameObject()));
}

}  // namespace calmora
