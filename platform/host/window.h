#pragma once

#include "platform/device/screen.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Platform {

/// A surface with an OpenGL ES 3.0 context, which is current on the thread that made it for as long as it exists.
/// Framebuffer 0 has 8-bit RGB, a 24-bit depth buffer and no multisampling.
class Window {
public:
    struct Settings {
        std::string title;
        Vector2Int size = Screen::defaultSize; ///< pixels; a window on a desktop too small for it is made smaller
        bool offScreen = false;                ///< needs no display, and keeps its size
    };

    /// Throws, saying what is missing, when there is no display or no OpenGL ES 3.0.
    explicit Window(const Settings& settings);

    /// For tests and tools: gives the process an off-screen context unless it already has one. It is never destroyed.
    static void EnsureContext(Vector2Int size = Screen::defaultSize);

    Vector2Int PixelSize() const;
    /// Shows what has been drawn.
    void Present();
    void Minimize();

    SDL_Window* Handle() const { return window.get(); }

private:
    /// Keeps the video driver running.
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
        Video(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

} // namespace Platform
