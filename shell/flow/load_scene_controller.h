#pragma once

#include "core/game.h"
#include "shell/flow/constants.h"

namespace Game {

class AsyncSceneLoader;

/// Loads one of the fixed scenes after a delay, through a loading panel when it has one.
class LoadSceneController : public Component {
public:
    static void Describe(TypeInfo<LoadSceneController>& type);

    /// `DelayLoad` after `Delay` seconds of game time.
    void Load();
    void DelayLoad();

    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    Constants::MenuState MenuState = Constants::MenuState::None; ///< applied only without a `Loader`
    Ref<AsyncSceneLoader> Loader;
    float Delay = 0; ///< seconds
};

} // namespace Game
