/*
 * Checks the geometry that sprites, lines, trails, text and device notices produce, and the order
 * and camera in which they are drawn. The tests put components on objects in the fixture's world,
 * change their public fields, advance frames, and then read the component's mesh, the frame's draw
 * items or what the backend drew. Sprite and text meshes are often read straight after a field
 * changes, while line and trail meshes are read after a frame. The allocation tests draw a few
 * warm-up frames before they start counting, so first-use costs stay out of the count.
 */
#include "engine/render/components/device_overlay.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/material_presets.h"
#include "tests/engine/render/scene_fixture.h"
#include "tests/support/heap_watch.h"

namespace eng::testing {
namespace {

// The texture is plain white, the rect covers all of it and the pivot is its centre. At 100 pixels
// per unit a 100x50 sprite measures 1 by 0.5 units, and the border is given in pixels too.
std::shared_ptr<Sprite> sprite(int w, int h, Vec4 border = {}) {
  return Sprite::create(std::make_shared<Texture2D>(w, h, Rgba8{255, 255, 255, 255}), Rect{0, 0, float(w), float(h)},
                        {0.5f, 0.5f}, 100, border);
}

class Renderers2dTest : public SceneTest {};

TEST_F(Renderers2dTest, SpritesDrawByLayerThenOrderThenCreationWhateverTheirDistance) {
  auto s = sprite(100, 100);
  struct Placed {
    const char* name;
    int layer, order;
    float z;
  };
  // Created in this order; nearer sprites come first so distance sorting would show.
  const Placed placed[] = {{"front-high", 0, 5, -5}, {"back-low", 0, -1, 5}, {"layer1", 1, -10, 0},
                        {"tie-first", 0, 2, 3}, {"tie-second", 0, 2, -3}};
  for (const Placed& p : placed) {
    auto& o = object(p.name);
    o.transform().setPosition({0, 0, p.z});
    auto& r = o.addComponent<SpriteRenderer>(s);
    r.sortingLayer = p.layer;
    r.sortingOrder = p.order;
  }
  frame();
  ASSERT_EQ(backend.cameras().size(), 1u);
  std::vector<std::string> order;
  // The camera's drawn list holds indexes into the frame's items in draw order, so the names are
  // collected in the order the sprites were painted.
  for (std::uint32_t i : backend.cameras()[0].drawn) {
    const DrawItem& d = lastFrame().items[i];
    // All five objects share one sprite and so have equal vertices. An item is therefore matched
    // by the address of its position buffer, not its contents, which works because the item points
    // at the renderer's own mesh.
    for (const Placed& p : placed)
      if (ctx.world().find(p.name)->getComponent<SpriteRenderer>()->mesh().positions().data() == d.mesh->positions().data())
        order.push_back(p.name);
  }
  // Within layer 0 the orders run -1, 2, 2, 5, and the equal pair keeps its creation order. The
  // layer 1 sprite comes last although its order, -10, is the lowest of all.
  EXPECT_EQ(order, (std::vector<std::string>{"back-low", "tie-first", "tie-second", "front-high", "layer1"}));
}

TEST_F(Renderers2dTest, SpriteDrawModesSizeFlipAndPivot) {
  auto& o = object("panel");
  auto& r = o.addComponent<SpriteRenderer>(sprite(100, 50, {10, 10, 10, 10}));
  Bounds b = r.mesh().bounds();
  EXPECT_TRUE(b.size() == (Vec3{1, 0.5f, 0})) << "100x50 pixels at 100 per unit";
  EXPECT_EQ(r.mesh().vertexCount(), 4u);

  r.drawMode = SpriteDrawMode::Sliced;
  r.size = {3, 2};
  // Nine quads of four vertices each make 36, so neighbouring quads share no vertices.
  EXPECT_EQ(r.mesh().vertexCount(), 36u) << "nine quads";
  EXPECT_TRUE(r.mesh().bounds().size() == (Vec3{3, 2, 0}));
  // The left column keeps the 10-pixel border: 0.1 units wide whatever the size.
  float leftColumn = 1e9f;
  // The mesh is centred on its pivot, so its left edge lies at x = -1.5. The small offset skips
  // the vertices on that edge, and the nearest ones left mark the inner side of the border: 10
  // pixels / 100 = 0.1 units.
  for (Vec3 p : r.mesh().positions())
    if (p.x > -1.5f + 1e-4f) leftColumn = std::min(leftColumn, p.x + 1.5f);
  EXPECT_NEAR(leftColumn, 0.1f, 1e-5f);

  r.drawMode = SpriteDrawMode::Tiled;
  r.size = {2.5f, 0.5f};
  // A tile is 1 by 0.5 units, so a width of 2.5 needs three quads in one row, 3 * 4 = 12 vertices.
  EXPECT_EQ(r.mesh().vertexCount(), 12u) << "two whole tiles and a half one";
  float maxU = 0;
  for (Vec2 uv : r.mesh().uvs()) maxU = std::max(maxU, uv.x);
  // Each repeat is a quad of its own, so U stops at 1 instead of running on past the texture's
  // edge.
  EXPECT_NEAR(maxU, 1.0f, 1e-5f);

  r.drawMode = SpriteDrawMode::Simple;
  auto offCentre = Sprite::create(std::make_shared<Texture2D>(100, 100), Rect{0, 0, 100, 100}, {0, 0});
  r.sprite = offCentre;
  // With the pivot in the corner the mesh spans 0 to 1 in x. Flipping mirrors it to -1 to 0, which
  // is why the maximum x below becomes 0.
  EXPECT_TRUE(r.mesh().bounds().min() == (Vec3{0, 0, 0}));
  r.flipX = true;
  EXPECT_TRUE(r.mesh().bounds().max() == (Vec3{0, 1, 0})) << "flipped about the pivot";
  r.sprite = nullptr;
  // A frame is drawn with no sprite set, to show that the renderer copes with null and ends up
  // with an empty mesh.
  frame();
  EXPECT_EQ(r.mesh().vertexCount(), 0u);
}

TEST_F(Renderers2dTest, LineVertexCountsFollowPointsCornersCapsAndLoops) {
  const Vec3 zigzag[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  struct Case {
    const char* name;
    int points, corners, caps;
    bool loop;
    std::size_t vertices, triangles;
  };
  // A plain line has two vertices per point and two triangles per segment, so four points give 8
  // and 3 * 2 = 6. With three corner vertices each of the two inner points takes six vertices and
  // adds four triangles: 4 + 12 = 16 and 6 + 8 = 14. Five cap vertices add five vertices and six
  // triangles at each end. A loop adds only the closing segment's two triangles, and a single
  // point draws nothing.
  const Case cases[] = {
      {"two points", 2, 0, 0, false, 4, 2},
      {"four points", 4, 0, 0, false, 8, 6},
      {"round corners", 4, 3, 0, false, 4 + 2 * (3 + 3), 6 + 2 * 4},
      {"round caps", 4, 0, 5, false, 8 + 2 * 5, 6 + 2 * 6},
      {"loop", 4, 0, 0, true, 8, 8},
      {"one point", 1, 0, 0, false, 0, 0},
  };
  auto& line = object("line").addComponent<LineRenderer>();
  // One line component goes through all the cases, so each case also shows that nothing is left
  // over from the one before, down to the empty mesh of the last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    line.setPositions(std::span<const Vec3>(zigzag, static_cast<std::size_t>(c.points)));
    line.numCornerVertices = c.corners;
    line.numCapVertices = c.caps;
    line.loop = c.loop;
    frame();
    EXPECT_EQ(line.mesh().vertexCount(), c.vertices);
    EXPECT_EQ(line.mesh().triangleCount(), c.triangles);
  }
}

TEST_F(Renderers2dTest, LineFacesTheCameraWithItsWidthAndGradient) {
  auto& line = object("line").addComponent<LineRenderer>();
  const Vec3 pts[] = {{-1, 0, 0}, {1, 0, 0}};
  line.setPositions(pts);
  line.setWidth(0.2f, 0.6f);
  line.setColors(Color::red(), Color::blue());
  frame();
  const auto& pos = line.mesh().positions();
  ASSERT_EQ(pos.size(), 4u);
  // Vertices come in pairs, one pair per point: 0 and 1 straddle the first point, 2 and 3 the
  // last. The distance within a pair is the full width there.
  EXPECT_NEAR((pos[0] - pos[1]).length(), 0.2f, 1e-4f);
  EXPECT_NEAR((pos[2] - pos[3]).length(), 0.6f, 1e-4f);
  for (Vec3 p : pos) EXPECT_NEAR(p.z, 0, 1e-5f) << "widened across the view, not toward the camera";
  EXPECT_EQ(line.mesh().colors()[0], Color::red());
  EXPECT_EQ(line.mesh().colors()[3], Color::blue());
  // Local points follow the object.
  line.useWorldSpace = false;
  line.transform().setPosition({0, 2, 0});
  frame();
  EXPECT_NEAR(line.mesh().bounds().center.y, 2, 1e-4f);
}

TEST_F(Renderers2dTest, ALineThatRebuildsOnChangeKeepsItsMeshUntilPointsOrTheObjectMove) {
  auto& line = object("stroke").addComponent<LineRenderer>();
  line.rebuildOnChange = true;
  line.useWorldSpace = false;
  const Vec3 pts[] = {{-1, 0, 0}, {1, 0, 0}};
  line.setPositions(pts);
  frame();
  ASSERT_EQ(line.mesh().vertexCount(), 4);
  const float width = (line.mesh().positions()[0] - line.mesh().positions()[1]).length();
  // A width edited alone is not rebuilt: proof that an unchanged line keeps its mesh.
  line.widthMultiplier *= 3;
  frame();
  EXPECT_NEAR((line.mesh().positions()[0] - line.mesh().positions()[1]).length(), width, 1e-5f);
  line.setPositionCount(3);
  line.setPosition(2, {1, 1, 0});
  frame();
  EXPECT_EQ(line.mesh().vertexCount(), 6);
  // The new point triggers the rebuild, which also picks up the multiplier edited earlier, so the
  // first pair is now three times as far apart.
  EXPECT_NEAR((line.mesh().positions()[0] - line.mesh().positions()[1]).length(), width * 3, 1e-4f);
  const float before = line.mesh().bounds().center.y;
  line.transform().setPosition({0, 2, 0});
  frame();
  EXPECT_NEAR(line.mesh().bounds().center.y, before + 2, 1e-3f) << "a local line follows its object";
}

TEST_F(Renderers2dTest, AReservedLineGrowsToItsLengthWithoutAllocatingAndAnUnreservedOneDoesNot) {
  auto& line = object("stroke").addComponent<LineRenderer>();
  line.numCornerVertices = 2;
  line.numCapVertices = 2;
  line.reservePoints(200);
  // Adds one point per frame, as a stroke being drawn would. Each call starts again from a single
  // point, so a second call first shrinks the line and then refills it.
  auto grow = [&](LineRenderer& l, int points) {
    for (int i = 0; i < points; ++i) {
      l.setPositionCount(i + 1);
      l.setPosition(i, {0.05f * static_cast<float>(i), (i % 2) * 0.05f, 0});  // every point a corner
      frame();
    }
  };
  grow(line, 2);  // the frame's own first draw of a line (its material, the draw list)
  {
    // The inner scope ends this watch before the second one below begins.
    calmora::testing::HeapWatch watch;
    grow(line, 200);
    EXPECT_EQ(watch.allocations(), 0);
  }
  // 199 plain segments would give 398 triangles. More than that proves corners and caps were
  // really built during the frames that allocated nothing.
  EXPECT_GT(line.mesh().triangleCount(), 199u * 2);
  // This is the control: the same settings without reservePoints. The object is created before the
  // watch starts, so only the growth is counted.
  auto& bare = object("bare").addComponent<LineRenderer>();
  bare.numCornerVertices = 2;
  bare.numCapVertices = 2;
  calmora::testing::HeapWatch watch;
  grow(bare, 200);
  EXPECT_GT(watch.allocations(), 0) << "the check can tell";
}

TEST_F(Renderers2dTest, TrailKeepsPointsForItsTimeAndStopsWhenNotEmitting) {
  auto& o = object("comet");
  auto& trail = o.addComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.1f;
  for (int i = 0; i < 30; ++i) {
    o.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
    frame();
  }
  // One point per 0.1 units (every other frame), none older than half a second.
  EXPECT_GE(trail.positionCount(), 14);
  // Thirty frames of 0.05 units lay about 15 points, and the limits allow one either way for
  // rounding.
  EXPECT_LE(trail.positionCount(), 16);
  EXPECT_GT(trail.mesh().vertexCount(), 0u);
  trail.emitting = false;
  // Forty frames outlast the trail's half second, so every point already laid expires.
  frames(40);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_EQ(trail.mesh().vertexCount(), 0u);
  trail.emitting = true;
  frames(3);
  // Emitting again lays a point where the object stands. It then moves less than
  // minVertexDistance, so no second one follows.
  EXPECT_EQ(trail.positionCount(), 1) << "a still object adds no points";
  trail.clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(Renderers2dTest, AReservedTrailAndACopyOfItFlyWithoutAllocating) {
  auto& o = object("rocket");
  auto& trail = o.addComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.05f;
  // The reservation is made on the template before it is copied, so a count of zero further down
  // also shows that the copy has room of its own.
  trail.reserve(40);
  o.setActive(false);
  GameObject& copy = ctx.world().instantiate(o);  // a pool made from a template
  copy.setActive(true);
  frame();
  // Up and across with a bend every frame, one point a frame: 30 points in the half second.
  auto fly = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // The step across is 0.06 units, already more than minVertexDistance, so each frame lays a
      // point whatever the height does.
      copy.transform().setPosition({0.06f * static_cast<float>(i), 0.06f * static_cast<float>(i % 3), 0});
      frame();
    }
  };
  fly(2);  // the frame's own first draw of a trail
  calmora::testing::HeapWatch watch;
  // Ninety frames are three times the trail's life, so the count covers old points expiring as
  // well as new ones arriving.
  fly(90);
  EXPECT_EQ(watch.allocations(), 0);
  // Confirms that the trail was well filled while nothing was allocated.
  EXPECT_GT(copy.getComponent<TrailRenderer>()->positionCount(), 20);
}

TEST_F(Renderers2dTest, TextMeshAnchorsItsBlockOnTheOrigin) {
  auto& text = object("label").addComponent<TextMesh>("Calm");
  text.characterSize = 1;
  for (TextAnchor a : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
    text.anchor = a;
    Bounds b = text.mesh().bounds();
    // An empty mesh could pass the position checks below, so the width is asserted first.
    ASSERT_GT(b.size().x, 1.0f);
    switch (a) {
      case TextAnchor::UpperLeft:
        // An upper-left anchor makes the block run right and down from the origin, so its left
        // edge is near 0 and nothing rises above it. The lower-right case mirrors this.
        EXPECT_NEAR(b.min().x, 0, 0.1f);
        EXPECT_LE(b.max().y, 0.01f);
        break;
      case TextAnchor::MiddleCenter:
        EXPECT_NEAR(b.center.x, 0, 0.1f);
        EXPECT_NEAR(b.center.y, 0, 0.3f);
        break;
      default:
        EXPECT_NEAR(b.max().x, 0, 0.1f);
        EXPECT_GE(b.min().y, -0.35f);  // descenders dip a little below the block
        break;
    }
  }
  text.text = "";
  frame();
  EXPECT_EQ(text.mesh().vertexCount(), 0u);
}

TEST_F(Renderers2dTest, DeviceNoticesDrawOnTheirOwnOverlayCameraAndFade) {
  auto count = [&](bool overlay) {
    int n = 0;
    for (const DrawItem& d : lastFrame().items) n += (d.layer == RenderSystem::kScreenOverlayLayer) == overlay;
    return n;
  };
  frame();
  // With no notice showing, only the scene camera exists. The overlay camera comes with the first
  // notice and is gone again at the end of the test.
  EXPECT_EQ(lastFrame().cameras.size(), 1u);
  overlay::showToast("Saved!");
  overlay::pulseVibration(100);
  overlay::setFlashlightGlow(true);
  frames(10);
  ASSERT_EQ(lastFrame().cameras.size(), 2u);
  const RenderCamera& over = lastFrame().cameras[1];
  EXPECT_EQ(over.cullingMask, 1u << RenderSystem::kScreenOverlayLayer);
  EXPECT_EQ(lastFrame().cameras[0].cullingMask & over.cullingMask, 0u) << "scene cameras never see overlays";
  EXPECT_EQ(count(true), 4) << "flashlight, pulse, toast box and toast text";
  ASSERT_EQ(backend.cameras().size(), 2u);
  EXPECT_EQ(backend.cameras()[1].drawn.size(), 4u);
  // The scene holds no drawable objects, so all four items must belong to the overlay camera.
  EXPECT_TRUE(backend.cameras()[0].drawn.empty());
  auto* dev = DeviceOverlay::current();
  EXPECT_EQ(dev->vibrationPulses(), 1);
  frames(30);
  EXPECT_FLOAT_EQ(dev->vibrationStrength(), 0.0f) << "a 100 ms pulse is over within half a second";
  EXPECT_TRUE(dev->toastVisible());
  overlay::setFlashlightGlow(false);
  frames(120);
  EXPECT_FALSE(dev->toastVisible());
  EXPECT_EQ(count(true), 0);
  EXPECT_EQ(lastFrame().cameras.size(), 1u);
}

TEST_F(Renderers2dTest, AVibrationGlowsAsBrightAsItsStrength) {
  auto* dev = DeviceOverlay::current();
  // Returns the strongest value seen over 12 frames, since the strength changes while the pulse
  // runs. The 40 frames after that let the pulse die out, so it cannot raise the next measurement.
  auto peak = [&](float strength) {
    overlay::pulseVibration(100, strength);
    float most = 0;
    for (int i = 0; i < 12; ++i) {
      frame();
      most = std::max(most, dev->vibrationStrength());
    }
    frames(40);
    return most;
  };
  EXPECT_FLOAT_EQ(peak(1.0f), 1.0f);
  // 110 / 255 is about 0.43, above the 0.3 floor, so it comes through unchanged, while 0.05 below
  // is lifted to 0.3.
  EXPECT_NEAR(peak(110 / 255.0f), 110 / 255.0f, 1e-4f);
  EXPECT_NEAR(peak(0.05f), 0.3f, 1e-4f) << "the faintest buzz still shows";
}

}  // namespace
}  // namespace eng::testing
