#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// SDL reads these attributes when it creates the window and context, so they have to be set before
// either.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// SDL's video and the GL driver stay loaded from the first window to the end of the process:
// unloading the driver at a window's close orphans the driver's own allocations (LeakSanitizer then
// reports them as ours), and a later window would pay the driver's start-up again.
void StartVideoOnce() {
    // Set only after both steps succeed, so a later window tries again after a failure.
    static bool started = false;
    if (started) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        // Copied first, because shutting the subsystem down may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot load OpenGL: " + reason);
    }
    started = true;
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    StartVideoOnce();
    RequestCoreContext();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                              settings.size.y, flags);
    if (!window) Fail("cannot open the window");
    SDL_SetWindowMinimumSize(window, settings.minimumSize.x, settings.minimumSize.y);
    // A game started in full screen leaves it at the size it would have opened with.
    windowedSize = settings.size;
    context = SDL_GL_CreateContext(window);
    if (!context || epoxy_gl_version() < 33) {
        const std::string reason = context ? "OpenGL 3.3 is not available" : "cannot create an OpenGL 3.3 context";
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        Fail(reason);
    }
    const bool vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    Log::Info(std::string("Window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + (vsync ? ", vsync" : ", no vsync"));
}

Window::~Window() {
    frames.Clear();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Counts pixels, where Size counts window units: on a high-DPI display a window 800 wide can be
// 1600 pixels wide.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::SetSize(glm::ivec2 size) { SDL_SetWindowSize(window, size.x, size.y); }

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::SetFullscreen(bool on) {
    const bool was = IsFullscreen();
    if (on && !was) windowedSize = Size();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    if (!on && was && windowedSize.x > 0 && windowedSize.y > 0) SetSize(windowedSize);
}

// GL calls go to the thread's current context, so with several windows this comes before drawing
// to one.
void Window::MakeCurrent() { SDL_GL_MakeCurrent(window, context); }

void Window::Swap() {
    SDL_GL_SwapWindow(window);
    frames.EndFrame();
}

uint32_t Window::Id() const { return SDL_GetWindowID(window); }

}  // namespace platform
