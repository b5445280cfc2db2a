#pragma once
// OpenGL 3.3 core (and GLES 3.0) renderer. Draws into its own multisampled framebuffer, which
// also serves screenshots and post effects, then copies the result to the window in endFrame().
// Needs a current GL context on the calling thread for its whole life.
#include <memory>

#include "engine/render/render_backend.h"

namespace eng {

struct GlBackendOptions {
  int msaaSamples = 4;      // clamped to what the driver offers; 1 disables
  bool presentToWindow = true;  // false: render offscreen only (tests, screenshots)
  bool gles = false;        // compile shaders as GLSL ES 3.00
};

class GlRenderBackend final : public IRenderBackend {
 public:
  using ProcLoader = void* (*)(const char*);
  // Null (with the reason logged) when the context lacks what we need.
  static std::unique_ptr<GlRenderBackend> create(ProcLoader loader, const GlBackendOptions& options = {});
  ~GlRenderBackend() override;

  const char* name() const override { return "gl"; }
  void beginFrame(int width, int height) override;
  void render(const RenderFrame& frame) override;
  void endFrame() override;
  bool readPixels(int x, int y, int width, int height, Texture2D& out) override;
  void releaseResources() override;
  RenderStats stats() const override;

  int msaaSamples() const;
  // Shaders that failed to compile or link so far (their draws are skipped).
  int shaderFailures() const;

  struct Impl;

 private:
  explicit GlRenderBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
