/*
 * Drives cameras and mesh renderers through a full engine context with a backend that needs no
 * graphics device. The fixture sets up one tagged camera and a shared box mesh and material; each
 * frame() moves a fake clock and steps the context, after which tests read callback counts or the
 * recorded frame. Visibility is settled during a step, so view callbacks are checked only after
 * one.
 */
#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/screen.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/null_render_backend.h"

#include <gtest/gtest.h>

namespace {

// Counts view callbacks, so a repeated or missing call shows up as a wrong number.
struct ViewWatcher : eng::Component {
  ENG_COMPONENT(ViewWatcher)
 public:
  int entered = 0;
  int left = 0;
  void onEnterView() override { ++entered; }
  void onLeaveView() override { ++left; }
};

class RenderComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Screen::setSize(540, 960);
    auto& camObj = ctx.world().createObject("Main Camera");
    camObj.setTag("MainCamera");
    camObj.transform().setPosition({0, 0, -10});
    cam = &camObj.addComponent<eng::Camera>();
    mesh = std::make_shared<eng::Mesh>(eng::meshes::box());
    material = std::make_shared<eng::Material>();
    // The render system is reached through a global accessor, which works here because ctx is a
    // member and is built before SetUp runs.
    eng::RenderSystem::current()->setBackend(&backend);
  }
  void frame() {
    // Time must move before the step, or the step would see no time pass.
    clock.advance(1.0 / 60);
    ctx.step();
  }
  // The clocks are declared before ctx, which receives their addresses, so they are built first
  // and destroyed last.
  eng::FakeClock clock;
  eng::FakeWallClock wall;
  eng::Context ctx{eng::ContextConfig{&clock, &wall, 1}};
  eng::NullRenderBackend backend;
  eng::Camera* cam = nullptr;
  std::shared_ptr<eng::Mesh> mesh;
  std::shared_ptr<eng::Material> material;
};

TEST_F(RenderComponentsTest, MainCameraIsTheFirstActiveTaggedOne) {
  EXPECT_EQ(eng::Camera::main(), cam);
  cam->gameObject().setActive(false);
  EXPECT_EQ(eng::Camera::main(), nullptr);
  // Activity is considered at each lookup, so the same camera is found again without being
  // registered anew.
  cam->gameObject().setActive(true);
  EXPECT_EQ(eng::Camera::main(), cam);
}

TEST_F(RenderComponentsTest, LeavingViewIsReportedButDeactivationIsNot) {
  auto& obj = ctx.world().createObject("cube");
  obj.addComponent<eng::MeshRenderer>(mesh, material);
  auto& w = obj.addComponent<ViewWatcher>();
  frame();
  EXPECT_EQ(w.entered, 1);
  EXPECT_EQ(backend.framesEnded(), 1);
  obj.transform().setPosition({0, 100, 0});  // far above the view
  frame();
  EXPECT_EQ(w.left, 1);
  obj.transform().setPosition({0, 0, 0});
  frame();
  EXPECT_EQ(w.entered, 2);
  // Deactivation raises no leave call, so left stays at 1, yet the object counts as out of view:
  // reactivating it brings a third enter.
  obj.setActive(false);
  frame();
  obj.setActive(true);
  frame();
  EXPECT_EQ(w.left, 1);
  EXPECT_EQ(w.entered, 3);
}

TEST_F(RenderComponentsTest, EditedMeshIsTheRenderersOwnCopy) {
  auto& a = ctx.world().createObject("a").addComponent<eng::MeshRenderer>(mesh, material);
  auto& b = ctx.world().createObject("b").addComponent<eng::MeshRenderer>(mesh, material);
  // Asking for mesh() gives this renderer a private copy and repoints its sharedMesh; b keeps the
  // original.
  a.mesh().editPositions()[0] = {5, 5, 5};
  EXPECT_NE(a.sharedMesh, b.sharedMesh);
  EXPECT_EQ(b.sharedMesh, mesh);
  EXPECT_NE(mesh->positions()[0].x, 5);
  a.material().color = eng::Color::red();  // own material
  // Red has r + g = 1, so a sum of 1 here would mean that a's edit had leaked into the shared
  // material.
  EXPECT_NE(b.sharedMaterial()->color.r + b.sharedMaterial()->color.g, 1.0f);
  b.sharedMaterial()->color = eng::Color::blue();  // shared edit reaches every user of it
  EXPECT_EQ(material->color.b, 1.0f);
}

TEST_F(RenderComponentsTest, FrameListsEachSubMeshWithTheCameraAndLayers) {
  auto& r = ctx.world().createObject("cube").addComponent<eng::MeshRenderer>(mesh, material);
  r.gameObject().setLayer(5);
  frame();
  const auto& f = eng::RenderSystem::current()->lastFrame();
  ASSERT_EQ(f.cameras.size(), 1u);
  ASSERT_EQ(f.items.size(), 1u);
  EXPECT_EQ(f.items[0].layer, 5u);
  cam->cullingMask = ~(1u << 5);
  // The watcher is added after the cube was already seen and still gets the leave call, so the
  // visible state is not kept in the watcher.
  auto& watcher = r.gameObject().addComponent<ViewWatcher>();
  frame();
  EXPECT_EQ(watcher.left, 1);  // a camera that does not draw the layer does not see it
}

}  // namespace
