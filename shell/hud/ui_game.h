#pragma once

#include "core/instance.h"
#include "platform/input/devices.h"

namespace Platform {
class Animator;
class Slider;
class Text;
} // namespace Platform

namespace Game {

class AchievmentCompleteViewController;
class MenuPanelManager;
class QwestCompleteViewController;

/// The root of the city's HUD: where play is paused and resumed, where leaving for the menu is asked, and where a level
/// ends in a win or a loss.
class UIGame : public Component, public PlainInstance<UIGame> {
public:
    static constexpr int ExitWaitMilliseconds = 500; ///< the main thread stands this long before the menu loads

    static void Describe(TypeInfo<UIGame>& type);

    static bool IsCompleted() { return _isCompleted; }

    /// Raises `OnPausePanelOpen`, then stops time and mutes the world.
    void Pause();
    void Resume();
    /// Asks first.
    void ExitInMenu();

    /// Once per city scene.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }

    void SetProgress(float value);
    void SetHP(float value);
    /// "mm:ss.f"; the date is seconds since the day began.
    void SetTime(double seconds);
    void SetScore(int score);

    Event<> OnPausePanelOpen;
    Event<> OnExitInMenu;

    Key ScreenshotKey = Key::Keypad0; ///< keys for development with a keyboard
    Key PauseKey = Key::KeypadPoint;
    bool HDScreenshots = false;

    Ref<MenuPanelManager> PanelManager;
    Ref<Animator> PausePanel;
    Ref<Animator> LoosePanel;
    Ref<Animator> WinPanel;
    Ref<AchievmentCompleteViewController> achievmentUI;
    Ref<QwestCompleteViewController> questCompleteUI;
    Ref<Text> Timer;
    Ref<Text> Score;
    Ref<Slider> ProgeressBar;
    Ref<Slider> HpBar;

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline bool _isCompleted = false;
};

} // namespace Game
