#pragma once

#include "shell/flow/constants.h"

namespace Game {

/// What the whole run remembers between scenes, and never saves. First use keeps the screen from dimming.
class MApplication {
public:
    static MApplication& Instance();

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static Constants::MenuState MenuState();
    static void SetMenuState(Constants::MenuState state);

private:
    MApplication();

    static inline int currentLevel = 1;
    static inline Constants::MenuState menuState = Constants::MenuState::None;
};

} // namespace Game
