/*
 * Moves the game from scene to scene and carries over what the next scene needs. A choice made in
 * one scene goes into the statics of MApplication, a load follows at once, after a delay or behind
 * a progress bar, and the next scene reads the statics back. Level records and the consent answer
 * go to storage instead, so they outlast the run. Order matters throughout: state is written
 * before the load that depends on it, and the level list opens level 1 before it builds the
 * buttons that read the records.
 */
#include "items/properties/property_panel.h"
#include "shell/flow/async_scene_loader.h"
#include "shell/flow/black_screen_show.h"
#include "shell/flow/level_select.h"
#include "shell/flow/levels_profile.h"
#include "shell/flow/load_scene_controller.h"
#include "shell/flow/m_application.h"
#include "shell/flow/privacy_policy_manager.h"

#include "core/game_manager.h"
#include "core/profile/base_profile.h"
#include "platform/animation/animator.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"
#include "platform/services/links.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/adverts/ads_manager.h"
#include "shell/hud/universal_yes_no_panel.h"
#include "shell/panels/menu_panel_manager.h"

namespace Game {

REGISTER_CLASS(PrivacyPolicyManager, Component);
REGISTER_CLASS(AsyncSceneLoader, Component);
REGISTER_CLASS(LoadSceneController, Component);
REGISTER_CLASS(LevelButtonController, Component);
REGISTER_CLASS(LevelSelectManager, Component);
REGISTER_CLASS(MenuPreSetter, Component);
REGISTER_CLASS(UIMenu, Component);
REGISTER_CLASS(BlackScreenShow, Component);

namespace {

// The enumerator's own name is the scene name, so Scenes::Game loads "Game", and renaming an
// enumerator changes which scene is asked for.
std::string SceneName(Constants::Scenes scene)
{
    return std::string(EnumName(scene));
}

} // namespace

// The application-wide statics.

MApplication::MApplication()
{
    Platform::Screen::SetSleepAllowed(false); // a player who only steers and looks touches nothing for minutes
}

MApplication& MApplication::Instance()
{
    // Built on the first call and kept for the rest of the run, so the constructor's screen
    // setting is applied once.
    static MApplication instance;
    return instance;
}

int MApplication::CurrentLevel()
{
    // The value is static and needs no object. The call is here for the constructor's effect,
    // which makes any first use of the accessors keep the screen awake.
    Instance();
    return currentLevel;
}

void MApplication::SetCurrentLevel(int level)
{
    Instance();
    currentLevel = level;
}

Constants::MenuState MApplication::MenuState()
{
    Instance();
    return menuState;
}

void MApplication::SetMenuState(Constants::MenuState state)
{
    Instance();
    menuState = state;
}

// Level records.

std::string LevelsProfile::GetLevelId(int level, const std::string& param)
{
    return fmt::format("LevelInfo_{}_{}", level, param);
}

// A level with no stored record reads as closed with no stars, so new levels need no setup before
// they are listed.
LevelInfo LevelsProfile::GetLevelInfo(int level)
{
    LevelInfo info;
    info.IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_isAvaiable), false);
    info.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, LevelInfo_StarsCount), 0);
    return info;
}

void LevelsProfile::SetLevelInfo(int level, const LevelInfo& info)
{
    // Lives until the function returns, so both fields of the record are written within the same
    // batch.
    const Preferences::Batch together;
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, LevelInfo_isAvaiable));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, LevelInfo_StarsCount));
}

// Consent.

void PrivacyPolicyManager::Describe(TypeInfo<PrivacyPolicyManager>& type)
{
    type.Field("privacyPolicyAcceptedKey", &PrivacyPolicyManager::privacyPolicyAcceptedKey)
        .Field("mainSceneName", &PrivacyPolicyManager::mainSceneName)
        .Field("policyLink", &PrivacyPolicyManager::policyLink)
        .Method("ShowPrivatePolicyClicked", &PrivacyPolicyManager::ShowPrivatePolicyClicked)
        .Method("AcceptButtonClicked", &PrivacyPolicyManager::AcceptButtonClicked)
        .Method("CloseButtonClicked", &PrivacyPolicyManager::CloseButtonClicked)
        .Method("LoadMainScene", &PrivacyPolicyManager::LoadMainScene);
}

bool PrivacyPolicyManager::PrivacyPolicyPrefs::GetBool(const std::string& key)
{
    // A missing key reads as 0, so a first start counts as not accepted, and so does any stored
    // number other than 1.
    return Preferences::GetInt(key, 0) == 1;
}

void PrivacyPolicyManager::PrivacyPolicyPrefs::SetBool(const std::string& key, bool state)
{
    Preferences::SetInt(key, state ? 1 : 0);
    // Saved here rather than left for later, so the answer is stored before AcceptButtonClicked
    // goes on to load the next scene.
    Preferences::Save();
}

void PrivacyPolicyManager::OnCreate()
{
    // An earlier consent skips the screen. Otherwise nothing more happens here, and the scene
    // waits for one of its buttons.
    if (PrivacyPolicyPrefs::GetBool(privacyPolicyAcceptedKey))
        LoadMainScene();
    else
        Log::Info("The consent is asked for");
}

void PrivacyPolicyManager::ShowPrivatePolicyClicked()
{
    Links::Open(policyLink);
}

void PrivacyPolicyManager::AcceptButtonClicked()
{
    PrivacyPolicyPrefs::SetBool(privacyPolicyAcceptedKey, true);
    LoadMainScene();
}

void PrivacyPolicyManager::CloseButtonClicked()
{
    // The platform sends the game to the background where the system has one, and quits where it has not.
    Application::SendToBackground();
}

void PrivacyPolicyManager::LoadMainScene()
{
    Scenes::Load(mainSceneName);
}

// Loading.

void AsyncSceneLoader::Describe(TypeInfo<AsyncSceneLoader>& type)
{
    type.Field("m_Slider", &AsyncSceneLoader::m_Slider)
        .Field("m_Panel", &AsyncSceneLoader::m_Panel)
        .Method("LoadScene", &AsyncSceneLoader::LoadScene)
        .Property("progress", &AsyncSceneLoader::progress)
        .Property("loading", &AsyncSceneLoader::loading);
}

void AsyncSceneLoader::LoadScene(const std::string& scene)
{
    // Raised here and not after the wait in the routine, so anyone polling the flag sees a load in
    // progress from the moment it is asked for.
    loading = true;
    progress = 0;
    if (m_Panel)
        m_Panel->SetActive(true);
    StartRoutine(Loading(scene));
}

// Takes the name by value because the routine outlives the call that started it; a reference could
// dangle after the first wait.
Routine AsyncSceneLoader::Loading(std::string scene)
{
    // The panel is already switched on, so the wait gives it time to appear before the load
    // begins.
    co_await Seconds(0.5f);
    const SceneOperation load = Scenes::LoadInBackground(scene);
    while (!load.IsDone()) {
        progress = load.Progress();
        co_await NextFrame();
    }
    if (m_Panel)
        m_Panel->SetActive(false);
    loading = false;
}

void AsyncSceneLoader::OnFrame()
{
    // The bar runs a tenth ahead of the real progress: 0 is drawn as 0.1, and 0.9 as 1.0.
    if (m_Slider)
        m_Slider->SetValueSilently(progress + 0.1f);
}

void LoadSceneController::Describe(TypeInfo<LoadSceneController>& type)
{
    type.Field("SceneToLoad", &LoadSceneController::SceneToLoad)
        .Field("MenuState", &LoadSceneController::MenuState)
        .Field("Loader", &LoadSceneController::Loader)
        .Field("Delay", &LoadSceneController::Delay)
        .Method("Load", &LoadSceneController::Load)
        .Method("DelayLoad", &LoadSceneController::DelayLoad);
}

void LoadSceneController::Load()
{
    CallAfter(Delay, [this] { DelayLoad(); });
}

void LoadSceneController::DelayLoad()
{
    if (Loader) {
        Loader->LoadScene(SceneName(SceneToLoad));
        return;
    }
    // None is not written, so it leaves an earlier request in place rather than clearing it. A
    // real request has to be stored before the load, because MenuPreSetter reads it as the menu is
    // created.
    if (MenuState != Constants::MenuState::None)
        MApplication::SetMenuState(MenuState);
    Scenes::Load(SceneName(SceneToLoad));
}

// The level list.

void LevelButtonController::Describe(TypeInfo<LevelButtonController>& type)
{
    type.Field("Stars", &LevelButtonController::Stars)
        .Field("LevelText", &LevelButtonController::LevelText)
        .Field("Button", &LevelButtonController::Button)
        .Field("Lock", &LevelButtonController::Lock)
        .Method("SelectLevel", &LevelButtonController::SelectLevel)
        .Property("Level", &LevelButtonController::level);
}

// Fills one freshly made button. Stars are only switched on here, never off, so it counts on the
// prefab having them dark and on one call per copy.
void LevelButtonController::Init(LevelSelected selected, const LevelInfo& info, int number)
{
    levelSelected = std::move(selected);
    levelInfo = info;
    level = number;
    if (info.IsAvailable) {
        // Capped by the star objects there are: a record of 5 with three objects lights three, and
        // a count of zero lights none.
        const int lit = std::min(info.StarsCount, static_cast<int>(Stars.size()));
        for (int star = 0; star < lit; ++star)
            if (Stars[star])
                Stars[star]->SetActive(true);
    } else if (Button) {
        Button->SetInteractable(false);
    }
    if (Lock)
        Lock->SetActive(!info.IsAvailable);
    if (LevelText)
        LevelText->SetText(std::to_string(level));
}

void LevelButtonController::SelectLevel()
{
    // Empty until Init has run, and calling an empty function would throw.
    if (levelSelected)
        levelSelected(level);
}

void LevelSelectManager::Describe(TypeInfo<LevelSelectManager>& type)
{
    type.Field("MenuPanelManager", &LevelSelectManager::MenuPanelManager)
        .Field("LoadingPanel", &LevelSelectManager::LoadingPanel)
        .Field("LevelButtonPrefab", &LevelSelectManager::LevelButtonPrefab)
        .Field("LevelsCount", &LevelSelectManager::LevelsCount)
        .Method("SelectLevel", &LevelSelectManager::SelectLevel)
        .Method("LoadLevel", &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::OnCreate()
{
    // The first level is opened before the loop below, which reads the records to decide which
    // buttons are locked. Only the availability changes, so stars already stored are kept.
    LevelInfo first = LevelsProfile::GetLevelInfo(1);
    if (!first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab)
        return;
    for (int level = 1; level <= LevelsCount; ++level) {
        const Ref<Object> copy = Instantiate(LevelButtonPrefab, {.parent = &GetObject()});
        copy->SetLocalScale({1, 1, 1});
        if (const Ref<LevelButtonController> button = copy->GetComponent<LevelButtonController>())
            button->Init([this](int chosen) { SelectLevel(chosen); }, LevelsProfile::GetLevelInfo(level), level);
        // Switched on last, once Init has set the number, stars and lock, so a copy of an inactive
        // prefab appears already filled in.
        copy->SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level)
{
    if (GameManager::ShowDebugs)
        Log::Info("Selected level = {}", level);
    // Stored before anything else, because the game scene learns which level is being played only
    // from here, and a win is recorded under this number.
    MApplication::SetCurrentLevel(level);
    if (MenuPanelManager)
        MenuPanelManager->OpenPanel(LoadingPanel);
    AdsManager::ShowFullscreenAd();
    CallAfter(LoadDelay, [this] { LoadLevel(); });
}

void LevelSelectManager::LoadLevel()
{
    Scenes::Load(SceneName(Constants::Scenes::Game));
}

void MenuPreSetter::Describe(TypeInfo<MenuPreSetter>& type)
{
    type.Field("MenuPanelManager", &MenuPreSetter::MenuPanelManager).Field("LevelsPanel", &MenuPreSetter::LevelsPanel);
}

void MenuPreSetter::OnCreate()
{
    // Comes before the early return, so time runs again whichever way the menu was reached.
    Time::SetScale(1);
    if (MApplication::MenuState() != Constants::MenuState::Levels)
        return;
    if (MenuPanelManager)
        MenuPanelManager->FirstOpen = LevelsPanel;
    // The request is used up, so the next plain visit to the menu opens its usual first panel.
    MApplication::SetMenuState(Constants::MenuState::None);
}

void UIMenu::Describe(TypeInfo<UIMenu>& type)
{
    type.Field("PanelManager", &UIMenu::PanelManager)
        .Field("SceneController", &UIMenu::SceneController)
        .Field("LoadingPanel", &UIMenu::LoadingPanel)
        .Method("StartNewGame", &UIMenu::StartNewGame)
        .Method("CloseApplication", &UIMenu::CloseApplication);
}

// Nothing is touched until the player agrees: the resets sit in the action the dialog runs on yes.
// They come before the load, so the new scene starts from cleared saves.
void UIMenu::StartNewGame()
{
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    if (!dialog)
        return;
    dialog->DisplayOffer("START A NEW GAME?", "All progress will be lost.", [this] {
        if (PanelManager) {
            PanelManager->ResetSaves();
            PanelManager->OpenPanel(LoadingPanel);
        }
        if (SceneController)
            SceneController->Load();
    });
}

void UIMenu::CloseApplication()
{
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    if (!dialog)
        return;
    dialog->DisplayOffer("EXIT GAME", "Are you sure?", [this] {
        if (PanelManager)
            PanelManager->ExitApplication();
    });
}

// The black screen after a property teleport.

void BlackScreenShow::Describe(TypeInfo<BlackScreenShow>& type)
{
    type.Field("BlackScreen", &BlackScreenShow::BlackScreen);
}

void BlackScreenShow::OnFrame()
{
    if (!InteractivePanelContainer::TeleportState || !BlackScreen)
        return;
    // Lowered before the fade starts, otherwise each following frame would start another one.
    // Without an image the flag is left as it was.
    InteractivePanelContainer::TeleportState = false;
    BlackScreen->GetObject().SetActive(true);
    StartRoutine(Fade());
}

// Holds full black, then takes a fixed step each frame. From an alpha of 1 in steps of 0.006 that
// is about 167 frames, or some 2.8 seconds at 60 frames a second, and longer at a lower rate.
Routine BlackScreenShow::Fade()
{
    co_await Seconds(HoldSeconds);
    // The image is tested again on each pass because it may be destroyed during a wait.
    while (BlackScreen && BlackScreen->color.a > 0) {
        BlackScreen->color.a -= FadePerFrame;
        co_await NextFrame();
    }
    if (!BlackScreen)
        co_return;
    // Made opaque again for the next teleport. The object is switched off with no wait in between,
    // so the black does not flash back.
    BlackScreen->color.a = 1;
    InteractivePanelContainer::TeleportState = false;
    BlackScreen->GetObject().SetActive(false);
}

} // namespace Game
