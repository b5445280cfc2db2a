#pragma once
// OpenGL 3.3 core / GLES 3.0 entry points, loaded at run time through the window's
// GetProcAddress so the same code runs on desktop and mobile. Only .cpp files of the GL backend
// include this header.
#include <GL/glcorearb.h>

#define ENG_GL_FUNCTIONS(X)                                                  \
  X(PFNGLGETSTRINGPROC, glGetString)                                         \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                     \
  X(PFNGLGETERRORPROC, glGetError)                                           \
  X(PFNGLENABLEPROC, glEnable)                                               \
  X(PFNGLDISABLEPROC, glDisable)                                             \
  X(PFNGLVIEWPORTPROC, glViewport)                                           \
  X(PFNGLSCISSORPROC, glScissor)                                             \
  X(PFNGLCLEARCOLORPROC, glClearColor)                                       \
  X(PFNGLCLEARPROC, glClear)                                                 \
  X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                         \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                                         \
  X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                         \
  X(PFNGLCULLFACEPROC, glCullFace)                                           \
  X(PFNGLFRONTFACEPROC, glFrontFace)                                         \
  X(PFNGLCOLORMASKPROC, glColorMask)                                         \
  X(PFNGLSTENCILFUNCPROC, glStencilFunc)                                     \
  X(PFNGLSTENCILOPPROC, glStencilOp)                                         \
  X(PFNGLSTENCILMASKPROC, glStencilMask)                                     \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                     \
  X(PFNGLREADPIXELSPROC, glReadPixels)                                       \
  X(PFNGLFINISHPROC, glFinish)                                               \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                             \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                             \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                       \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                                       \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                                       \
  X(PFNGLBUFFERDATAPROC, glBufferData)                                       \
  X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                 \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                 \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)             \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray)           \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                     \
  X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                               \
  X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                   \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                       \
  X(PFNGLCREATESHADERPROC, glCreateShader)                                   \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                                   \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                                 \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                     \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                           \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                                   \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                 \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                                   \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                     \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                   \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                         \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                 \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                                       \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                       \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                                         \
  X(PFNGLUNIFORM1FPROC, glUniform1f)                                         \
  X(PFNGLUNIFORM2FPROC, glUniform2f)                                         \
  X(PFNGLUNIFORM3FPROC, glUniform3f)                                         \
  X(PFNGLUNIFORM4FPROC, glUniform4f)                                         \
  X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)                           \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                           \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                                     \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                                     \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                       \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                                 \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                 \
  X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                               \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                 \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                               \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                             \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                             \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                   \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)             \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)               \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                       \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                           \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                           \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)                     \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, glRenderbufferStorageMultisample) \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                     \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)

namespace eng::gl {

// The names are variables inside eng::gl, so they do not clash at link time with functions of the
// same name exported by a system GL library. A call such as glEnable(GL_BLEND) looks like a normal
// function call but goes through the pointer, and calling it while the pointer is null is
// undefined behaviour. The semicolon is part of the macro because the rows have no separator of
// their own.
#define ENG_GL_DECLARE(type, name) extern type name;
// Expands to one extern line per row, for example "extern PFNGLENABLEPROC glEnable;". Storage
// comes from the source file, so including this header in several places creates no duplicate
// definitions.
ENG_GL_FUNCTIONS(ENG_GL_DECLARE)
#undef ENG_GL_DECLARE

// Resolves every entry point; false (with the missing name logged) when one is absent.
bool loadFunctions(void* (*getProcAddress)(const char*));

}  // namespace eng::gl
