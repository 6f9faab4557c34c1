/*
 * Runs the in-game overlay: pause, level result, readouts, the shared yes/no dialog, the danger
 * pulse and the panels that make way for others. A finished level passes through UIGame::Complete,
 * which stops time, opens the result panel and, on a win, updates the level records. The dialog
 * keeps the two answers as stored actions and remembers whether it was the one to stop time, so
 * closing it does not end a pause begun elsewhere. The fading pieces work frame by frame,
 * comparing the present alpha with the state they should reach.
 */
#include "shell/hud/hud_pieces.h"
#include "shell/hud/ui_game.h"
#include "shell/hud/universal_yes_no_panel.h"

#include "core/localization/localization_manager.h"
#include "core/toolkit/gameplay_utils.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/achievements/achievement_views.h"
#include "quests/views/qwest_complete_view_controller.h"
#include "shell/flow/levels_profile.h"
#include "shell/flow/m_application.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game {

REGISTER_CLASS(UIGame, Component);
REGISTER_CLASS(UniversalYesNoPanel, Component);
REGISTER_CLASS(WinnerStarsController, Component);
REGISTER_CLASS(DangerIndicator, Component);
REGISTER_CLASS(UIPanelHide, Component);
REGISTER_CLASS(UIHiderComponent, Component);

// The HUD root.

void UIGame::Describe(TypeInfo<UIGame>& type)
{
    type.Field("ScreenshotKey", &UIGame::ScreenshotKey)
        .Field("PauseKey", &UIGame::PauseKey)
        .Field("HDScreenshots", &UIGame::HDScreenshots)
        .Field("PanelManager", &UIGame::PanelManager)
        .Field("PausePanel", &UIGame::PausePanel)
        .Field("LoosePanel", &UIGame::LoosePanel)
        .Field("WinPanel", &UIGame::WinPanel)
        .Field("questCompleteUI", &UIGame::questCompleteUI)
        .Field("achievmentUI", &UIGame::achievmentUI)
        .Field("Timer", &UIGame::Timer)
        .Field("Score", &UIGame::Score)
        .Field("ProgeressBar", &UIGame::ProgeressBar)
        .Field("HpBar", &UIGame::HpBar)
        .Method("Pause", &UIGame::Pause)
        .Method("Resume", &UIGame::Resume)
        .Method("ExitInMenu", &UIGame::ExitInMenu)
        .Method("Win", &UIGame::Win)
        .Method("Loose", &UIGame::Loose)
        .Method("Complete", &UIGame::Complete)
        .Property("IsCompleted", &UIGame::IsCompleted);
}

void UIGame::OnCreate()
{
    // A scene may be entered from one left paused, so play is set running before anything else.
    GameplayUtils::ResumeGame();
    _isCompleted = false;
    ReplaceInstance();
}

void UIGame::OnFrame()
{
    // A key set to None turns its shortcut off. The number passed on is the enlargement, 2 for
    // high definition and 1 otherwise.
    if (ScreenshotKey != Key::None && Devices::KeyDown(ScreenshotKey))
        GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    if (PauseKey != Key::None && Devices::KeyDown(PauseKey))
        Log::Info("Debugger break asked for"); // a release build has no debugger to stop in
}

void UIGame::Pause()
{
    // Listeners are told before time stops, so they still run in an unpaused game.
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume()
{
    GameplayUtils::ResumeGame();
}

void UIGame::ExitInMenu()
{
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    if (!dialog)
        return;
    dialog->DisplayOffer("Exit game", "Are you sure?", [this] {
        OnExitInMenu();
        // The listeners have saved; the menu waits for what they started, with no frame drawn meanwhile.
        Device::Sleep(ExitWaitMilliseconds);
        Scenes::Load("Menu");
    });
}

// Ends the level once. The first result stands: later calls return at the guard, and the flag is
// cleared only when the HUD is created again. Either result pauses and shows its panel, but only a
// win reaches the level records.
void UIGame::Complete(bool won, int starsCount)
{
    if (_isCompleted)
        return;
    _isCompleted = true;
    GameplayUtils::PauseGame();
    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    if (PanelManager && panel)
        PanelManager->OpenPanel(panel);
    // Independent of the panel manager, so the result is still heard when no manager is assigned.
    if (panel)
        if (const Ref<AudioSource> sound = panel->GetComponent<AudioSource>())
            sound->Play();
    if (!won)
        return;
    if (WinPanel)
        if (const Ref<WinnerStarsController> stars = WinPanel->GetComponent<WinnerStarsController>())
            stars->SetStarts(starsCount);
    const int level = MApplication::CurrentLevel();
    LevelInfo current = LevelsProfile::GetLevelInfo(level);
    // Only a better result is stored: winning with 2 stars over a record of 3 changes nothing. The
    // record is read first and written back whole, which keeps its availability.
    if (current.StarsCount < starsCount) {
        current.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, current);
    }
    LevelInfo next = LevelsProfile::GetLevelInfo(level + 1);
    // Written only while the next level is closed. Without the test, replaying an earlier level
    // would reset the stars already won on the next one to 0.
    if (!next.IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.StarsCount = 0, .IsAvailable = true});
}

void UIGame::SetProgress(float value)
{
    if (ProgeressBar)
        ProgeressBar->SetValueSilently(value);
}

void UIGame::SetHP(float value)
{
    if (HpBar)
        HpBar->SetValueSilently(value);
}

void UIGame::SetTime(double seconds)
{
    if (!Timer)
        return;
    // Cut down to whole tenths before being split, so the parts cannot disagree: 59.97 seconds
    // becomes 599 tenths and reads 00:59.9, never 00:60.0. Likewise 125.37 gives 1253 tenths and
    // reads 02:05.3.
    const auto tenths = static_cast<long long>(std::floor(seconds * 10));
    // Minutes wrap at the hour, so 3600 seconds reads 00:00.0 again.
    const long long minutes = tenths / 600 % 60;
    Timer->SetText(fmt::format("{:02}:{:02}.{}", minutes, tenths / 10 % 60, tenths % 10));
}

void UIGame::SetScore(int score)
{
    if (Score)
        Score->SetText(std::to_string(score));
}

// The yes/no dialog.

void UniversalYesNoPanel::Describe(TypeInfo<UniversalYesNoPanel>& type)
{
    type.Field("m_MasterColor", &UniversalYesNoPanel::m_MasterColor)
        .Field("m_SlaveColor", &UniversalYesNoPanel::m_SlaveColor)
        .Field("m_MasterBackground", &UniversalYesNoPanel::m_MasterBackground)
        .Field("m_SlaveBackground", &UniversalYesNoPanel::m_SlaveBackground)
        .Field("m_MasterTextColor", &UniversalYesNoPanel::m_MasterTextColor)
        .Field("m_SlaveTextColor", &UniversalYesNoPanel::m_SlaveTextColor)
        .Field("m_MasterLabel", &UniversalYesNoPanel::m_MasterLabel)
        .Field("m_SlaveLabel", &UniversalYesNoPanel::m_SlaveLabel)
        .Field("Content", &UniversalYesNoPanel::Content)
        .Field("HeaderContent", &UniversalYesNoPanel::HeaderContent)
        .Field("HeaderText", &UniversalYesNoPanel::HeaderText)
        .Field("MessageText", &UniversalYesNoPanel::MessageText)
        .Field("YesButton", &UniversalYesNoPanel::YesButton)
        .Method("YesClick", &UniversalYesNoPanel::YesClick)
        .Method("NoClick", &UniversalYesNoPanel::NoClick)
        .Method("HidePanel", &UniversalYesNoPanel::HidePanel)
        .Property("IsShown", &UniversalYesNoPanel::IsShown);
}

// Shows a question and keeps its answers until a button is pressed. There is one dialog, so a new
// offer replaces the texts and actions of one still open, without running either of the old
// actions. Reverting swaps the colours of the two buttons and leaves their places and actions
// alone.
void UniversalYesNoPanel::DisplayOffer(std::optional<std::string> header, const std::string& message,
                                       Action onYesAction, bool revertButtonsColor, Action onNoAction,
                                       bool disableYesBitton)
{
    if (m_MasterBackground)
        m_MasterBackground->color = revertButtonsColor ? m_SlaveColor : m_MasterColor;
    if (m_SlaveBackground)
        m_SlaveBackground->color = revertButtonsColor ? m_MasterColor : m_SlaveColor;
    if (m_MasterLabel)
        m_MasterLabel->color = revertButtonsColor ? m_SlaveTextColor : m_MasterTextColor;
    if (m_SlaveLabel)
        m_SlaveLabel->color = revertButtonsColor ? m_MasterTextColor : m_SlaveTextColor;
    if (Content)
        Content->SetActive(true);
    // A missing header hides its row, while an empty string still counts as a header and keeps the
    // row visible.
    if (HeaderContent)
        HeaderContent->SetActive(header.has_value());
    // The theme's font has the letters of every language, so only the words change.
    if (header && HeaderText)
        HeaderText->SetText(Translate(ToUpper(*header)));
    if (MessageText)
        MessageText->SetText(Translate(message));
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (YesButton)
        YesButton->SetInteractable(!disableYesBitton);
    // Time is stopped only if it was running. Over an existing pause the flag is left alone, so an
    // offer made from the pause menu does not resume play on closing, while one that replaces an
    // offer that stopped time keeps the duty to restart it.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

bool UniversalYesNoPanel::IsShown() const
{
    return Content && Content->IsActiveSelf();
}

void UniversalYesNoPanel::YesClick()
{
    // Runs a copy, because the action may itself hide the panel or make a new offer, and either
    // would overwrite the stored action while it is running.
    if (const Action yes = currentYesAction)
        yes();
    HidePanel();
}

void UniversalYesNoPanel::NoClick()
{
    if (const Action no = currentNoAction)
        no();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel()
{
    // Undoes only a pause that this dialog began.
    if (timeWasFrozen)
        GameplayUtils::ResumeGame();
    if (Content)
        Content->SetActive(false);
    // Dropping the actions also releases what they captured, and a later click cannot repeat an
    // old answer.
    currentYesAction = {};
    currentNoAction = {};
    timeWasFrozen = false;
}

// Win stars.

void WinnerStarsController::Describe(TypeInfo<WinnerStarsController>& type)
{
    type.Field("Stars", &WinnerStarsController::Stars).Method("SetStarts", &WinnerStarsController::SetStarts);
}

void WinnerStarsController::OnCreate()
{
    // All stars start dark, since SetStarts only lights them.
    for (const Ref<Object>& star : Stars)
        if (star)
            star->SetActive(false);
}

void WinnerStarsController::SetStarts(int starsCount)
{
    // A count above the number of star objects lights just those that exist.
    const int lit = std::min(starsCount, static_cast<int>(Stars.size()));
    for (int star = 0; star < lit; ++star)
        if (Stars[star])
            Stars[star]->SetActive(true);
}

// The danger overlay.

void DangerIndicator::Describe(TypeInfo<DangerIndicator>& type)
{
    type.Field("Panel", &DangerIndicator::Panel)
        .Field("Duration", &DangerIndicator::Duration)
        .Field("MaxAlpha", &DangerIndicator::MaxAlpha)
        .Field("MinAlpha", &DangerIndicator::MinAlpha)
        .Method("Activate", &DangerIndicator::Activate)
        .Method("Deactivate", &DangerIndicator::Deactivate)
        .Property("IsActive", &DangerIndicator::IsActive);
}

Ref<DangerIndicator> DangerIndicator::Instance()
{
    // Lets callers reach the indicator before its OnCreate has run, even on an inactive object. A
    // search that finds nothing is repeated at the next call.
    if (!instance)
        instance = FindInScenes<DangerIndicator>(Inactive::Include);
    return instance;
}

void DangerIndicator::OnCreate()
{
    if (!instance)
        instance = this;
    image = Panel ? Panel->GetComponent<Image>() : Ref<Image>();
    if (!image)
        Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    // Set to true so that Deactivate gets past its own guard and really hides the panel, whatever
    // state the scene left it in.
    isActive = true;
    Deactivate();
}

void DangerIndicator::Activate()
{
    if (isActive)
        return;
    if (Panel)
        Panel->SetActive(true);
    isActive = true;
}

void DangerIndicator::Deactivate()
{
    if (!isActive)
        return;
    if (Panel)
        Panel->SetActive(false);
    isActive = false;
}

// Keeps the overlay pulsing by turning the fade round at each limit. Between the limits neither
// branch applies and the running fade goes on. The direction flag flips with each turn, so a frame
// that still finds the alpha at the limit does not start the same fade again.
void DangerIndicator::OnFrame()
{
    if (!isActive || !image)
        return;
    const float alpha = image->color.a;
    if (alpha >= MaxAlpha && increase) {
        StopAllRoutines();
        StartRoutine(FadeTo(MinAlpha));
        increase = false;
    } else if (alpha <= MinAlpha && !increase) {
        StopAllRoutines();
        StartRoutine(FadeTo(MaxAlpha));
        increase = true;
    }
}

// Moves the alpha evenly from where it stands to the target over Duration seconds. With a duration
// of zero or less the loop is not entered and the alpha stays put.
Routine DangerIndicator::FadeTo(float target)
{
    const float from = image->color.a;
    for (float elapsed = 0; elapsed < Duration;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The cap makes the last step land on the target instead of beyond it: with a duration of
        // 1 and frames of 0.4 the shares are 0.4, 0.8 and 1. OnFrame needs the limit to be reached
        // before it turns back.
        if (image)
            image->color.a = Lerp(from, target, std::min(1.0f, elapsed / Duration));
    }
}

// The panel that gives way to others.

void UIPanelHide::Describe(TypeInfo<UIPanelHide>& type)
{
    type.Field("m_AnimationTarget", &UIPanelHide::m_AnimationTarget)
        .Field("m_ObservObjects", &UIPanelHide::m_ObservObjects)
        .Property("hide", &UIPanelHide::hide);
}

void UIPanelHide::OnEnable()
{
    // Falls back to the group on the same object when none was assigned.
    if (!m_AnimationTarget)
        m_AnimationTarget = GetComponent<WidgetGroup>();
}

// Fades on unscaled time, so it also works while the game is paused. Leaving takes 0.2 seconds
// from full alpha and coming back 0.5. The watched objects are checked last, so a change among
// them takes effect on the following frame.
void UIPanelHide::OnFrame()
{
    constexpr float FadeOutPerSecond = 5;
    constexpr float FadeInPerSecond = 2;
    if (m_AnimationTarget) {
        float& alpha = m_AnimationTarget->alpha;
        if (hide && alpha > 0)
            alpha = std::max(0.0f, alpha - FadeOutPerSecond * Time::UnscaledDelta());
        else if (!hide && alpha < 1)
            alpha = std::min(1.0f, alpha + FadeInPerSecond * Time::UnscaledDelta());
        // Input follows the flag and not the alpha, so the panel stops responding as soon as it
        // starts to fade out.
        m_AnimationTarget->blocksTouches = !hide;
        m_AnimationTarget->interactable = !hide;
    }
    // One active object is enough to hide the panel. Empty references are skipped, and an empty
    // list never hides it.
    hide =
        std::ranges::any_of(m_ObservObjects, [](const Ref<Object>& watched) { return watched && watched->IsActive(); });
}

void UIHiderComponent::Describe(TypeInfo<UIHiderComponent>& type)
{
    type.Field("m_CanvasGroup", &UIHiderComponent::m_CanvasGroup).Method("SetVisible", &UIHiderComponent::SetVisible);
}

void UIHiderComponent::SetVisible(bool value)
{
    if (!m_CanvasGroup)
        return;
    // The object itself stays active, so its components keep running while it cannot be seen.
    m_CanvasGroup->alpha = value ? 1.0f : 0.0f;
    m_CanvasGroup->interactable = value;
}

} // namespace Game
