/*
 * Checks the order in which items are drawn and the resource uploads a backend performs, without a
 * graphics device. The Scene helper collects draw items in a frame, DrawList filters and sorts
 * them for one camera, and its order() yields indices into the frame's item list. The backend test
 * renders whole frames through several cameras and reads the recorded statistics.
 */
#include <gtest/gtest.h>

#include "engine/render/camera_math.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/null_render_backend.h"

namespace eng {
namespace {

// The items hold pointers to this object's own cube and materials, so a Scene must stay where it
// is once add() has been called.
struct Scene {
  Mesh cube = meshes::box();
  Material opaqueA{ShaderId::Lit}, opaqueB{ShaderId::Lit}, glass{ShaderId::Lit}, sprite{ShaderId::Sprite};
  RenderFrame frame;

  Scene() { glass.makeTransparent(); }

  RenderCamera camera(bool ortho = false) const {
    CameraMath m;
    m.targetSize = {100, 100};
    m.projection = ortho ? Projection::Orthographic : Projection::Perspective;
    // The camera stands at z -10 and looks towards +z, so a larger z means farther away.
    m.setPose({0, 0, -10}, Quat::identity());
    RenderCamera c;
    c.view = m.viewMatrix();
    c.projection = m.projectionMatrix();
    c.position = m.position;
    c.forward = m.forward();
    c.orthographic = ortho;
    return c;
  }
  std::uint32_t add(const Material& mat, Vec3 pos, std::uint32_t creation, int layer = 0, int order = 0) {
    DrawItem it;
    it.mesh = &cube;
    it.material = &mat;
    it.model = Mat4::translate(pos);
    it.creation = creation;
    it.sortingLayer = layer;
    it.sortingOrder = order;
    // Sprites are recognised by the address of this scene's sprite material, and only they are
    // taken out of distance sorting.
    it.sortByDistance = &mat != &sprite;
    frame.items.push_back(it);
    // The index is what DrawList::order() reports, so tests can compare it directly.
    return static_cast<std::uint32_t>(frame.items.size() - 1);
  }
};

TEST(DrawList, OpaqueGroupsByMaterialFrontToBackThenTransparentBackToFront) {
  Scene s;
  auto farA = s.add(s.opaqueA, {0, 0, 8}, 0);
  auto nearB = s.add(s.opaqueB, {0, 0, 1}, 1);
  auto nearA = s.add(s.opaqueA, {0, 0, 2}, 2);
  auto nearGlass = s.add(s.glass, {0, 0, 1}, 3);
  auto farGlass = s.add(s.glass, {0, 0, 9}, 4);
  s.add(s.opaqueA, {0, 0, -30}, 5);  // behind the camera: culled
  DrawList list;
  list.build(s.frame, s.camera());
  std::vector<std::uint32_t> got(list.order().begin(), list.order().end());
  // The opaque groups follow the material ids, so the expected list is chosen by id. Grouping
  // outranks distance: with A first, farA at z 8 is drawn before nearB at z 1.
  std::uint32_t firstMat = s.opaqueA.id() < s.opaqueB.id() ? 0 : 1;
  std::vector<std::uint32_t> expected =
      firstMat == 0 ? std::vector<std::uint32_t>{nearA, farA, nearB, farGlass, nearGlass}
                    : std::vector<std::uint32_t>{nearB, nearA, farA, farGlass, nearGlass};
  EXPECT_EQ(got, expected);
}

TEST(DrawList, SpritesSortByLayerThenOrderThenCreationIgnoringDepth) {
  Scene s;
  auto back = s.add(s.sprite, {0, 0, -1}, 10, 0, 5);
  auto first = s.add(s.sprite, {0, 0, 3}, 20, 0, 1);
  auto second = s.add(s.sprite, {0, 0, -2}, 30, 0, 1);
  auto overlay = s.add(s.sprite, {0, 0, 9}, 5, 1, -10);
  DrawList list;
  list.build(s.frame, s.camera(true));
  std::vector<std::uint32_t> got(list.order().begin(), list.order().end());
  // Layer decides first, so overlay comes last in spite of order -10. The two sprites with order 1
  // then precede the one with order 5, and between them creation 20 goes before 30 although the
  // later one is closer to the camera.
  EXPECT_EQ(got, (std::vector<std::uint32_t>{first, second, back, overlay}));
}

TEST(DrawList, CullingMaskAndInvalidItemsAreSkipped) {
  Scene s;
  auto shown = s.add(s.opaqueA, {0, 0, 0}, 0);
  auto hidden = s.add(s.opaqueA, {0, 0, 0}, 1);
  s.frame.items[hidden].layer = 5;
  auto noMesh = s.add(s.opaqueA, {0, 0, 0}, 2);
  s.frame.items[noMesh].mesh = nullptr;
  auto badSub = s.add(s.opaqueA, {0, 0, 0}, 3);
  // The box has no submesh 3, so the item must be skipped, not drawn.
  s.frame.items[badSub].subMesh = 3;
  RenderCamera cam = s.camera();
  // Every layer stays visible except layer 5, the one given to the hidden item.
  cam.cullingMask = ~(1u << 5);
  DrawList list;
  list.build(s.frame, cam);
  ASSERT_EQ(list.order().size(), 1u);
  EXPECT_EQ(list.order()[0], shown);
}

TEST(NullRenderBackend, RecordsCamerasInDepthOrderAndUploadsDirtyResourcesOnce) {
  Scene s;
  s.add(s.opaqueA, {0, 0, 0}, 0);
  auto tex = std::make_shared<Texture2D>(4, 4);
  s.opaqueA.mainTexture = tex;
  RenderCamera ui = s.camera(true);
  ui.depth = 10;
  ui.clear = ClearFlags::Depth;
  RenderCamera main = s.camera();
  main.clearColor = {1, 0, 0, 1};
  // Listed in the wrong order on purpose: ui has depth 10 and main keeps 0, so the backend has to
  // sort them.
  s.frame.cameras = {ui, main};
  NullRenderBackend backend;
  backend.beginFrame(100, 100);
  backend.render(s.frame);
  backend.endFrame();
  ASSERT_EQ(backend.cameras().size(), 2u);
  EXPECT_EQ(backend.cameras()[0].camera.depth, 0);
  EXPECT_EQ(backend.cameras()[1].camera.depth, 10);
  EXPECT_EQ(backend.stats().meshUploads, 1u);
  EXPECT_EQ(backend.stats().textureUploads, 1u);
  // One item seen by two cameras makes two draw calls, but its mesh and texture are uploaded once,
  // because the first upload clears their dirty state.
  EXPECT_EQ(backend.stats().drawCalls, 2u);
  EXPECT_FALSE(s.cube.dirty());
  backend.beginFrame(100, 100);
  backend.render(s.frame);
  EXPECT_EQ(backend.stats().meshUploads, 0u);
  // Both calls mark their resource as changed. The counts cover the time since beginFrame, so one
  // upload each shows that the earlier render in this frame added none.
  s.cube.editPositions();
  tex->apply();
  backend.render(s.frame);
  EXPECT_EQ(backend.stats().meshUploads, 1u);
  EXPECT_EQ(backend.stats().textureUploads, 1u);
  Texture2D shot;
  ASSERT_TRUE(backend.readPixels(0, 0, 3, 2, shot));
  // The main camera clears to red and the ui camera clears only depth, so the red remains.
  EXPECT_EQ(shot.getPixel(1, 1), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace eng
