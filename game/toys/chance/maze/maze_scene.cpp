// The maze's scene: a wooden board stood upright with a steel ball, four upper and four lower
// halves made from seeded layouts (MazeMap deals one of each), the goal hole on the floor
// (MazeCollider) and the kit's tilt-as-gravity rolling the ball.
#include "game/toys/chance/maze/maze_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/tilt_gravity_2d.h"
#include "game/toys/chance/maze/maze_collider.h"
#include "game/toys/chance/maze/maze_layout.h"
#include "game/toys/chance/maze/maze_map.h"
#include "game/toys/common/blob_shadow.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/common/walled_box.h"

#include <memory>
#include <string>
#include <algorithm>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// Four halves of each kind make 4 * 4 = 16 possible boards.
constexpr int kHalves = 4;
constexpr int kRowsPerHalf = 4;
constexpr float kCell = 0.64f;
constexpr float kRow = 0.86f;
constexpr float kShelf = 0.13f;
// The ball is 0.34 across. A gap is one cell less the shelf ends that reach into it, 0.64 - 0.13 =
// 0.51, so the ball falls through with room to spare.
constexpr float kBallRadius = 0.17f;
constexpr int kGoalColumn = maze::kColumns - 1;
// The values below are worked out from this one and must stay after it: width 7 * 0.64 = 4.48,
// height 8 * 0.86 = 6.88, top -0.55 + 3.44 = 2.89.
const Vec3 kCentre{0, -0.55f, 0};
const float kWidth = kCell * maze::kColumns;
const float kHeight = kRow * 2 * kRowsPerHalf;
const float kTop = kCentre.y + kHeight / 2;

// The left edge of a column; add 0.5 for its middle. Column 0 starts at -2.24 and has its middle
// at -1.92.
float columnX(float column) { return kCentre.x - kWidth / 2 + column * kCell; }

// The mesh is 0.7 deep for the eye only; the ball meets the flat 2D box of the same width and
// height.
void wall(eng::Transform& parent, const std::shared_ptr<eng::Material>& wood, Vec2 centre, Vec2 size) {
  auto& o = parent.gameObject().world().createObject("MazeWall", &parent);
  o.transform().setLocalPosition({centre.x, centre.y, 0});
  o.addComponent<eng::MeshRenderer>(
      std::make_shared<eng::Mesh>(eng::meshes::roundedBox({size.x, size.y, 0.7f}, 0.05f, 3)), wood);
  o.addComponent<eng::BoxCollider2D>().setSize(size);
}

// Corridor `row` counts from the top of the board; its shelf lies along its floor.
void buildHalf(eng::Transform& half, const maze::Half& h, int firstRow, const std::shared_ptr<eng::Material>& wood) {
  for (size_t i = 0; i < h.corridors.size(); ++i) {
    const maze::Corridor& c = h.corridors[i];
    const int row = firstRow + static_cast<int>(i);
    // Row 0 runs from 2.89 down to 2.03. The lower half starts at row 4, whose ceiling is 2.89 -
    // 3.44 = -0.55, the middle of the board.
    const float ceiling = kTop - kRow * static_cast<float>(row);
    const float floor = ceiling - kRow;
    // A post stands on the left edge of its column. It is shortened and lowered to reach from the
    // shelf's centre line to the underside of the shelf above: in row 0 from 2.03 to 2.825.
    for (int p : c.posts)
      wall(half, wood, {columnX(static_cast<float>(p)), (ceiling + floor) / 2 - kShelf / 4},
           {kShelf, kRow - kShelf / 2});
    if (c.gaps.empty()) continue;  // the board's floor is the bottom wall
    // The shelf in pieces between its gaps.
    int from = 0;
    // Covers columns a up to but not including b. Each end reaches half a shelf thickness further,
    // to close up with posts and side walls. With a gap at column 2 the pieces are 0 to 2, which
    // is 1.41 wide, and 3 to 7. A gap at the left wall gives an empty piece, which is skipped.
    auto piece = [&](int a, int b) {
      if (b <= a) return;
      wall(half, wood, {(columnX(static_cast<float>(a)) + columnX(static_cast<float>(b))) / 2, floor},
           {kCell * static_cast<float>(b - a) + kShelf, kShelf});
    };
    // The sweep only moves right, so it needs the gaps in ascending order; the layout is const,
    // hence the copy.
    std::vector<int> gaps = c.gaps;
    std::sort(gaps.begin(), gaps.end());
    for (int g : gaps) {
      piece(from, g);
      from = g + 1;
    }
    piece(from, maze::kColumns);
  }
}

}  // namespace

// Builds every half up front and leaves them inactive; MazeMap::start deals the first board, so
// its lists, ball and start point are all filled in here.
void buildMaze(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.focus = {0, -0.4f, 0};
  look.stageLook.halfExtent = {3.0f, 5.4f};
  look.stageLook.backdropBottom = {0.84f, 0.90f, 0.86f, 1};
  look.stageLook.backdropTop = {0.97f, 0.93f, 0.86f, 1};
  buildToyScaffold(toy, look);
  auto& gravity = root.addComponent<TiltGravity2D>();
  gravity.strength = 12;

  // The box's inner size is exactly the grid, so its sides close the outer columns and its bottom
  // is the floor of the last corridor.
  buildWalledBox(root.transform(), {.centre = kCentre, .inner = {kWidth, kHeight}, .wall = 0.26f,
                                    .floor = mats::matte({0.80f, 0.62f, 0.44f, 1}),
                                    .walls = mats::toyPlastic({0.62f, 0.42f, 0.27f, 1})});

  eng::World& w = root.world();
  auto& board = w.createObject("Maze", &root.transform());
  auto& map = board.addComponent<MazeMap>();
  auto wood = mats::toyPlastic({0.93f, 0.80f, 0.60f, 1});
  for (int k = 0; k < kHalves; ++k) {
    auto& up = w.createObject("MazeTop" + std::to_string(k), &board.transform());
    // Fixed seeds give the same eight halves on each run; chance enters only when MazeMap deals.
    // The lower halves use a separate run of seeds.
    buildHalf(up.transform(), maze::makeHalf(0x6d617a00u + static_cast<unsigned>(k), kRowsPerHalf, false), 0, wood);
    up.setActive(false);
    map.pezziSopra.emplace_back(&up);
    auto& down = w.createObject("MazeBottom" + std::to_string(k), &board.transform());
    buildHalf(down.transform(), maze::makeHalf(0x6d617a80u + static_cast<unsigned>(k), kRowsPerHalf, true),
              kRowsPerHalf, wood);
    down.setActive(false);
    map.pezziSotto.emplace_back(&down);
  }

  auto& start = w.createObject("BallStart", &board.transform());
  // The middle of the top left cell, at -1.92 and 2.46, so the ball has to cross the whole board
  // to the goal in the last column.
  start.transform().setLocalPosition({columnX(0.5f), kTop - kRow / 2, 0});
  map.partenzaPallina = &start.transform();

  // The goal: a hole in the floor of the last corridor, rimmed in brass.
  const float floorY = kTop - kHeight;
  auto& goal = w.createObject("Goal", &root.transform());
  goal.transform().setLocalPosition({columnX(kGoalColumn + 0.5f), floorY + 0.3f, 0.3f});
  goal.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::disc(0.27f, 40)),
                                       mats::matte({0.18f, 0.12f, 0.10f, 1}));
  auto& ring = w.createObject("GoalRim", &goal.transform());
  ring.transform().setLocalEulerAngles({90, 0, 0});
  ring.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::torus(0.28f, 0.035f, 40, 10)),
                                       mats::metallic({0.92f, 0.74f, 0.36f, 1}));
  auto& trigger = goal.addComponent<eng::CircleCollider2D>();
  // A resting ball has its centre 0.17 above the floor, 0.13 below the trigger's. The radii add up
  // to 0.33, so it counts as in once it is within about 0.3 sideways of the hole.
  trigger.setRadius(0.16f);
  trigger.setTrigger(true);
  auto& goalLogic = goal.addComponent<MazeCollider>();
  goalLogic.play = &toy.play;
  goalLogic.labirinto = &map;
  goalLogic.suonoVittoria = calmora::recipes::rewardJingle(2);

  auto& ball = w.createObject("Ball", &root.transform());
  ball.setTag("Player");
  // The start point hangs under the board and the ball under the root, so the copied local
  // position fits only while the board itself is not moved.
  ball.transform().setLocalPosition(start.transform().localPosition());
  ball.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::uvSphere(kBallRadius, 32, 16)),
                                       mats::metallic({0.82f, 0.85f, 0.90f, 1}));
  auto& body = ball.addComponent<eng::Rigidbody2D>();
  body.setLinearDrag(0.8f);
  // Continuous detection keeps a fast ball from passing through the thin shelves between two
  // physics steps.
  body.setContinuous(true);
  ball.addComponent<eng::CircleCollider2D>().setRadius(kBallRadius);
  // GeneraPuzzle moves this body, and MazeCollider accepts no other as the ball.
  map.pallina = &body;
  auto& shadows = w.createObject("Shadows", &root.transform());
  addBlobShadow(shadows.transform(), ball.transform(), kBallRadius, {0.06f, -0.08f, 0.42f}, 0.4f);
}

}  // namespace calmora
