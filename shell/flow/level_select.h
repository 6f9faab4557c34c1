#pragma once

#include "core/game.h"
#include "shell/flow/levels_profile.h"

namespace Platform {
class Animator;
class Button;
class Text;
} // namespace Platform

namespace Game {

class MenuPanelManager;

/// One button of the level list.
class LevelButtonController : public Component {
public:
    using LevelSelected = std::function<void(int level)>;

    static void Describe(TypeInfo<LevelButtonController>& type);

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    void SelectLevel();

    std::vector<Ref<Object>> Stars;
    Ref<Text> LevelText;
    Ref<Platform::Button> Button;
    Ref<Object> Lock; ///< shown while the level is closed

private:
    LevelSelected levelSelected;
    LevelInfo levelInfo;
    int level = 0;
};

/// The menu's level list: one button per level, and the load of the city with an interstitial on the way.
class LevelSelectManager : public Component {
public:
    static constexpr float LoadDelay = 0.5f; ///< seconds of game time, so that an advert holds the load

    static void Describe(TypeInfo<LevelSelectManager>& type);

    void SelectLevel(int level);
    void LoadLevel();

    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LoadingPanel;
    Ref<Object> LevelButtonPrefab;
    int LevelsCount = 3;

private:
    void OnCreate() override;
};

/// Made before the menu's panels open: restarts time and picks the panel a return from the game asked for.
class MenuPreSetter : public Component {
public:
    static void Describe(TypeInfo<MenuPreSetter>& type);

    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LevelsPanel;

private:
    void OnCreate() override;
};

class LoadSceneController;

/// The menu's questions before a new game and before leaving.
class UIMenu : public Component {
public:
    static void Describe(TypeInfo<UIMenu>& type);

    void StartNewGame();
    void CloseApplication();

    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<Animator> LoadingPanel;
};

} // namespace Game
