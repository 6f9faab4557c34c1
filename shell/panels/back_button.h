#pragma once

#include "core/game.h"

namespace Platform {
class Button;
}

namespace Game {

/// Lets the back key click the newest enabled back button, and only that one.
class BackButton : public Component {
public:
    static void Describe(TypeInfo<BackButton>& type);

    Ref<Button> GetButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<Button> _button;
    bool looked = false;

    static inline std::vector<Ref<Button>> s_Buttons; ///< oldest first
};

} // namespace Game
