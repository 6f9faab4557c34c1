#include "platform/host/host.h"

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/input_translator.h"
#include "platform/host/lifetime.h"
#include "platform/host/system_facts.h"
#include "platform/host/window.h"
#include "platform/input/devices.h"
#include "platform/math/random.h"
#include "platform/render/graphics.h"
#include "platform/scene/frame.h"

#include <SDL.h>

#include <random>
#include <thread>

namespace Platform::Host {
namespace {

constexpr int framesBetweenNetworkChecks = 2 * FramePacer::framesPerSecond;

/// The window and the sound output, and the loop that runs the game on them.
class MainLoop {
public:
    MainLoop() : window({.title = Application::Facts().name})
    {
        Screen::Resize(window.PixelSize());
        AudioDevice::Open();
    }

    ~MainLoop()
    {
        AudioDevice::Close();
        Graphics::Shutdown();
    }

    void Run()
    {
        while (!quitting) {
            if (suspended)
                SDL_WaitEvent(nullptr);
            else
                std::this_thread::sleep_until(pacer.Due());
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            if (!suspended)
                RunFrame();
        }
    }

private:
    void RunFrame()
    {
        if (++frameCount % framesBetweenNetworkChecks == 0)
            Device::Facts().online = SystemFacts::IsOnline();
        Screen::Resize(window.PixelSize());
        Frame::Run(pacer.BeginFrame(FramePacer::Clock::now()));
        Draw();
        FollowGame();
    }

    void Draw()
    {
        Graphics::Draw(Screen::Width(), Screen::Height());
        window.Present();
    }

    void FollowGame()
    {
        SDL_SetRelativeMouseMode(Devices::PointerCaptured() ? SDL_TRUE : SDL_FALSE);
        // Only a change is passed on: the window system is asked to grab or let go of the pointer once, not each frame.
        if (const bool confined = Devices::PointerConfined(); std::exchange(pointerConfined, confined) != confined)
            SDL_SetWindowGrab(window.Handle(), confined ? SDL_TRUE : SDL_FALSE);
        FollowScreenSleep();
        const Application::Request request = Application::TakeRequest();
        if (request == Application::Request::Background)
            window.Minimize();
        else if (request == Application::Request::Quit)
            quitting = true;
    }

    void FollowScreenSleep()
    {
        const bool allowed = Screen::SleepAllowed();
        if (allowed == (SDL_IsScreenSaverEnabled() == SDL_TRUE))
            return;
        if (allowed)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }

    void Handle(const SDL_Event& event)
    {
        if (event.type == SDL_QUIT)
            quitting = true;
        else if (event.type == SDL_WINDOWEVENT)
            HandleWindow(event.window.event);
        else if (!suspended)
            input.Translate(event, WindowSize());
    }

    void HandleWindow(int change)
    {
        if (change == SDL_WINDOWEVENT_FOCUS_LOST && !suspended) {
            suspended.emplace();
            input.ForgetFingers();
            Lifetime::Suspend();
        } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED && suspended) {
            suspended.reset();
            Lifetime::Resume();
        } else if (change == SDL_WINDOWEVENT_EXPOSED && suspended) {
            Draw();
        }
    }

    Vector2 WindowSize() const
    {
        Vector2Int size;
        SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    Window window;
    InputTranslator input;
    FramePacer pacer;
    uint64_t frameCount = 0;
    std::optional<AudioDevice::Silence> suspended;
    bool quitting = false;
    bool pointerConfined = false;
};

void Play(const Options& options)
{
    Lifetime::ReadSettings();
    ApplicationFacts& application = Application::Facts();
    application.development = options.development;

    MainLoop loop;
    application.userFolder = SystemFacts::UserFolder(application.identifier);
    Device::Facts() = SystemFacts::Read(application.userFolder);
    Random::Seed(std::random_device()());

    Lifetime::OpenSaves();
    Lifetime::Begin(options.scene.empty() ? application.firstScene : options.scene);
    loop.Run();
    Lifetime::End();
}

} // namespace

int Run(const Options& options)
{
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Platform::Host
