/*
 * Pauses play through the time scale and the game sound, and writes screenshots. Pausing and
 * resuming share currentTimeScale.
 */
#include "core/toolkit/gameplay_utils.h"

#include "core/sound/sound_manager.h"
#include "platform/device/application.h"
#include "platform/device/date_time.h"
#include "platform/device/screen.h"
#include "platform/render/graphics.h"

namespace Game {

void GameplayUtils::PauseGame()
{
    // A second pause finds the scale at 0 and must not store it, or resuming would leave time
    // standing. From 0.5, two pauses and one resume give 0.5 again.
    if (Time::Scale() > 0)
        currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance().SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame()
{
    SoundManager::Instance().SetGameSoundMuted(false);
    Time::SetScale(currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize)
{
    const int width = Screen::Width() * std::max(superSize, 1);
    const int height = Screen::Height() * std::max(superSize, 1);
    const DateTime::Fields now = DateTime::Now().ToFields();
    // The hour is on a twelve-hour clock: 0 becomes 12, and 15 becomes (15 + 11) % 12 + 1 = 3.
    const std::string file =
        fmt::format("{}/screen-{}x{}-{:02}{:02}{:02}-{:02}{:02}{:02}.png", Application::Facts().userFolder, width,
                    height, now.year % 100, now.month, now.day, (now.hour + 11) % 12 + 1, now.minute, now.second);
    Graphics::Screenshot(width, height).SavePng(file);
    Log::Info("Screenshot saved to location: {}", file);
}

} // namespace Game
