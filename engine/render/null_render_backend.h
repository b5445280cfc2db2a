#pragma once
// Backend that draws nothing and records what it was given, for headless runs and tests.
// It culls and sorts exactly like a real backend, and "uploads" dirty meshes/textures by
// clearing their flags, so upload bookkeeping can be tested too.
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace eng {

class NullRenderBackend final : public IRenderBackend {
 public:
  struct CameraRecord {
    RenderCamera camera;
    std::vector<std::uint32_t> drawn;  // indices into the frame's items, in draw order
  };

  const char* name() const override { return "null"; }
  void beginFrame(int width, int height) override;
  void render(const RenderFrame& frame) override;
  void endFrame() override { ++framesEnded_; }
  // Fills with the clear colour of the last camera that cleared colour.
  bool readPixels(int x, int y, int width, int height, Texture2D& out) override;
  void releaseResources() override { ++releases_; }
  RenderStats stats() const override { return stats_; }

  int width() const { return width_; }
  int height() const { return height_; }
  int framesBegun() const { return framesBegun_; }
  int framesEnded() const { return framesEnded_; }
  int releases() const { return releases_; }
  // Cameras of the last render() call, in the order they were drawn.
  std::span<const CameraRecord> cameras() const { return {records_.data(), cameraCount_}; }

 private:
  int width_ = 0, height_ = 0;
  int framesBegun_ = 0, framesEnded_ = 0, releases_ = 0;
  std::vector<CameraRecord> records_;
  std::size_t cameraCount_ = 0;
  std::vector<std::uint32_t> cameraOrder_;
  DrawList list_;
  RenderStats stats_;
  Color lastClear_ = Color::black();
};

}  // namespace eng
