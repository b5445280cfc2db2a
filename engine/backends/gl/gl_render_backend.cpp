#include "engine/backends/gl/gl_render_backend.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/backends/gl/gl_api.h"
#include "engine/backends/gl/gl_resources.h"
#include "engine/backends/gl/gl_shader_cache.h"
#include "engine/backends/gl/gl_targets.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace eng {
using namespace eng::gl;

namespace {

// Starts at 1 so that no tag is null: the first is 16, the next 32. The atomic counter keeps tags
// distinct even when backends are created on different threads.
std::atomic<std::uintptr_t> gOwnerTags{1};
// Slot owner tags are opaque numbers, one per resource generation; never dereferenced.
const void* newOwnerTag() { return reinterpret_cast<const void*>(gOwnerTags.fetch_add(1) * 16); }

// applyTable compares against this id to leave out the main texture, which materialUniforms has
// already bound.
constexpr std::uint32_t kMainTexId = propertyId("_MainTex");

// Room for one directional light and one point or spot light. The defaults are what gets sent when
// the frame has no such light.
struct LightUniforms {
  Vec3 dir{0, -1, 0};
  Vec3 color{};
  Vec3 sky{}, ground{};
  Vec4 pointPosRange{};
  Vec3 pointColor{};
  // The w of -2 lies below any cosine (-1 at the lowest), so without a spot light no direction
  // falls under the cone limit.
  Vec4 spotDirCos{0, 0, 1, -2};
  float spotInnerCos = 1;
};

// Intensity is applied after the conversion to linear, so doubling it doubles the light. Results
// above 1 are kept, and alpha is dropped.
Vec3 linearRgb(Color c, float k) {
  Color l = c.toLinear();
  return {l.r * k, l.g * k, l.b * k};
}

struct PixelRect {
  int x, y, w, h;
};

}  // namespace

struct GlRenderBackend::Impl {
  GlBackendOptions options;
  std::shared_ptr<glb::Graveyard> graveyard = std::make_shared<glb::Graveyard>();
  const void* owner = newOwnerTag();
  glb::ShaderCache shaders;
  glb::Targets targets;
  DrawList list;
  std::vector<std::uint32_t> cameraOrder;
  std::vector<float> staging;
  RenderStats stats;
  Texture2D white{1, 1, Rgba8{255, 255, 255, 255}};
  GLuint fsVao = 0, fsVbo = 0;
  int width = 0, height = 0;
  bool resolved = false;
  std::uint32_t cameraSerial = 0;
  LightUniforms lights;
  float time = 0;
  // Cached GL state; -1 = unknown.
  int blendMode = -1, cullMode = -1, depthTest = -1, depthWrite = -1, frontMirrored = -1, colorWrite = -1;
  bool stencilKnown = false;
  StencilState stencil;
  GLuint program = 0;

  explicit Impl(const GlBackendOptions& o) : options(o), shaders(o.gles ? GlslTarget::Gles300 : GlslTarget::Desktop330) {}

  void initState() {
    glFrontFace(GL_CCW);
    glDepthFunc(GL_LEQUAL);
    glVertexAttrib4f(1, 0, 0, -1, 0);
    glVertexAttrib4f(2, 0, 0, 0, 0);
    glVertexAttrib4f(3, 1, 1, 1, 1);
    glVertexAttrib4f(4, 1, 0, 0, 1);
    const float tri[] = {-1, -1, 0, 3, -1, 0, -1, 3, 0};
    glGenVertexArrays(1, &fsVao);
    glGenBuffers(1, &fsVbo);
    glBindVertexArray(fsVao);
    glBindBuffer(GL_ARRAY_BUFFER, fsVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(tri), tri, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    blendMode = cullMode = depthTest = depthWrite = frontMirrored = colorWrite = -1;
    stencilKnown = false;
    program = 0;
  }

  void useProgram(GLuint p) {
    if (p != program) glUseProgram(p);
    program = p;
  }

  void setBlend(BlendMode m) {
    if (blendMode == static_cast<int>(m)) return;
    blendMode = static_cast<int>(m);
    if (m == BlendMode::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    switch (m) {
      // Alpha uses GL_ONE as its source factor so that coverage adds up properly: 0.5 over an
      // opaque 1 gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
      case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
      case BlendMode::Premultiplied: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
      // The alpha factors zero and one leave the target's alpha as it was.
      case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
      case BlendMode::Opaque: break;
    }
  }

  void setCull(CullMode m) {
    if (cullMode == static_cast<int>(m)) return;
    cullMode = static_cast<int>(m);
    if (m == CullMode::Off) {
      glDisable(GL_CULL_FACE);
      return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(m == CullMode::Back ? GL_BACK : GL_FRONT);
  }

  // A mirroring model matrix (negative scale on an odd number of axes) turns every triangle's
  // winding round on screen; the front face follows so such meshes are not drawn inside out.
  static bool mirrors(const Mat4& m) {
    // Determinant of the upper 3x3 part. Scale (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives
    // 1 and is only a half turn.
    float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0;
  }
  void setFrontFace(bool mirrored) {
    if (frontMirrored == static_cast<int>(mirrored)) return;
    frontMirrored = static_cast<int>(mirrored);
    glFrontFace(mirrored ? GL_CW : GL_CCW);
  }

  // GL writes no depth while the test is off, whatever the mask says, but the mask still governs
  // glClear.
  void setDepth(bool test, bool write) {
    if (depthTest != static_cast<int>(test)) {
      if (test)
        glEnable(GL_DEPTH_TEST);
      else
        glDisable(GL_DEPTH_TEST);
      depthTest = test;
    }
    if (depthWrite != static_cast<int>(write)) {
      glDepthMask(write ? GL_TRUE : GL_FALSE);
      depthWrite = write;
    }
  }

  void setColorWrite(bool on) {
    if (colorWrite == static_cast<int>(on)) return;
    colorWrite = on;
    const GLboolean b = on ? GL_TRUE : GL_FALSE;
    glColorMask(b, b, b, b);
  }

  static GLenum glCompare(StencilCompare c) {
    switch (c) {
      case StencilCompare::Never: return GL_NEVER;
      case StencilCompare::Less: return GL_LESS;
      case StencilCompare::LessEqual: return GL_LEQUAL;
      case StencilCompare::Equal: return GL_EQUAL;
      case StencilCompare::NotEqual: return GL_NOTEQUAL;
      case StencilCompare::GreaterEqual: return GL_GEQUAL;
      case StencilCompare::Greater: return GL_GREATER;
      case StencilCompare::Always: break;
    }
    return GL_ALWAYS;
  }
  static GLenum glOp(StencilOp o) {
    switch (o) {
      case StencilOp::Zero: return GL_ZERO;
      case StencilOp::Replace: return GL_REPLACE;
      case StencilOp::IncrementSaturate: return GL_INCR;
      case StencilOp::DecrementSaturate: return GL_DECR;
      case StencilOp::Invert: return GL_INVERT;
      case StencilOp::Keep: break;
    }
    return GL_KEEP;
  }

  void setStencil(const StencilState& st) {
    if (stencilKnown && st == stencil) return;
    if (!st.enabled) {
      glDisable(GL_STENCIL_TEST);
    } else {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(glCompare(st.compare), st.reference, st.readMask);
      // The stored value changes only where the draw passes both tests.
      glStencilOp(GL_KEEP, GL_KEEP, glOp(st.pass));
      glStencilMask(st.writeMask);
    }
    stencil = st;
    stencilKnown = true;
  }

  void gatherLights(const RenderFrame& frame) {
    lights = LightUniforms{};
    float k = frame.ambient.intensity;
    lights.sky = linearRgb(frame.ambient.sky, k);
    lights.ground = linearRgb(frame.ambient.ground, k);
    bool haveDir = false, havePoint = false;
    // The first directional light and the first point or spot light in the frame win; later ones
    // are ignored, so their order in the list matters.
    for (const RenderLight& l : frame.lights) {
      if (l.type == LightType::Directional && !haveDir) {
        haveDir = true;
        lights.dir = l.direction.normalized();
        lights.color = linearRgb(l.color, l.intensity);
      } else if (l.type != LightType::Directional && !havePoint) {
        havePoint = true;
        // The range is kept at 0.001 or more so that dividing by it stays possible.
        lights.pointPosRange = {l.position.x, l.position.y, l.position.z, std::max(l.range, 1e-3f)};
        lights.pointColor = linearRgb(l.color, l.intensity);
        if (l.type == LightType::Spot) {
          Vec3 d = l.direction.normalized();
          // spotAngle is the full cone in degrees, so it is halved first: 60 gives cos 30, about
          // 0.866.
          float outer = std::cos(l.spotAngle * 0.5f * 3.14159265f / 180.0f);
          float inner = std::cos(std::min(l.innerSpotAngle, l.spotAngle) * 0.5f * 3.14159265f / 180.0f);
          lights.spotDirCos = {d.x, d.y, d.z, outer};
          // An inner angle cut to the outer one gives two equal cosines; the small gap keeps the
          // fade between them from having zero width.
          lights.spotInnerCos = std::max(inner, outer + 1e-4f);
        }
      }
    }
  }

  // Rounds the edges, not the size, so neighbouring viewports share an edge. At width 101, the
  // halves 0 to 0.5 and 0.5 to 1 become 0 to 51 and 51 to 101, with no gap or overlap.
  PixelRect pixelRect(const Rect& vp) const {
    int x0 = std::clamp(static_cast<int>(std::lround(vp.xMin() * width)), 0, width);
    int y0 = std::clamp(static_cast<int>(std::lround(vp.yMin() * height)), 0, height);
    int x1 = std::clamp(static_cast<int>(std::lround(vp.xMax() * width)), 0, width);
    int y1 = std::clamp(static_cast<int>(std::lround(vp.yMax() * height)), 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // Uniform values stay with their program, so they are sent once per camera and program. The
  // program must already be in use, because glUniform calls write to the current one; a negative
  // location means the program lacks that uniform.
  void cameraUniforms(glb::GlProgram& p, const RenderCamera& cam) {
    if (p.cameraSerial == cameraSerial) return;
    p.cameraSerial = cameraSerial;
    if (p.view >= 0) glUniformMatrix4fv(p.view, 1, GL_FALSE, cam.view.data());
    if (p.proj >= 0) glUniformMatrix4fv(p.proj, 1, GL_FALSE, cam.projection.data());
    if (p.cameraPos >= 0) glUniform3f(p.cameraPos, cam.position.x, cam.position.y, cam.position.z);
    if (p.time >= 0) glUniform1f(p.time, time);
    if (p.screenSize >= 0) glUniform2f(p.screenSize, static_cast<float>(width), static_cast<float>(height));
    const LightUniforms& L = lights;
    if (p.lightDir >= 0) glUniform3f(p.lightDir, L.dir.x, L.dir.y, L.dir.z);
    if (p.lightColor >= 0) glUniform3f(p.lightColor, L.color.x, L.color.y, L.color.z);
    if (p.ambientSky >= 0) glUniform3f(p.ambientSky, L.sky.x, L.sky.y, L.sky.z);
    if (p.ambientGround >= 0) glUniform3f(p.ambientGround, L.ground.x, L.ground.y, L.ground.z);
    if (p.pointPosRange >= 0) glUniform4f(p.pointPosRange, L.pointPosRange.x, L.pointPosRange.y, L.pointPosRange.z, L.pointPosRange.w);
    if (p.pointColor >= 0) glUniform3f(p.pointColor, L.pointColor.x, L.pointColor.y, L.pointColor.z);
    if (p.spotDirCos >= 0) glUniform4f(p.spotDirCos, L.spotDirCos.x, L.spotDirCos.y, L.spotDirCos.z, L.spotDirCos.w);
    if (p.spotInnerCos >= 0) glUniform1f(p.spotInnerCos, L.spotInnerCos);
  }

  GLuint textureName(const Texture2D* t) {
    const Texture2D& use = t && !t->empty() ? *t : white;
    glb::GlTexture* gt = glb::uploadTexture(use, owner, graveyard, stats.textureUploads, stats.texturePixels);
    return gt ? gt->tex : 0;
  }

  void bindTexture(int unit, GLuint name) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
  }

  void applyTable(glb::GlProgram& p, const PropertyTable& t, int& unit) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      const ShaderProperty& prop = t.at(i);
      if (prop.kind == PropertyKind::Texture && prop.id == kMainTexId) continue;  // bound as unit 0
      GLint loc = p.location(prop.id, prop.name);
      if (loc < 0) continue;
      switch (prop.kind) {
        case PropertyKind::Float: glUniform1f(loc, prop.value.x); break;
        case PropertyKind::Vector: glUniform4f(loc, prop.value.x, prop.value.y, prop.value.z, prop.value.w); break;
        case PropertyKind::Texture:
          // Unit 0 holds the main texture, which leaves units 1 to 7 for the tables; further
          // textures are skipped.
          if (unit < 8) {
            GLuint name = textureName(prop.texture.get());
            bindTexture(unit, name);
            glUniform1i(loc, unit++);
          }
          break;
      }
    }
  }

  // Colour, main texture and property tables shared by mesh draws and post effects.
  void materialUniforms(glb::GlProgram& p, const Material& m, const PropertyBlock* block, GLuint mainTex) {
    if (p.color >= 0) glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    if (p.mainTexSt >= 0) glUniform4f(p.mainTexSt, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    if (p.premultiplyOut >= 0) glUniform1f(p.premultiplyOut, m.blend == BlendMode::Premultiplied ? 1.0f : 0.0f);
    bindTexture(0, mainTex);
    if (p.mainTex >= 0) glUniform1i(p.mainTex, 0);
    int unit = 1;
    // Later tables override earlier ones because they write the same uniform again. A texture set
    // in both defaults and material takes units 1 and 2, and the sampler ends up pointing at 2.
    applyTable(p, m.shaderSource().defaults, unit);
    applyTable(p, m.properties, unit);
    if (block) applyTable(p, *block, unit);
  }

  glb::GlProgram* programFor(const Material& m) {
    glb::GlProgram& p = shaders.get(m.shaderSource(), m.keywordString(), m.keywordHash(), m.customShader());
    return p.failed ? nullptr : &p;
  }

  void drawItem(const DrawItem& it, const RenderCamera& cam) {
    const Material& m = *it.material;
    glb::GlMesh* gm = glb::uploadMesh(*it.mesh, owner, graveyard, staging, stats.meshUploads);
    if (!gm || !gm->valid) return;
    glb::GlProgram* p = programFor(m);
    if (!p) return;
    useProgram(p->program);
    cameraUniforms(*p, cam);
    setBlend(m.blend);
    setCull(m.cull);
    setFrontFace(mirrors(it.model));
    setDepth(m.depthTest, m.depthWrite);
    setColorWrite(m.colorWrite);
    setStencil(m.stencil);
    if (p->model >= 0) glUniformMatrix4fv(p->model, 1, GL_FALSE, it.model.data());
    if (p->normalMatrix >= 0) {
      Mat4 inv = it.model.inverseAffine();
      float nm[9];
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) nm[c * 3 + r] = inv(c, r);  // transpose of the inverse
      glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, nm);
    }
    const Texture2D* mainTex = m.mainTexture.get();
    if (it.properties)
      if (const Texture2D* t = it.properties->getTexture("_MainTex")) mainTex = t;
    materialUniforms(*p, m, it.properties, textureName(mainTex));
    const SubMesh& sm = it.mesh->subMesh(it.subMesh);
    if (sm.indexCount == 0) return;
    glBindVertexArray(gm->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::uintptr_t>(sm.indexStart) * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += sm.indexCount / 3;
  }

  void postEffect(const Material& m, const PixelRect& r) {
    glb::GlProgram* p = programFor(m);
    if (!p || r.w <= 0 || r.h <= 0) return;
    if (!targets.effectSource.ensure(width, height, 1, false, true)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.scene.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets.effectSource.fbo);
    glBlitFramebuffer(r.x, r.y, r.x + r.w, r.y + r.h, r.x, r.y, r.x + r.w, r.y + r.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, targets.scene.fbo);
    useProgram(p->program);
    p->cameraSerial = 0;
    setBlend(BlendMode::Opaque);
    setCull(CullMode::Off);
    setDepth(false, false);
    setColorWrite(true);
    setStencil({});
    if (p->uvRect >= 0)
      glUniform4f(p->uvRect, static_cast<float>(r.x) / width, static_cast<float>(r.y) / height,
                  static_cast<float>(r.w) / width, static_cast<float>(r.h) / height);
    if (p->texelSize >= 0) glUniform2f(p->texelSize, 1.0f / width, 1.0f / height);
    if (p->time >= 0) glUniform1f(p->time, time);
    if (p->screenSize >= 0) glUniform2f(p->screenSize, static_cast<float>(width), static_cast<float>(height));
    materialUniforms(*p, m, nullptr, targets.effectSource.color);
    glBindVertexArray(fsVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
  }

  void renderCamera(const RenderFrame& frame, const RenderCamera& cam) {
    PixelRect r = pixelRect(cam.viewport);
    if (r.w <= 0 || r.h <= 0) return;
    ++cameraSerial;
    ++stats.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, targets.scene.fbo);
    glViewport(r.x, r.y, r.w, r.h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.w, r.h);
    if (cam.clear != ClearFlags::Nothing) {
      setDepth(depthTest == 1, true);
      setColorWrite(true);
      // A clear writes through the stencil write mask too.
      setStencil({});
      glStencilMask(0xff);
      stencilKnown = false;
      GLbitfield bits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      if (cam.clear == ClearFlags::Color) {
        glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, cam.clearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
      }
      glClear(bits);
    }
    list.build(frame, cam);
    for (std::uint32_t i : list.order()) drawItem(frame.items[i], cam);
    if (cam.postEffect) postEffect(*cam.postEffect, r);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
  }
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(ProcLoader loader, const GlBackendOptions& options) {
  if (!gl::loadFunctions(loader)) {
    log::error("GL backend: could not load the GL entry points");
    return nullptr;
  }
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!version) {
    log::error("GL backend: no current context");
    return nullptr;
  }
  log::info("GL backend: {} on {}", version, renderer ? renderer : "?");
  auto impl = std::make_unique<Impl>(options);
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for 4 samples where the driver offers 2 gives 2, and asking for 0 gives 1.
  impl->targets.samples = std::clamp(options.msaaSamples, 1, std::max(1, static_cast<int>(maxSamples)));
  impl->initState();
  // Empties old error flags so that they are not blamed on later work; readPixels reports success
  // through glGetError.
  while (glGetError() != GL_NO_ERROR) {
  }
  return std::unique_ptr<GlRenderBackend>(new GlRenderBackend(std::move(impl)));
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GlRenderBackend::~GlRenderBackend() {
  releaseResources();
  if (impl_->fsVbo) glDeleteBuffers(1, &impl_->fsVbo);
  if (impl_->fsVao) glDeleteVertexArrays(1, &impl_->fsVao);
}

void GlRenderBackend::beginFrame(int width, int height) {
  Impl& s = *impl_;
  // Deletes the names queued by destroyed meshes and textures here, where the context is current.
  s.graveyard->drain();
  s.stats = {};
  s.width = std::max(width, 0);
  s.height = std::max(height, 0);
  s.resolved = false;
  // A failed target leaves the size at zero, which makes render and endFrame return early and
  // readPixels refuse.
  if (s.width > 0 && s.height > 0 && !s.targets.ensure(s.width, s.height)) s.width = s.height = 0;
}

void GlRenderBackend::render(const RenderFrame& frame) {
  Impl& s = *impl_;
  if (s.width <= 0 || s.height <= 0) return;
  s.time = frame.time;
  s.gatherLights(frame);
  sortCamerasByDepth(frame.cameras, s.cameraOrder);
  for (std::uint32_t c : s.cameraOrder) s.renderCamera(frame, frame.cameras[c]);
  s.resolved = false;
}

void GlRenderBackend::endFrame() {
  Impl& s = *impl_;
  if (s.width <= 0 || s.height <= 0) return;
  s.targets.resolve();
  s.resolved = true;
  if (s.options.presentToWindow) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.targets.finalFbo());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, s.width, s.height, 0, 0, s.width, s.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlRenderBackend::readPixels(int x, int y, int width, int height, Texture2D& out) {
  Impl& s = *impl_;
  if (s.width <= 0 || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > s.width || y + height > s.height) {
    log::warn("GL: readPixels {}x{} at ({}, {}) outside the {}x{} frame", width, height, x, y, s.width, s.height);
    return false;
  }
  // Resolves only when needed, so reading works both between render and endFrame and after
  // endFrame.
  if (!s.resolved) {
    s.targets.resolve();
    s.resolved = true;
  }
  out.resize(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.targets.finalFbo());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL returns the lowest row first, and y counts from the bottom.
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels().data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  out.apply();
  return glGetError() == GL_NO_ERROR;
}

void GlRenderBackend::releaseResources() {
  Impl& s = *impl_;
  s.graveyard->drain();
  s.graveyard->abandoned = true;
  s.graveyard = std::make_shared<glb::Graveyard>();
  s.owner = newOwnerTag();
  s.shaders.clear();
  s.targets.release();
  s.program = 0;
  s.blendMode = s.cullMode = s.depthTest = s.depthWrite = s.frontMirrored = s.colorWrite = -1;
  s.stencilKnown = false;
}

RenderStats GlRenderBackend::stats() const { return impl_->stats; }
int GlRenderBackend::msaaSamples() const { return impl_->targets.samples; }
int GlRenderBackend::shaderFailures() const { return impl_->shaders.failures(); }

}  // namespace eng
