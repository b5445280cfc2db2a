// The dice toy's scene: the stage looking down into a wooden tray lined with felt (walls, and
// unseen walls and a lid above them so a hard shake keeps the dice in), one inactive pair per
// model, the sum over the tray and the roll count on its far rim.
#include "game/toys/chance/dice/dice_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "game/app/play/design_picker.h"
#include "game/input/shake_trigger.h"
#include "game/toys/chance/dice/dice_models.h"
#include "game/toys/chance/dice/xucxac.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"

namespace calmora {
namespace {

using eng::Vec3;
namespace mats = eng::materials;

// Degrees of downward tilt, shared by the camera, the sum and the hint, so those two texts stay
// square to the view when it changes.
constexpr float kPitch = 58;
// kInnerX and kInnerZ measure the felt between the walls, which add their thickness outside it;
// kLid is the height of the lid's centre.
constexpr float kInnerX = 4.2f, kInnerZ = 3.2f, kWall = 0.28f, kWallHeight = 0.7f, kLid = 4.5f;

// The collider goes on in both cases, so an unseen wall stops the dice just as a wooden one does;
// only the mesh is left out, and wood then goes unused.
void wall(eng::Transform& tray, const char* name, Vec3 at, Vec3 size, bool seen, const std::shared_ptr<eng::Material>& wood) {
  auto& w = seen ? shape(tray, name, eng::meshes::roundedBox(size, 0.08f, 4), wood, at) : node(tray, name, at);
  w.addComponent<eng::BoxCollider>().setSize(size);
}

void buildTray(eng::Transform& root) {
  auto& tray = node(root, "Tray");
  auto wood = throw_props::wood({0.62f, 0.4f, 0.26f, 1});
  // Centred 0.1 below zero and 0.2 thick, the base has its top at y = 0, where felt and walls
  // begin. It reaches under the walls: 4.2 + 2 * 0.28 = 4.76 wide.
  shape(tray.transform(), "TrayBase", eng::meshes::roundedBox({kInnerX + 2 * kWall, 0.2f, kInnerZ + 2 * kWall}, 0.08f, 4), wood,
        {0, -0.1f, 0});
  auto& felt = shape(tray.transform(), "TrayFelt", eng::meshes::box({kInnerX, 0.02f, kInnerZ}), mats::matte({0.55f, 0.12f, 0.2f, 1}),
                     {0, 0.01f, 0});
  // The dice land on this collider, which has the felt's own size and spans y 0 to 0.02.
  auto& floor = felt.addComponent<eng::BoxCollider>();
  floor.setSize({kInnerX, 0.02f, kInnerZ});
  floor.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.6f, 0.3f}));
  // Centre lines of the walls, half a thickness outside the felt: x = 2.1 + 0.14 = 2.24, so the
  // inner face sits at 2.1, flush with the felt's edge.
  const float x = kInnerX * 0.5f + kWall * 0.5f, z = kInnerZ * 0.5f + kWall * 0.5f;
  // The near and far walls run the full outer width and close the corners; the side walls fit
  // between them at kInnerZ.
  const float lengthX = kInnerX + 2 * kWall;
  wall(tray.transform(), "WallNear", {0, kWallHeight * 0.5f, -z}, {lengthX, kWallHeight, kWall}, true, wood);
  wall(tray.transform(), "WallFar", {0, kWallHeight * 0.5f, z}, {lengthX, kWallHeight, kWall}, true, wood);
  wall(tray.transform(), "WallLeft", {-x, kWallHeight * 0.5f, 0}, {kWall, kWallHeight, kInnerZ}, true, wood);
  wall(tray.transform(), "WallRight", {x, kWallHeight * 0.5f, 0}, {kWall, kWallHeight, kInnerZ}, true, wood);
  // The unseen walls start where the wooden ones end: 3.8 tall and centred at 2.6, they span 0.7
  // to 4.5. The lid's underside at 4.4 overlaps them, leaving no slit.
  const float up = kWallHeight + (kLid - kWallHeight) * 0.5f, tall = kLid - kWallHeight;
  wall(tray.transform(), "GlassNear", {0, up, -z}, {lengthX, tall, kWall}, false, wood);
  wall(tray.transform(), "GlassFar", {0, up, z}, {lengthX, tall, kWall}, false, wood);
  wall(tray.transform(), "GlassLeft", {-x, up, 0}, {kWall, tall, kInnerZ}, false, wood);
  wall(tray.transform(), "GlassRight", {x, up, 0}, {kWall, tall, kInnerZ}, false, wood);
  wall(tray.transform(), "Lid", {0, kLid, 0}, {lengthX, 0.2f, kInnerZ + 2 * kWall}, false, wood);
}

}  // namespace

void buildDice(ToyBuild& toy) {
  ToyLook look;
  look.stageLook.focus = {0, 0, -0.55f};
  look.stageLook.halfExtent = {2.75f, 3.3f};
  look.stageLook.backdropBottom = {0.93f, 0.88f, 0.82f, 1};
  look.stageLook.backdropTop = {0.84f, 0.86f, 0.96f, 1};
  look.stageLook.lightDirection = {0.3f, -0.85f, 0.45f};
  for (const auto& l : dice_models::looks()) look.designs.push_back(dice_models::picture(l));
  ToyScaffold scaffold = buildToyScaffold(toy, look);
  scaffold.camera->transform().setRotation(eng::Quat::euler(kPitch, 0, 0));
  eng::Transform& root = toy.root.transform();

  buildTray(root);
  auto& game = node(root, "Dice");
  auto& x = game.addComponent<Xucxac>();
  x.play = &toy.play;
  auto& gate = game.addComponent<BuzzGate>();
  x.buzzGate = &gate;
  auto& shake = game.addComponent<ShakeTrigger>();
  shake.callbackShake.addWiredNoArgs(x, &Xucxac::Agita);
  shake.callbackFineShake.addWiredNoArgs(x, &Xucxac::FineShake);
  x.shakeTrigger = &shake;
  const int models = static_cast<int>(dice_models::looks().size());
  // Template i must belong to design i in the picker, since OnEarned gets a single index; both
  // loops follow the order of looks().
  for (int i = 0; i < models; ++i) x.dicePfs.templates.push_back(&dice_models::buildPair(game.transform(), i, toy.play, gate));
  x.dicePfs.copyName = "DicePair";
  // Found by name, so buildTray has to run first and keep that name; Xucxac::update needs the tray
  // to tell which fingers came down on it.
  x.tray = root.find("Tray");

  // The sum floats over the tray facing the player; the count sits on the far rim.
  auto& sum = node(root, "Sum", {0, 2.6f, -0.2f}, {kPitch, 0, 0}).addComponent<eng::TextMesh>("");
  sum.characterSize = 1.1f;
  sum.color = {0.99f, 0.86f, 0.4f, 1};
  x.scrittaPunti = &sum;
  // Just behind the far wall and above its top: y = 0.7 + 0.2 = 0.9, z = 1.6 + 0.28 + 0.1 = 1.98.
  auto& rolls = node(root, "Rolls", {0, kWallHeight + 0.2f, kInnerZ * 0.5f + kWall + 0.1f}, {kPitch - 20, 0, 0})
                    .addComponent<eng::TextMesh>("ROLLS: 0");
  rolls.characterSize = 0.3f;
  rolls.color = {0.42f, 0.26f, 0.3f, 1};
  x.scrittaLoss = &rolls;
  auto& hint = node(root, "Hint", {0, 0.06f, -kInnerZ * 0.5f - kWall - 0.35f}, {kPitch, 0, 0}).addComponent<eng::TextMesh>("Shake the phone or tap the tray");
  hint.characterSize = 0.2f;
  hint.color = {0.45f, 0.36f, 0.42f, 1};

  scaffold.picker->onEarned.addWired(x, &Xucxac::OnEarned);
}

}  // namespace calmora
