#pragma once
// Compiled programs keyed by shader source and keyword set, with cached uniform locations.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/gl/gl_api.h"
#include "engine/render/shader_source.h"

namespace eng::glb {

struct GlProgram {
  GLuint program = 0;
  bool failed = false;
  // Fixed uniforms, looked up at link time.
  GLint model = -1, view = -1, proj = -1, normalMatrix = -1, cameraPos = -1, time = -1, screenSize = -1;
  GLint lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1;
  GLint pointPosRange = -1, pointColor = -1, spotDirCos = -1, spotInnerCos = -1;
  GLint color = -1, mainTex = -1, mainTexSt = -1, premultiplyOut = -1, uvRect = -1, texelSize = -1;
  std::uint32_t cameraSerial = 0;  // per-camera uniforms already set for this camera

  // Location of a named property, cached by its id (-1 when the shader does not use it).
  GLint location(std::uint32_t id, const char* name);

 private:
  std::vector<std::pair<std::uint32_t, GLint>> cache_;
};

class ShaderCache {
 public:
  explicit ShaderCache(GlslTarget target) : target_(target) {}
  ~ShaderCache();
  // Compiles on first use. Failed programs are remembered (logged once) and returned with failed set.
  // `owner` (custom sources) is kept alive so its address cannot be reused by another source.
  GlProgram& get(const ShaderSource& src, std::string_view keywords, std::uint32_t keywordHash,
                 const std::shared_ptr<const ShaderSource>& owner = nullptr);
  void clear();
  int failures() const { return failures_; }

 private:
  struct Entry {
    const ShaderSource* src;
    std::uint32_t keywords;
    std::unique_ptr<GlProgram> program;
    std::shared_ptr<const ShaderSource> keepAlive;
  };
  GlslTarget target_;
  std::vector<Entry> entries_;
  int failures_ = 0;
};

}  // namespace eng::glb
