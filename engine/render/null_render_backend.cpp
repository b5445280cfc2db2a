/*
 * Turns each frame into records and counts instead of pixels, building one draw list per camera in
 * depth order. The stats restart in beginFrame and add up over render calls until the next, while
 * the camera records describe the latest render alone.
 */
#include "engine/render/null_render_backend.h"

namespace eng {

void NullRenderBackend::beginFrame(int width, int height) {
  width_ = width;
  height_ = height;
  ++framesBegun_;
  stats_ = {};
}

void NullRenderBackend::render(const RenderFrame& frame) {
  sortCamerasByDepth(frame.cameras, cameraOrder_);
  // Never shrinks, so the drawn lists keep their capacity; after 3 cameras then 1, cameraCount_
  // hides the two stale records.
  if (records_.size() < frame.cameras.size()) records_.resize(frame.cameras.size());
  cameraCount_ = frame.cameras.size();
  for (std::size_t c = 0; c < cameraOrder_.size(); ++c) {
    const RenderCamera& cam = frame.cameras[cameraOrder_[c]];
    CameraRecord& rec = records_[c];
    rec.camera = cam;
    rec.drawn.clear();
    if (cam.clear == ClearFlags::Color) lastClear_ = cam.clearColor;
    list_.build(frame, cam);
    for (std::uint32_t i : list_.order()) {
      const DrawItem& it = frame.items[i];
      rec.drawn.push_back(i);
      // Clearing the flag at once counts a mesh shared by several items or cameras as one upload.
      if (it.mesh->dirty()) {
        it.mesh->clearDirty();
        ++stats_.meshUploads;
      }
      const Texture2D* tex = it.material->mainTexture.get();
      if (tex && tex->dirty()) {
        const PixelBlock b = tex->dirtyBlock();
        stats_.texturePixels += static_cast<std::uint64_t>(b.w) * b.h;
        tex->clearDirty();
        ++stats_.textureUploads;
      }
      ++stats_.drawCalls;
      stats_.triangles += it.mesh->subMesh(it.subMesh).indexCount / 3;
    }
    ++stats_.cameras;
  }
}

bool NullRenderBackend::readPixels(int, int, int width, int height, Texture2D& out) {
  // On an empty size, out stays untouched.
  if (width <= 0 || height <= 0) return false;
  out.resize(width, height, toRgba8(lastClear_.r, lastClear_.g, lastClear_.b, lastClear_.a));
  return true;
}

}  // namespace eng
