/*
 * Opens an SDL window with an OpenGL 3.3 core context and keeps both until the object is
 * destroyed. Open does the whole set-up in a fixed order: video subsystem, context attributes,
 * window, context; it logs an error and returns null when the driver, window or context cannot be
 * had. The other methods reach SDL through the handles that Open filled, so they count on it
 * having succeeded.
 */
#include "platform/render/window.hpp"

#include <SDL.h>

#include "platform/log/log.hpp"
#include "platform/render/gl/gl_backend.hpp"

namespace platform {

// Keeps SDL's types out of the header. A null member tells the destructor that Open never got that
// far.
struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  // SDL picks its video driver during initialisation, so the hint has to come first.
  if (settings.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("no display available (") + SDL_GetError() + "); run with --headless");
    return nullptr;
  }
  // Without a display SDL may still pick a surface that shows nothing: that is no window.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (!settings.headless && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    Log::Error("no display available (video driver '" + driver + "'); run with --headless");
    // Balances the successful SDL_InitSubSystem above, as no Window exists yet whose destructor
    // would do it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and context; set later, they would not
  // affect this one.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.headless) flags |= SDL_WINDOW_HIDDEN;
  // From here on an early return destroys self, and the destructor releases whatever was created
  // and quits the subsystem.
  std::unique_ptr<Window> self(new Window());
  self->m_handles = std::make_unique<Handles>();
  self->m_headless = settings.headless;
  self->m_fullscreen = settings.fullscreen;
  self->m_handles->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                             settings.width, settings.height, flags);
  if (self->m_handles->window == nullptr) {
    Log::Error(std::string("could not open the window: ") + SDL_GetError());
    return nullptr;
  }
  self->m_handles->context = SDL_GL_CreateContext(self->m_handles->window);
  if (self->m_handles->context == nullptr) {
    Log::Error(std::string("could not create an OpenGL 3.3 context: ") + SDL_GetError());
    return nullptr;
  }
  // The frame loop paces itself; waiting for vertical sync as well would halve the rate.
  SDL_GL_SetSwapInterval(0);
  return self;
}

Window::~Window() {
  if (m_handles == nullptr) return;
  // The context goes before the window it was created for, and the subsystem last.
  if (m_handles->context != nullptr) SDL_GL_DeleteContext(m_handles->context);
  if (m_handles->window != nullptr) SDL_DestroyWindow(m_handles->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::GetPixelSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_handles->window, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

Vec2 Window::GetPointSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_handles->window, &w, &h);
  return Vec2(static_cast<float>(w), static_cast<float>(h));
}

void Window::Present() { SDL_GL_SwapWindow(m_handles->window); }

void Window::SetFullscreen(bool fullscreen) {
  // SDL returns 0 on success; after a failure m_fullscreen keeps describing the state the window
  // is still in.
  if (SDL_SetWindowFullscreen(m_handles->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    m_fullscreen = fullscreen;
  }
}

std::unique_ptr<RenderBackend> Window::CreateBackend() {
  std::unique_ptr<RenderBackend> backend = gl::CreateBackend();
  if (backend != nullptr) return backend;
  Log::Info("drawing is off: continuing with the null renderer");
  return CreateNullBackend();
}

}  // namespace platform
