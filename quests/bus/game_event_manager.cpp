#include "quests/bus/game_event_manager.h"

#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(GameEventManager, Component);

void GameEventManager::Describe(TypeInfo<GameEventManager>& type)
{
    type.Field("SerializedQwests", &GameEventManager::SerializedQwests)
        .Field("MapMarksListTransform", &GameEventManager::MapMarksListTransform)
        .Field("AchievmentsReset", &GameEventManager::AchievmentsReset)
        .Method("SaveAchievements", &GameEventManager::SaveAchievements)
        .Property("ActiveQwestCount",
                  [](const GameEventManager& manager) { return static_cast<int>(manager.ActiveQwests.size()); })
        .Property("TimeQwestActive", &GameEventManager::TimeQwestActive)
        .Property(
            "MassacreTaskActive", [](const GameEventManager& manager) { return manager.MassacreTaskActive; },
            [](GameEventManager& manager, bool active) { manager.MassacreTaskActive = active; });
}

GameEventManager::GameEventManager() = default;
GameEventManager::~GameEventManager() = default;

void GameEventManager::OnCreate()
{
    if (!ClaimInstance())
        return;
    // The HUD root is made earlier in the scene, so that its two notices can be heard from the start.
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        hud->OnExitInMenu.Add(this, &GameEventManager::SaveAchievements);
        hud->OnPausePanelOpen.Add(this, &GameEventManager::SaveAchievements);
    }
    SetUpQwests();
    SetUpAchievements();
}

void GameEventManager::OnFrame()
{
    // TODO: follow the marked quest's target with `MMMark` and the GPS quest line, once the map marks and the GPS land.
}

void GameEventManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveAchievements();
}

void GameEventManager::SetUpQwests()
{
    // TODO: read `SerializedQwests` into `allQwests` and place each startable quest on the map, once quests land.
}

void GameEventManager::SetUpAchievements()
{
    allAchievements.clear();
    activeAchievements.clear();
    // TODO: `Init`, load and list the achievements below this object, once achievements land.
}

void GameEventManager::SaveAchievements()
{
    // TODO: every achievement's `SaveAchiev` and the collections' save, once both land.
}

void GameEventManager::LoadAchievements()
{
    // TODO: every achievement's `LoadAchiev`, once achievements land.
}

// The bus. A quest or an achievement that a report ends still hears the rest of that report, because each relay walks
// a copy of its list.

void GameEventManager::GameEvent::ByPass(const Report& report) const
{
    const std::vector<Ref<Qwest>> qwests = manager.ActiveQwests;
    for (const Ref<Qwest>& qwest : qwests) {
        if (manager.IsOnHold(qwest))
            continue;
        // TODO: hand `report` the current task of `qwest`, once quests and their tasks land.
        (void)report;
    }
}

void GameEventManager::GameEvent::ByByPass(const Report& report) const
{
    const std::vector<Ref<Achievement>> achievements = manager.activeAchievements;
    for (const Ref<Achievement>& achievement : achievements) {
        // TODO: hand `report` the achievement, once achievements land.
        (void)achievement;
        (void)report;
    }
}

void GameEventManager::GameEvent::ToBoth(const Report& report) const
{
    ByPass(report);
    ByByPass(report);
}

void GameEventManager::GameEvent::PlayerDeadEvent(DethType type)
{
    // Quests hear of every death as `None`; achievements learn how it came.
    static const Report toQuests = [](IEvent& listener) { listener.PlayerDeadEvent(DethType::None); };
    ByPass(toQuests);
    ByByPass([type](IEvent& listener) { listener.PlayerDeadEvent(type); });
}

void GameEventManager::GameEvent::NpcKilledEvent(Vector3 position, Faction npcFaction, Ref<HitEntity> victim,
                                                 Ref<HitEntity> killer)
{
    ToBoth([=](IEvent& listener) { listener.NpcKilledEvent(position, npcFaction, victim, killer); });
}

void GameEventManager::GameEvent::PickedQwestItemEvent(Vector3 position, QwestPickupType pickupType,
                                                       Ref<BaseTask> relatedTask)
{
    ToBoth([=](IEvent& listener) { listener.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void GameEventManager::GameEvent::PointReachedEvent(Vector3 position, Ref<BaseTask> task)
{
    ToBoth([=](IEvent& listener) { listener.PointReachedEvent(position, task); });
}

void GameEventManager::GameEvent::PointReachedByVehicleEvent(Vector3 position, Ref<BaseTask> task,
                                                             Ref<DrivableVehicle> vehicle)
{
    ToBoth([=](IEvent& listener) { listener.PointReachedByVehicleEvent(position, task, vehicle); });
}

void GameEventManager::GameEvent::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    ToBoth([=](IEvent& listener) { listener.GetIntoVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle)
{
    ToBoth([=](IEvent& listener) { listener.GetOutVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::PickUpCollectionEvent(const std::string& collectionName)
{
    ByByPass([=](IEvent& listener) { listener.PickUpCollectionEvent(collectionName); });
}

void GameEventManager::GameEvent::GetLevelEvent(int level)
{
    ByByPass([=](IEvent& listener) { listener.GetLevelEvent(level); });
}

void GameEventManager::GameEvent::GetShopEvent()
{
    ByByPass([](IEvent& listener) { listener.GetShopEvent(); });
}

void GameEventManager::GameEvent::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle)
{
    ByByPass([=](IEvent& listener) { listener.VehicleDrawingEvent(vehicle); });
}

void GameEventManager::GameEvent::BuyItemEvent(Ref<GameItem> item)
{
    ByPass([=](IEvent& listener) { listener.BuyItemEvent(item); });
}

} // namespace Game
