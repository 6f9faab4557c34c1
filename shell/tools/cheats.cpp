/*
 * Gives developers shortcuts that act on the running game through its managers. The panel's
 * methods are exposed by name so that controls bound in data can call them, and each looks up its
 * manager at the time of the call, while the player and the map are fetched once at the start. A
 * separate component kills the player from a button or a key.
 */
#include "shell/tools/cheats.h"

#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/game_manager.h"
#include "items/counters/level_manager.h"
#include "items/counters/player_info_manager.h"
#include "navigation/minimap/mini_map.h"
#include "platform/device/application.h"
#include "platform/physics/queries.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/tasks/base_task.h"

namespace Game {

REGISTER_CLASS(CheatManager, Component);
REGISTER_CLASS(PlayerKiller, Component);

namespace {

// A surface higher than this above the mark lies over the ray's start and is passed by.
constexpr float TeleportRayHeight = 200; ///< above the map's mark, where the downward ray starts

} // namespace

void CheatManager::Describe(TypeInfo<CheatManager>& type)
{
    type.Field("cheatPanel", &CheatManager::cheatPanel)
        .Field("expForAdd", &CheatManager::expForAdd)
        .Field("healthForAdd", &CheatManager::healthForAdd)
        .Field("moneyForAdd", &CheatManager::moneyForAdd)
        .Field("GemsForAdd", &CheatManager::GemsForAdd)
        .Field("FirstConfig", &CheatManager::FirstConfig)
        .Field("SecondConfig", &CheatManager::SecondConfig)
        .Method("AddExperience", &CheatManager::AddExperience)
        .Method("AddHealth", &CheatManager::AddHealth)
        .Method("ResetStamina", &CheatManager::ResetStamina)
        .Method("AddMoney", &CheatManager::AddMoney)
        .Method("AddGems", &CheatManager::AddGems)
        .Method("ChangeCameraConfig", [](CheatManager& cheats) { cheats.ChangeCameraConfig(); })
        .Method("ChangeCameraConfigTo", [](CheatManager& cheats, bool value) { cheats.ChangeCameraConfig(value); })
        .Method("CompleteTask", &CheatManager::CompleteTask)
        .Method("Teleport", &CheatManager::Teleport);
}

void CheatManager::OnCreate()
{
    if (cheatPanel)
        cheatPanel->SetActive(Application::IsDevelopment());
}

void CheatManager::OnStart()
{
    // Without the manager the player stays empty, and the health and stamina cheats then do
    // nothing.
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        player = interactions->Player();
    miniMap = MiniMap::Instance();
}

void CheatManager::AddExperience()
{
    if (const Ref<LevelManager> levels = LevelManager::Instance())
        levels->AddExperience(expForAdd, false);
}

void CheatManager::AddHealth()
{
    if (player)
        player->Health.Setup(healthForAdd, healthForAdd);
}

void CheatManager::ResetStamina()
{
    if (player)
        player->stats.stamina.Setup();
}

void CheatManager::AddMoney()
{
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + moneyForAdd);
}

void CheatManager::AddGems()
{
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + GemsForAdd);
}

void CheatManager::ChangeCameraConfig()
{
    // The flag starts false, so the first flip applies the second configuration and the next one
    // the first.
    ChangeCameraConfig(!config);
}

void CheatManager::ChangeCameraConfig(bool value)
{
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetMultiCamerasConfig(value ? SecondConfig : FirstConfig);
    config = value;
}

void CheatManager::CompleteTask()
{
    // HasInstance is asked first, so Instance is called only when a manager exists.
    const Ref<Qwest> quest = GameEventManager::HasInstance() ? GameEventManager::Instance()->MarkedQwest : Ref<Qwest>{};
    if (quest) {
        // A marked quest without a current task is left as it is, and nothing is logged for it.
        if (const Ref<BaseTask> task = quest->GetCurrentTask())
            quest->MoveToTask(task->NextTask);
    } else if (GameManager::ShowDebugs) {
        Log::Info("no marked qwest");
    }
}

void CheatManager::Teleport()
{
    if (!miniMap || !miniMap->UserMark)
        return;
    const Vector3 above = miniMap->UserMark->Position() + Vector3{0, TeleportRayHeight, 0};
    // The ray goes straight down: for a mark at height 0 it starts at 200, and a roof hit at 30
    // puts the player at 30. Without a hit the player stays put.
    const std::optional<RaycastHit> hit = Physics::Raycast(Ray{above, {0, -1, 0}});
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance(); hit && interactions)
        interactions->TeleportPlayerToPosition(hit->point);
}

void PlayerKiller::Describe(TypeInfo<PlayerKiller>& type)
{
    type.Field("KillButton", &PlayerKiller::KillButton)
        .Field("KillKey", &PlayerKiller::KillKey)
        .Method("KillPlayer", &PlayerKiller::KillPlayer);
}

void PlayerKiller::OnCreate()
{
    if (KillButton)
        KillButton->SetActive(Application::IsDevelopment());
}

void PlayerKiller::OnFrame()
{
    // Setting the key to None turns the shortcut off and leaves only the button.
    if (KillKey != Key::None && Devices::KeyDown(KillKey))
        KillPlayer();
}

void PlayerKiller::KillPlayer()
{
    // The kill goes through the target's own Die, and a missing manager or target makes it a
    // no-op.
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        if (const Ref<HitEntity> target = players->PlayerAsTarget())
            target->Die();
}

} // namespace Game
