#pragma once
// Offscreen framebuffers of the GL backend: the scene target (multisampled when possible), the
// resolved image read by screenshots and presentation, and a copy used as post-effect input.
#include "engine/backends/gl/gl_api.h"

namespace eng::glb {

struct ColorTarget {
  GLuint fbo = 0, color = 0, depth = 0;  // color is a texture unless the target is multisampled
  int width = 0, height = 0, samples = 1;
  bool isTexture = true;

  // (Re)creates at this size; false when the framebuffer is incomplete.
  bool ensure(int w, int h, int samples, bool withDepth, bool texture);
  void release();
};

struct Targets {
  ColorTarget scene, resolved, effectSource;
  int samples = 1;

  bool ensure(int w, int h);
  // The framebuffer holding the finished single-sample image.
  GLuint finalFbo() const { return samples > 1 ? resolved.fbo : scene.fbo; }
  GLuint finalTexture() const { return samples > 1 ? resolved.color : scene.color; }
  void resolve();  // multisampled scene -> resolved (no-op without MSAA)
  void release();
};

}  // namespace eng::glb
