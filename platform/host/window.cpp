#include "platform/host/window.h"

#include "platform/base/error.h"

#include <SDL.h>

namespace Platform {
namespace {

constexpr Vector2Int smallestSize{640, 360};

void RequestContext()
{
    constexpr std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                         {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                         {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                         {SDL_GL_RED_SIZE, 8},
                                                         {SDL_GL_GREEN_SIZE, 8},
                                                         {SDL_GL_BLUE_SIZE, 8},
                                                         {SDL_GL_DEPTH_SIZE, 24}};
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

Vector2Int FitOnDesktop(Vector2Int size)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    return glm::min(size, Vector2Int(desktop.w, desktop.h));
}

SDL_Window* OpenWindow(const Window::Settings& settings)
{
    RequestContext();
    const Vector2Int size = settings.offScreen ? settings.size : FitOnDesktop(settings.size);
    const Uint32 flags = settings.offScreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (!window)
        Fail("cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());
    if (!settings.offScreen)
        SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    return window;
}

} // namespace

Window::Video::Video(bool offScreen)
{
    // Naming the drivers keeps a machine without a display from falling back to one that shows nothing.
    if (offScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM,Android");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // the screen sleeps as the system says until the game asks
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to play on: start the game from an X11 or Wayland desktop ({})", SDL_GetError());
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Settings& settings)
    : video(settings.offScreen), window(OpenWindow(settings), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext)
{
    if (!context)
        Fail("the graphics driver does not offer OpenGL ES 3.0, which the game needs (Mesa's software renderer, in the "
             "package libgl1-mesa-dri, offers it): {}",
             SDL_GetError());

    // Adaptive synchronisation lets a late frame through instead of halving the rate; not every driver has it.
    if (!settings.offScreen && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

void Window::EnsureContext(Vector2Int size)
{
    // Static objects may still hold textures and buffers while the process ends.
    static Window* lasting = nullptr;
    if (!lasting && !SDL_GL_GetCurrentContext())
        lasting = std::make_unique<Window>(Settings{.size = size, .offScreen = true}).release();
}

Vector2Int Window::PixelSize() const
{
    Vector2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_GL_SwapWindow(window.get());
}
void Window::Minimize()
{
    SDL_MinimizeWindow(window.get());
}

} // namespace Platform
