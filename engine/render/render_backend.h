#pragma once
// The one interface between the engine and a GPU (or the null renderer of headless runs).
// A frame is beginFrame(size), render(frame) once or more, endFrame(). Mesh and texture uploads
// happen lazily inside render() for resources whose dirty flag is set.
#include <cstdint>

#include "engine/render/render_frame.h"
#include "engine/render/texture2d.h"

namespace eng {

struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint32_t triangles = 0;
  std::uint32_t meshUploads = 0;
  std::uint32_t textureUploads = 0;
  std::uint64_t texturePixels = 0;  // texels sent by those uploads
  std::uint32_t cameras = 0;
};

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;
  virtual const char* name() const = 0;

  virtual void beginFrame(int width, int height) = 0;
  virtual void render(const RenderFrame& frame) = 0;
  virtual void endFrame() = 0;

  // Copies a block of the last rendered image (pixels, bottom-left origin) into `out`, which
  // takes the block's size. False when nothing can be read.
  virtual bool readPixels(int x, int y, int width, int height, Texture2D& out) = 0;
  // Drops every GPU object this backend made (context loss, shutdown). Resources re-upload on use.
  virtual void releaseResources() = 0;

  // Counters of the last frame.
  virtual RenderStats stats() const = 0;
};

}  // namespace eng
