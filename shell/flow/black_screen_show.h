#pragma once

#include "core/game.h"

namespace Platform {
class Image;
}

namespace Game {

/// Fades a black screen out after the property panel has teleported the player.
class BlackScreenShow : public Component {
public:
    static constexpr float HoldSeconds = 2;
    static constexpr float FadePerFrame = 0.006f; ///< of alpha, per frame rather than per second

    static void Describe(TypeInfo<BlackScreenShow>& type);

    Ref<Image> BlackScreen;

private:
    void OnFrame() override;
    Routine Fade();
};

} // namespace Game
