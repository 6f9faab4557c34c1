#pragma once

#include "core/game.h"
#include "platform/input/devices.h"

namespace Game {

class MiniMap;
class MultiCamerasConfig;
class Player;

/// The developers' panel in the city: experience, health, stamina, money and gems at a tap, the two camera
/// configurations, the marked quest's next task and a jump to the map's mark. Shown in development builds only.
class CheatManager : public Component {
public:
    static void Describe(TypeInfo<CheatManager>& type);

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    void AddMoney();
    void AddGems();
    /// Flips between the two configurations.
    void ChangeCameraConfig();
    /// The second configuration for true, the first for false.
    void ChangeCameraConfig(bool value);
    void CompleteTask();
    /// Down onto whatever lies under the player's mark on the map.
    void Teleport();

    Ref<Object> cheatPanel;
    int expForAdd = 1000000;
    float healthForAdd = 1000000;
    int moneyForAdd = 1000000;
    int GemsForAdd = 10000;
    Ref<MultiCamerasConfig> FirstConfig;
    Ref<MultiCamerasConfig> SecondConfig;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Player> player;
    Ref<MiniMap> miniMap;
    bool config = false; ///< the second configuration is applied
};

/// Kills the player at a tap of its button, shown in development builds only, or at its key.
class PlayerKiller : public Component {
public:
    static void Describe(TypeInfo<PlayerKiller>& type);

    void KillPlayer();

    Ref<Object> KillButton;
    Key KillKey = Key::KeypadMinus; ///< a keyboard's, for development

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Game
