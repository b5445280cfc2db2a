/*
 * Gives each test that derives from the fixture a hidden window with its GL context and a backend
 * on top. The static helpers fill in the camera and draw items of a RenderFrame; draw renders that
 * frame and hands back its pixels, which tests compare through near or luminance, with kClear as
 * the background. Without a usable context the test is skipped, or fails when glRequired says so.
 */
#pragma once
// Offscreen GL context and small scene helpers shared by the GL backend tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/backends/gl/gl_render_backend.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/render/camera_math.h"
#include "engine/render/mesh_builders.h"

namespace eng::testing {

class GlTest : public ::testing::Test {
 protected:
  static constexpr int kW = 160, kH = 120;

  // scripts/test sets CALMORA_TEST_GL=1 (unless told otherwise): there a missing context is a
  // failure, not a skip that would pass unseen.
  static bool glRequired() {
    const char* v = std::getenv("CALMORA_TEST_GL");
    return v && std::string_view(v) == "1";
  }

  void SetUp() override {
    WindowOptions o;
    o.hidden = true;
    o.width = kW;
    o.height = kH;
    o.vsync = false;
    window_ = SdlWindow::create(o);
    if (!window_) {
      // FAIL and GTEST_SKIP both return from SetUp, so the code below never sees a null window.
      // TearDown still runs and copes with whichever pointer is empty.
      if (glRequired()) FAIL() << "no GL context can be created here, and scripts/test asks for GL";
      GTEST_SKIP() << "no GL context can be created here";
    }
    GlBackendOptions bo;
    bo.presentToWindow = false;
    bo.gles = window_->gles();
    backend_ = GlRenderBackend::create(&SdlWindow::getProcAddress, bo);
    if (!backend_) {
      if (glRequired()) FAIL() << "the GL context lacks GL 3.3 / GLES 3.0 features, and scripts/test asks for GL";
      GTEST_SKIP() << "GL context lacks GL 3.3 / GLES 3.0 features";
    }
  }
  void TearDown() override {
    // The backend goes first, while the window and its GL context still exist.
    backend_.reset();
    window_.reset();
  }

  static RenderCamera camera(Vec3 pos, Quat rot, int w = kW, int h = kH) {
    CameraMath m;
    m.targetSize = {static_cast<float>(w), static_cast<float>(h)};
    m.fieldOfView = 40;
    m.setPose(pos, rot);
    RenderCamera c;
    c.view = m.viewMatrix();
    c.projection = m.projectionMatrix();
    c.position = pos;
    c.forward = m.forward();
    c.clearColor = {0.1f, 0.2f, 0.3f, 1};
    return c;
  }

  // Keeps only the addresses of mesh and mat, so both must outlive the draw that uses the item.
  static DrawItem item(const Mesh& mesh, const Material& mat, const Mat4& model, std::uint32_t creation = 0) {
    DrawItem it;
    it.mesh = &mesh;
    it.material = &mat;
    it.model = model;
    it.creation = creation;
    return it;
  }

  Texture2D draw(const RenderFrame& frame, int w = kW, int h = kH) {
    backend_->beginFrame(w, h);
    backend_->render(frame);
    backend_->endFrame();
    Texture2D shot;
    EXPECT_TRUE(backend_->readPixels(0, 0, w, h, shot));
    return shot;
  }

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderBackend> backend_;
};

// The clear colour the GL tests' scenes use, told apart from anything drawn.
inline const Rgba8 kClear = toRgba8(0.1f, 0.2f, 0.3f);

// The weights add up to 1000, so white stays 255 and pure green gives 255 * 587 / 1000 = 149,
// rounded down.
inline int luminance(Rgba8 c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }
// Alpha is not compared.
inline bool near(Rgba8 a, Rgba8 b, int tol = 2) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace eng::testing
