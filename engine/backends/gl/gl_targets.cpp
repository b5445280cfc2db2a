/*
 * Creates, resizes and frees the offscreen framebuffers that the scene is drawn into.
 * Targets::ensure() prepares the scene target and, with multisampling, a single-sample one that
 * resolve() later copies into. The sample count in Targets decides which of the two counts as the
 * final image, so it is lowered when multisampling fails.
 */
#include "engine/backends/gl/gl_targets.h"

#include "engine/core/log.h"

namespace eng::glb {
using namespace eng::gl;

bool ColorTarget::ensure(int w, int h, int s, bool withDepth, bool texture) {
  // This early return binds nothing, while a rebuild leaves the new framebuffer bound, so callers
  // must bind the target themselves.
  if (fbo && width == w && height == h && samples == s) return true;
  // Must come before isTexture changes, because release() uses the old value to pick the matching
  // delete call.
  release();
  width = w;
  height = h;
  samples = s;
  isTexture = texture && s <= 1;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  if (isTexture) {
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  } else {
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  }
  if (withDepth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth needs the same sample count as color, or the framebuffer is incomplete.
    if (s > 1)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH24_STENCIL8, w, h);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    log::error("GL: framebuffer {}x{} ({} samples) incomplete: 0x{:x}", w, h, s, status);
    // Zeroes fbo, so the next ensure() tries again instead of taking the early return.
    release();
    return false;
  }
  return true;
}

void ColorTarget::release() {
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (color) {
    if (isTexture)
      glDeleteTextures(1, &color);
    else
      glDeleteRenderbuffers(1, &color);
  }
  if (depth) glDeleteRenderbuffers(1, &depth);
  fbo = color = depth = 0;
  width = height = 0;
}

bool Targets::ensure(int w, int h) {
  if (!scene.ensure(w, h, samples, true, samples <= 1)) {
    if (samples <= 1) return false;
    log::warn("GL: multisampling unavailable, drawing without it");
    // The lower count sticks: later calls go straight to one sample, and finalFbo() now returns
    // the scene target.
    samples = 1;
    if (!scene.ensure(w, h, 1, true, true)) return false;
  }
  if (samples > 1 && !resolved.ensure(w, h, 1, false, true)) return false;
  return true;
}

void Targets::resolve() {
  if (samples <= 1) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.fbo);
  // Source and destination rectangles are equal because GL does not allow scaling in a multisample
  // resolve.
  glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, scene.width, scene.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Targets::release() {
  scene.release();
  resolved.release();
  effectSource.release();
}

}  // namespace eng::glb
