/*
 * Opens an SDL2 window with an OpenGL context and holds both as untyped pointers until the
 * destructor releases them. create() takes one reference on SDL's video subsystem; either its own
 * failure path or the destructor gives that reference back. An object handed out by create() has
 * both a window and a context, and the other methods pass them to SDL without checking.
 */
#include "engine/backends/sdl/sdl_window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace eng {
namespace {

// SDL reads these attributes when it creates the window and context, so they must be set first.
// The reset stops settings from a failed first attempt carrying over into the second.
void setContextAttributes(bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // The renderer draws into its own (multisampled, depth-buffered) framebuffer and only copies
  // colour to the window, so the window needs neither depth nor samples.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("SDL: video init failed: {}", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  // Each attempt makes a new window, since the attributes shape the window as well as the context.
  // With preferGles false the order is GL 3.3 core, then GLES 3.0.
  for (bool gles : {options.preferGles, !options.preferGles}) {
    setContextAttributes(gles);
    SDL_Window* win = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!win) {
      log::warn("SDL: window creation ({}) failed: {}", gles ? "GLES 3.0" : "GL 3.3", SDL_GetError());
      continue;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
      log::warn("SDL: {} context failed: {}", gles ? "GLES 3.0" : "GL 3.3 core", SDL_GetError());
      SDL_DestroyWindow(win);
      continue;
    }
    w->window_ = win;
    w->context_ = ctx;
    w->gles_ = gles;
    break;
  }
  // Both attempts failed. The destructor of w skips its own quit when window_ is null, so the
  // subsystem has to be released here.
  if (!w->window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Needs a current context, which SDL_GL_CreateContext has just provided. A refusal is logged but
  // does not fail creation.
  w->setVsync(options.vsync);
  return w;
}

SdlWindow::~SdlWindow() {
  // The context goes before its window, and the video subsystem goes last because both depend on
  // it.
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize SdlWindow::size() const {
  PixelSize s;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &s.width, &s.height);
  return s;
}

PixelSize SdlWindow::drawableSize() const {
  PixelSize s;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &s.width, &s.height);
  return s;
}

bool SdlWindow::setVsync(bool on) {
  // Adaptive vsync first where asked for; plain vsync otherwise.
  bool ok = on ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
  if (!ok) log::warn("SDL: cannot turn vsync {}: {}", on ? "on" : "off", SDL_GetError());
  // A refused request leaves the previous value, so vsync() reports the last setting that was
  // accepted.
  if (ok) vsync_ = on;
  return ok;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

void SdlWindow::makeCurrent() { SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_)); }

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str()); }

unsigned SdlWindow::windowId() const { return SDL_GetWindowID(static_cast<SDL_Window*>(window_)); }

void* SdlWindow::getProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace eng
