// The dalgona candy's scene: a honeycomb disc on a tin plate with a star pressed into it
// ("Shape"); round the star five chunks ("Cell0".."Cell4") held by the outline's pieces
// ("Crack0".."Crack47", layer 9), which come loose as the needle scrapes their stretch of the
// outline; the needle's line template, and the controller that follows the finger.
#include "game/toys/food/dalgona/dalgona_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/dalgona/candy_reset.h"
#include "game/toys/food/dalgona/dalgona_candy.h"
#include "game/toys/food/dalgona/dalgona_tracer.h"
#include "game/toys/food/dalgona/tach_keo_controller.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

}  // namespace

void buildDalgona(ToyBuild& build) {
  ToyLook look;
  // A little above the plate's middle and tall enough that a wide window keeps it below the meter.
  look.stageLook.focus = {0, 0.25f, 0};
  look.stageLook.halfExtent = {3.0f, 3.8f};
  look.stageLook.backdropBottom = {0.94f, 0.86f, 0.76f, 1};
  look.stageLook.backdropTop = {0.98f, 0.93f, 0.86f, 1};
  ToyScaffold scaffold = buildToyScaffold(build, look);
  eng::Transform& root = build.root.transform();

  shape(root, "Plate", eng::meshes::cylinder(2.95f, 0.1f, 64), mats::metallic({0.70f, 0.71f, 0.74f, 1}), {0, 0, 0.12f},
        {90, 0, 0});

  auto& ctlObj = node(root, "Dalgona");
  auto& ctl = ctlObj.addComponent<TachKeoController>();
  ctl.play = &build.play;
  ctl.cam = scaffold.camera;
  ctl.crack = calmora::recipes::crunch(3);
  // The needle's scratch: a thin pale line just over the candy.
  auto& tmpl = node(ctlObj.transform(), "NeedleLine", {0, 0, -0.06f});
  auto& lr = tmpl.addComponent<eng::LineRenderer>();
  lr.widthMultiplier = 0.05f;
  lr.numCapVertices = 2;
  lr.numCornerVertices = 2;
  lr.rebuildOnChange = true;
  lr.color = {1, 0.95f, 0.85f, 0.9f};
  tmpl.setActive(false);
  ctl.lineObj = &tmpl;

  // Everything the needle may touch sits under "Candy": the pressed star, a shade paler, and the
  // five chunks of honeycomb round it, all from one picture.
  auto& candy = node(root, "Candy");
  // One disc behind the pieces, so a finger running along the seam between two of them is
  // still on the candy and the needle's line goes on unbroken.
  auto& under = node(candy.transform(), "CandyDisc", {0, 0, 0.03f});
  const eng::Mesh disc = eng::meshes::disc(dalgona::kCandy, 48);
  under.addComponent<eng::MeshCollider>().setMesh(disc.positions(), disc.indices());
  const auto picture = dalgona::honeycomb();
  auto chunkMat = mats::glossy({0.95f, 0.92f, 0.88f, 1});
  chunkMat->mainTexture = picture;
  auto starMat = mats::glossy({1, 0.98f, 0.9f, 1});
  starMat->mainTexture = picture;

  auto& star = node(candy.transform(), "Shape", {0, 0, -0.004f});
  auto starMesh = std::make_shared<eng::Mesh>(dalgona::starMesh());
  auto& starBody = star.addComponent<eng::MeshRenderer>(starMesh, starMat);
  star.addComponent<eng::MeshCollider>().setMesh(starMesh->positions(), starMesh->indices());
  (void)starBody;

  auto& reset = ctlObj.addComponent<CandyReset>();
  reset.play = &build.play;
  reset.controller = &ctl;
  reset.shape = &star.transform();
  reset.snap = calmora::recipes::crunch(7);
  reset.freed = calmora::recipes::chime(79);

  std::vector<CandyCell*> cells;
  for (int i = 0; i < dalgona::kCells; ++i) {
    auto& o = node(candy.transform(), "Cell" + std::to_string(i));
    auto mesh = std::make_shared<eng::Mesh>(dalgona::cellMesh(i));
    o.addComponent<eng::MeshRenderer>(mesh, chunkMat);
    auto& hull = o.addComponent<eng::MeshCollider>();  // its hull: the finger has the disc behind it
    hull.setMesh(mesh->positions(), mesh->indices());
    hull.setConvex(true);
    auto& body = o.addComponent<eng::Rigidbody>();
    body.setMass(0.3f);
    body.setUseGravity(false);
    body.setKinematic(true);
    auto& cell = o.addComponent<CandyCell>();
    cell.play = &build.play;
    cell.tachKeoController = &ctl;
    cell.snap = reset.snap;
    cells.push_back(&cell);
    reset.cells.push_back(&cell);
  }

  // The outline's pieces, each a child of the chunk it holds, and under each a crack in the star's
  // edge that shows once the needle has scraped there.
  const auto pieceMat = mats::matte({0.55f, 0.30f, 0.10f, 1});
  const auto splitMat = mats::matte({0.36f, 0.18f, 0.05f, 1});
  const eng::Mesh dot = eng::meshes::icosphere(0.05f, 1);
  // Wider than the needle's line, so the crack shows as a dark groove on both sides of it.
  const eng::Mesh dash = eng::meshes::box({0.17f, 0.08f, 0.01f});
  for (int i = 0; i < dalgona::kPieces; ++i) {
    const float t = static_cast<float>(i) / dalgona::kPieces;
    Vec2 dir;
    const Vec2 p = dalgona::alongOutline(t, &dir);
    CandyCell& cell = *cells[static_cast<std::size_t>(dalgona::cellAt(t))];
    auto& piece = shape(cell.transform(), "Crack" + std::to_string(i), dot, pieceMat, {p.x, p.y, -0.04f});
    piece.setLayer(9);
    piece.addComponent<eng::SphereCollider>().setRadius(0.2f);
    auto& cc = piece.addComponent<CandyCollider>();
    cc.candyCell = &cell;
    const float turn = std::atan2(dir.y, dir.x) * 57.29578f;
    auto& split = shape(star.transform(), "Split" + std::to_string(i), dash, splitMat, {p.x, p.y, -0.03f}, {0, 0, turn});
    split.setActive(false);
    cc.split = &split;
    cell.colliders.push_back(&piece);
    reset.pieces.push_back(&piece);
  }
  auto& tracer = ctlObj.addComponent<DalgonaTracer>();
  tracer.play = &build.play;
  tracer.controller = &ctl;
  tracer.cell = &candy.transform();
}

}  // namespace calmora
