#pragma once

#include "core/instance.h"
#include "quests/bus/event.h"

namespace Game {

class Achievement;
class MarkForMiniMap;
class MissionManager;
class PhonePanel;
class QuestPickUp;
class Qwest;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
class StartSpontaiousQuest;
struct QwestList;

/// Owns the city's quests and achievements, and passes on to them what the rest of the game reports through `Event`.
/// While a timed quest runs, no other quest starts, hears of anything or ends.
class GameEventManager : public Component, public StrictInstance<GameEventManager> {
public:
    /// The bus. It walks copies of the lists, because a listener may start and end quests and achievements.
    class GameEvent final : public IEvent {
    public:
        explicit GameEvent(GameEventManager& manager) : manager(manager) {}

        void PlayerDeadEvent(DethType type) override;
        void NpcKilledEvent(Vector3 position, Faction npcFaction, Ref<HitEntity> victim,
                            Ref<HitEntity> killer) override;
        void PickedQwestItemEvent(Vector3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
        void PointReachedEvent(Vector3 position, Ref<BaseTask> task) override;
        void PointReachedByVehicleEvent(Vector3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
        void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
        void PickUpCollectionEvent(const std::string& collectionName) override;
        void GetLevelEvent(int level) override;
        void GetShopEvent() override;
        void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;
        void BuyItemEvent(Ref<GameItem> item) override;

    private:
        using Report = std::function<void(IEvent&)>;

        /// To the current tasks.
        void ByPass(const Report& report) const;
        /// To the open achievements.
        void ByByPass(const Report& report) const;
        void ToBoth(const Report& report) const;

        GameEventManager& manager;
    };

    static void Describe(TypeInfo<GameEventManager>& type);

    GameEventManager();
    ~GameEventManager() override;

    void StartQwest(Ref<Qwest> qwest);
    /// Ends an active quest and offers it again.
    void QwestFailed(Ref<Qwest> qwest);
    /// Called by a quest that has paid its reward.
    void QwestResolved(Ref<Qwest> qwest);
    void PlaceQuestOnMap(Ref<Qwest> qwest);
    void ToggleQwestMark(Qwest& qwest, bool toggle) const;

    /// Points the screen-edge mark at the marked quest's target, or hides it.
    void RefreshQwestArrow() const;
    /// Empty when no quest is marked or its task points nowhere.
    Ref<Object> MarkedTarget() const;

    bool IsSpontanious(std::string_view questName) const;
    /// Rings the phone. False means that it should be tried again later.
    bool TryStartSpontaiousQuest();
    void StartSpontaiousQuest();

    /// Also saves the collections.
    void SaveAchievements();
    void LoadAchievements();

    bool TaskSelectionAvailable() const { return !MassacreTaskActive; }
    bool TimeQwestActive() const { return static_cast<bool>(CurrentTimeQwest); }
    /// Whether another, timed quest keeps this one waiting.
    bool IsOnHold(const Ref<Qwest>& qwest) const { return CurrentTimeQwest && CurrentTimeQwest != qwest; }
    /// Whether the quest list could be read; nothing of quests runs without it.
    bool QwestsRead() const { return static_cast<bool>(qwestList); }
    const std::vector<Ref<Qwest>>& AllQwests() const { return allQwests; }
    const std::vector<Ref<Qwest>>& AvailableQwests() const { return availableQwests; }
    Ref<Qwest> FindQwest(std::string_view name) const;

    std::string SerializedQwests;      ///< the quest list; left empty, the `QwestMaker` below makes it
    Ref<MarkForMiniMap> MMMark;        ///< follows the marked quest's target
    Ref<Object> MapMarksListTransform; ///< its children mark the quests' starts
    std::vector<Ref<QuestPickUp>> questPickUps;
    Ref<QwestStart> QwestStartPrefab;
    Ref<QwestPoint> QwestPointPrefab;
    Ref<QwestVehiclePoint> QwestVehiclePointPrefab;
    Ref<Game::MissionManager> MissionManager;
    Ref<Game::StartSpontaiousQuest> startSpontaniousQuest;
    Ref<Game::PhonePanel> PhonePanel;
    bool AchievmentsReset = false; ///< for developers: wipes the achievements at every start

    GameEvent Event{*this};
    Ref<Qwest> MarkedQwest; ///< the one that the arrows, the map and the GPS lead to
    Ref<Qwest> CurrentTimeQwest;
    std::vector<Ref<Qwest>> ActiveQwests; ///< in the order they were started
    bool MassacreTaskActive = false;
    std::vector<Ref<Achievement>> activeAchievements; ///< those not yet done
    std::vector<Ref<Achievement>> allAchievements;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveAchievements(); }

    bool SetUpQwests();
    std::string QwestListText() const;
    void SetUpAchievements();
    void GenerateQwestStartPoint(Ref<Qwest> qwest);
    void Retire(const Ref<Qwest>& qwest);

    std::unique_ptr<QwestList> qwestList;
    std::vector<Ref<Qwest>> allQwests;       ///< every quest of the list
    std::vector<Ref<Qwest>> availableQwests; ///< each has a start marker
};

} // namespace Game
