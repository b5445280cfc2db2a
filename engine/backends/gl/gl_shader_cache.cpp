/*
 * Turns shader source plus a keyword set into a linked GL program and remembers the result. A
 * lookup in get() scans the stored entries; on a miss it composes and compiles both stages, links
 * them, reads the fixed uniform locations and stores the entry, even when a step failed. Other
 * uniforms are resolved later through location(). These calls need the GL context to be current,
 * including clear() and the destructor.
 */
#include "engine/backends/gl/gl_shader_cache.h"

#include <string>

#include "engine/core/log.h"

namespace eng::glb {
using namespace eng::gl;

namespace {

GLuint compile(GLenum type, const std::string& text, const std::string& name) {
  GLuint sh = glCreateShader(type);
  const char* p = text.c_str();
  glShaderSource(sh, 1, &p, nullptr);
  glCompileShader(sh);
  GLint ok = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The buffer is zeroed and GL is told it is one byte shorter, so the log is still terminated
    // when truncated.
    char info[2048] = {};
    glGetShaderInfoLog(sh, sizeof(info) - 1, nullptr, info);
    log::error("GL: {} shader of '{}' failed to compile: {}", type == GL_VERTEX_SHADER ? "vertex" : "fragment", name, info);
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}

}  // namespace

GLint GlProgram::location(std::uint32_t id, const char* name) {
  // A result of -1 is cached too, so a property the shader lacks costs one GL query, not one per
  // draw.
  for (const auto& [k, loc] : cache_)
    if (k == id) return loc;
  GLint loc = glGetUniformLocation(program, name);
  cache_.emplace_back(id, loc);
  return loc;
}

ShaderCache::~ShaderCache() { clear(); }

void ShaderCache::clear() {
  for (Entry& e : entries_)
    if (e.program->program) glDeleteProgram(e.program->program);
  entries_.clear();
}

GlProgram& ShaderCache::get(const ShaderSource& src, std::string_view keywords, std::uint32_t keywordHash,
                            const std::shared_ptr<const ShaderSource>& owner) {
  // The key is the address of the source plus the hash; the keyword text itself is not compared.
  for (Entry& e : entries_)
    if (e.src == &src && e.keywords == keywordHash) return *e.program;
  auto prog = std::make_unique<GlProgram>();
  // A source with no vertex stage, such as a screen effect, gets the shared fullscreen one.
  const std::string& vsBody = src.vertex.empty() ? fullscreenVertexShader() : src.vertex;
  GLuint vs = compile(GL_VERTEX_SHADER, composeShader(target_, ShaderStage::Vertex, vsBody, keywords), src.name);
  GLuint fs = compile(GL_FRAGMENT_SHADER, composeShader(target_, ShaderStage::Fragment, src.fragment, keywords), src.name);
  if (vs && fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok) {
      prog->program = p;
    } else {
      char info[2048] = {};
      glGetProgramInfoLog(p, sizeof(info) - 1, nullptr, info);
      log::error("GL: shader '{}' failed to link: {}", src.name, info);
      glDeleteProgram(p);
    }
  }
  // A linked program keeps working after its shader objects are deleted; GL frees them once no
  // program has them attached.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!prog->program) {
    prog->failed = true;
    ++failures_;
  } else {
    GLuint p = prog->program;
    auto u = [p](const char* n) { return glGetUniformLocation(p, n); };
    prog->model = u("u_Model");
    prog->view = u("u_View");
    prog->proj = u("u_Proj");
    prog->normalMatrix = u("u_NormalMatrix");
    prog->cameraPos = u("u_CameraPos");
    prog->time = u("u_Time");
    prog->screenSize = u("u_ScreenSize");
    prog->lightDir = u("u_LightDir");
    prog->lightColor = u("u_LightColor");
    prog->ambientSky = u("u_AmbientSky");
    prog->ambientGround = u("u_AmbientGround");
    prog->pointPosRange = u("u_PointPosRange");
    prog->pointColor = u("u_PointColor");
    prog->spotDirCos = u("u_SpotDirCos");
    prog->spotInnerCos = u("u_SpotInnerCos");
    prog->color = u("_Color");
    prog->mainTex = u("_MainTex");
    prog->mainTexSt = u("_MainTex_ST");
    prog->premultiplyOut = u("u_PremultiplyOut");
    prog->uvRect = u("u_UvRect");
    prog->texelSize = u("u_TexelSize");
  }
  // Programs sit behind unique_ptr, so references returned earlier survive growth of the vector,
  // but not clear().
  entries_.push_back({&src, keywordHash, std::move(prog), owner});
  return *entries_.back().program;
}

}  // namespace eng::glb
