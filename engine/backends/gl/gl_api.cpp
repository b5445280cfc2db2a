/*
 * Defines the GL function pointers that the list macro names and fills them through the caller's
 * loader.
 */
#include "engine/backends/gl/gl_api.h"

#include "engine/core/log.h"

namespace eng::gl {

#define ENG_GL_DEFINE(type, name) type name = nullptr;
ENG_GL_FUNCTIONS(ENG_GL_DEFINE)
#undef ENG_GL_DEFINE

bool loadFunctions(void* (*getProcAddress)(const char*)) {
  if (!getProcAddress) return false;
  bool ok = true;
// Has no early return, so one run logs every missing name before the load reports failure.
#define ENG_GL_LOAD(type, name)                                  \
  name = reinterpret_cast<type>(getProcAddress(#name));          \
  if (!name) {                                                   \
    log::error("GL: entry point {} is missing", #name);          \
    ok = false;                                                  \
  }
  ENG_GL_FUNCTIONS(ENG_GL_LOAD)
#undef ENG_GL_LOAD
  return ok;
}

}  // namespace eng::gl
