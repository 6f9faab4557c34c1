/*
 * Reads the quest list, offers the quests that are open, and relays game reports to current tasks
 * and achievements. A quest waits in `availableQwests`, moves to `ActiveQwests` in `StartQwest`,
 * and leaves through `QwestFailed`, which offers it again, or `QwestResolved`, which offers what
 * comes next. `CurrentTimeQwest` is the gate that these steps and the relay consult, while
 * `MarkedQwest` decides what the arrows, the map mark and the GPS show. Quests must be set up
 * before achievements, and the map marks hidden before either. Completed quests are remembered by
 * name in `QwestProfile`.
 */
#include "quests/bus/game_event_manager.h"

#include "quests/achievements/achievement.h"

#include "core/feed/in_game_log_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sound/background_music.h"
#include "core/sound/point_sound_manager.h"
#include "navigation/collections/collection_pick_ups_manager.h"
#include "navigation/gps/gps_manager.h"
#include "navigation/marks/ui_mark_manager.h"
#include "navigation/minimap/map_marks.h"
#include "navigation/pickups/quest_pick_up.h"
#include "platform/storage/preferences.h"
#include "quests/achievements/achievement.h"
#include "quests/authoring/qwest_nodes.h"
#include "quests/bus/qwest_profile.h"
#include "quests/missions/mission_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_list.h"
#include "quests/tasks/base_task.h"
#include "quests/tasks/qwest_markers.h"
#include "quests/timed/start_spontaious_quest.h"
#include "quests/views/direction_arrow.h"
#include "shell/adverts/ads_manager.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(GameEventManager, Component);

void GameEventManager::Describe(TypeInfo<GameEventManager>& type)
{
    // The entries are bound to strings, so renaming a member does not rename its entry. Of the
    // properties below, `MassacreTaskActive` alone is given a setter.
    type.Field("SerializedQwests", &GameEventManager::SerializedQwests)
        .Field("MMMark", &GameEventManager::MMMark)
        .Field("MapMarksListTransform", &GameEventManager::MapMarksListTransform)
        .Field("questPickUps", &GameEventManager::questPickUps)
        .Field("QwestStartPrefab", &GameEventManager::QwestStartPrefab)
        .Field("QwestPointPrefab", &GameEventManager::QwestPointPrefab)
        .Field("QwestVehiclePointPrefab", &GameEventManager::QwestVehiclePointPrefab)
        .Field("startSpontaniousQuest", &GameEventManager::startSpontaniousQuest)
        .Field("PhonePanel", &GameEventManager::PhonePanel)
        .Field("MissionManager", &GameEventManager::MissionManager)
        .Field("AchievmentsReset", &GameEventManager::AchievmentsReset)
        .Method("SaveAchievements", &GameEventManager::SaveAchievements)
        .Method("RefreshQwestArrow", &GameEventManager::RefreshQwestArrow)
        .Method("StartSpontaiousQuest",
                static_cast<void (GameEventManager::*)()>(&GameEventManager::StartSpontaiousQuest))
        .Property("ActiveQwestCount",
                  [](const GameEventManager& manager) { return static_cast<int>(manager.ActiveQwests.size()); })
        .Property("AvailableQwestCount",
                  [](const GameEventManager& manager) { return static_cast<int>(manager.availableQwests.size()); })
        .Property("QwestsRead", &GameEventManager::QwestsRead)
        .Property("MarkedQwestName",
                  [](const GameEventManager& manager) {
                      return manager.MarkedQwest ? manager.MarkedQwest->Name : std::string();
                  })
        .Property("MarkedTaskKind",
                  [](const GameEventManager& manager) {
                      const Ref<BaseTask> task = manager.MarkedQwest ? manager.MarkedQwest->GetCurrentTask() : nullptr;
                      return task ? task->TypeName() : std::string();
                  })
        .Property("MarkedTaskIndex",
                  [](const GameEventManager& manager) {
                      // The index counts from zero, so the third task gives 2. Both a missing
                      // marked quest and a current task that is not in `TasksList` give -1.
                      if (!manager.MarkedQwest)
                          return -1;
                      const auto& tasks = manager.MarkedQwest->TasksList;
                      const auto found = std::ranges::find(tasks, manager.MarkedQwest->GetCurrentTask());
                      return found == tasks.end() ? -1 : static_cast<int>(found - tasks.begin());
                  })
        .Property("MarkedTaskStatus",
                  [](const GameEventManager& manager) {
                      const Ref<BaseTask> task = manager.MarkedQwest ? manager.MarkedQwest->GetCurrentTask() : nullptr;
                      return task ? task->TaskStatus() : std::string();
                  })
        .Property("MarkedTarget", &GameEventManager::MarkedTarget)
        .Property("TimeQwestName",
                  [](const GameEventManager& manager) {
                      return manager.CurrentTimeQwest ? manager.CurrentTimeQwest->Name : std::string();
                  })
        .Property("TimeQwestActive", &GameEventManager::TimeQwestActive)
        .Property(
            "MassacreTaskActive", [](const GameEventManager& manager) { return manager.MassacreTaskActive; },
            [](GameEventManager& manager, bool active) { manager.MassacreTaskActive = active; });
}

// Both are defined here because the header only declares `QwestList`, and `unique_ptr` needs the
// complete type to destroy it.
GameEventManager::GameEventManager() = default;
GameEventManager::~GameEventManager() = default;

void GameEventManager::OnCreate()
{
    // A second manager that fails to claim the instance stops here, before it subscribes to
    // anything or touches the marks.
    if (!ClaimInstance())
        return;
    // The HUD root is made earlier in the scene, so that its two notices can be heard from the start.
    if (const Ref<UIGame> hud = UIGame::Instance()) {
        hud->OnExitInMenu.Add(this, &GameEventManager::SaveAchievements);
        hud->OnPausePanelOpen.Add(this, &GameEventManager::SaveAchievements);
    }
    // All icons are hidden before `SetUpQwests`, which shows again those of the quests on offer.
    // In the other order the offered quests would lose their marks.
    if (MapMarksListTransform)
        for (const Ref<Object>& child : MapMarksListTransform->Children())
            if (const Ref<MarkForMiniMap> mark = child->GetComponent<MarkForMiniMap>())
                mark->HideIcon();
    // With an unreadable list the achievements are not set up either. `allAchievements` then stays
    // empty, so a later save writes no achievement and what is stored for them remains.
    if (!SetUpQwests())
        return;
    SetUpAchievements();
}

std::string GameEventManager::QwestListText() const
{
    if (!SerializedQwests.empty())
        return SerializedQwests;
    // The maker is found even when its object is inactive. Without one, the empty text goes on to
    // `ReadQwestList`.
    const Ref<QwestMaker> maker = GetComponentInChildren<QwestMaker>(Inactive::Include);
    return maker ? maker->RebuildText() : std::string();
}

bool GameEventManager::SetUpQwests()
{
    try {
        // The list is kept after its quests are copied out, because `QwestsRead` tells success by
        // this pointer. The reset in the handler keeps that answer false after a failure.
        qwestList = std::make_unique<QwestList>(ReadQwestList(QwestListText()));
    } catch (const Error& error) {
        Log::Error("The quest list cannot be read: {}", error.what());
        qwestList.reset();
        return false;
    }
    allQwests = qwestList->qwests;
    const OrderedMap<std::string, bool> completed = QwestProfile::QwestStatus();
    // Completion is looked up by name, so a renamed quest counts as not done. In a chain A, B, C
    // with only A completed, A is done, B is offered, and C waits because its parent B is not in
    // the map. Phone-call quests are left out here, as `StartSpontaiousQuest` brings them in.
    for (const Ref<Qwest>& qwest : allQwests) {
        const bool done = completed.Contains(qwest->Name);
        const bool waiting = qwest->ParentQwest && !completed.Contains(qwest->ParentQwest->Name);
        if (!IsSpontanious(qwest->Name) && !done && !waiting)
            PlaceQuestOnMap(qwest);
    }
    return true;
}

void GameEventManager::OnFrame()
{
    // Without this mark the whole step is skipped, the GPS point and the arrow included.
    if (!MMMark)
        return;
    // The object is kept active and only its icon is switched, so losing the target never turns
    // the object itself off here.
    if (!MMMark->GetObject().IsActive())
        MMMark->GetObject().SetActive(true);
    // The target is asked for anew in every frame, so the mark and the GPS point follow one that
    // moves or changes with the task.
    const Ref<Object> target = MarkedTarget();
    const Ref<GPS::GPSManager> gps = GPS::GPSManager::HasInstance() ? GPS::GPSManager::Instance() : nullptr;
    if (target) {
        MMMark->GetObject().SetPosition(target->Position());
        MMMark->ShowIcon();
        if (gps)
            gps->SetQwestPointPosition(MMMark->GetObject().Position());
    } else {
        MMMark->HideIcon();
        if (gps)
            gps->DeleteQwestPoint();
    }
    // The 3D arrow switches itself off without a target; it comes back whenever the followed quest has one.
    if (const Ref<DirectionArrow> arrow = DirectionArrow::Instance(); arrow && target && !arrow->GetObject().IsActive())
        arrow->GetObject().SetActive(true);
}

void GameEventManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveAchievements();
}

void GameEventManager::SetUpAchievements()
{
    allAchievements.clear();
    activeAchievements.clear();
    for (const Ref<Achievement>& achievement : GetComponentsInChildren<Achievement>()) {
        achievement->Init();
        allAchievements.push_back(achievement);
    }
    // `Init` has just run and nothing is loaded yet, so this save overwrites the stored progress
    // with the initial state, which `LoadAchievements` then reads back. After the load it would
    // only store the old progress again.
    if (AchievmentsReset)
        SaveAchievements();
    // Loading has to come before the loop below, since `IsDone` decides from the loaded state
    // which achievements still listen.
    LoadAchievements();
    // A target saved by an earlier version wins over the one `Init` set.
    for (const Ref<Achievement>& achievement : allAchievements)
        if (!achievement->IsDone())
            activeAchievements.push_back(achievement);
}

void GameEventManager::SaveAchievements()
{
    // The batch lives until the method returns, so the achievements and the collections are both
    // saved within it.
    const Preferences::Batch together;
    for (const Ref<Achievement>& achievement : allAchievements)
        if (achievement)
            achievement->SaveAchiev();
    if (const Ref<GlobalComponent::CollectionPickUpsManager> collections =
            GlobalComponent::CollectionPickUpsManager::Instance())
        collections->SaveCollections();
}

void GameEventManager::LoadAchievements()
{
    for (const Ref<Achievement>& achievement : allAchievements)
        if (achievement)
            achievement->LoadAchiev();
}

Ref<Qwest> GameEventManager::FindQwest(std::string_view name) const
{
    // The match is exact and case-sensitive. If two quests share a name, the earlier one in the
    // list is returned; an unknown name gives null.
    const auto found = std::ranges::find_if(allQwests, [name](const Ref<Qwest>& qwest) { return qwest->Name == name; });
    return found == allQwests.end() ? nullptr : *found;
}

// The life of a quest.

void GameEventManager::StartQwest(Ref<Qwest> qwest)
{
    // A quest has to be on offer to start, so a repeated call for one already running does
    // nothing. While a timed quest runs, the request is dropped, not queued.
    if (TimeQwestActive() || !qwest || std::ranges::find(availableQwests, qwest) == availableQwests.end())
        return;
    // Both lists and the map mark are settled before `Init`, because the quest may resolve inside
    // it. A repeatable quest is then offered again at once: if it were still in `availableQwests`,
    // `PlaceQuestOnMap` would ignore it, and if the mark were hidden later, the new offer would
    // lose it.
    ActiveQwests.push_back(qwest);
    std::erase(availableQwests, qwest);
    ToggleQwestMark(*qwest, false);
    qwest->Init();
    // A quest may be done inside its own start; then it is neither followed nor timed.
    if (std::ranges::find(ActiveQwests, qwest) == ActiveQwests.end()) {
        RefreshQwestArrow();
        return;
    }
    // The newest quest takes over the marking, even if the player was following another.
    MarkedQwest = qwest;
    RefreshQwestArrow();
    // A timer of zero or less means an untimed quest. From this assignment on, `IsOnHold` is true
    // for the other quests.
    if (qwest->TimerValue > 0) {
        CurrentTimeQwest = qwest;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance())
            music->PlayTimeQuestClip();
    }
    AdsManager::ShowFullscreenAd();
}

void GameEventManager::QwestFailed(Ref<Qwest> qwest)
{
    // Only an active quest can fail, so a second report of the same failure changes nothing.
    if (!qwest || std::ranges::find(ActiveQwests, qwest) == ActiveQwests.end())
        return;
    // The task is closed while its quest is still listed as active; `Retire` follows, and only
    // then is the quest offered again. Nothing is written to the profile.
    if (const Ref<BaseTask> task = qwest->GetCurrentTask())
        task->Finished(false);
    Retire(qwest);
    PlaceQuestOnMap(qwest);
    InGameLogManager::Announce(MessageType::QuestFailed, qwest->QwestTitle);
    if (PointSoundManager::HasInstance())
        PointSoundManager::Instance()->PlaySoundAtPoint(Vector3(), "QwestFailed");
    // Another quest may fail while a timed one runs. The comparison then leaves the timed quest
    // and its music alone.
    if (CurrentTimeQwest == qwest) {
        CurrentTimeQwest = nullptr;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance())
            music->StopTimeQuestClip();
    }
}

void GameEventManager::QwestResolved(Ref<Qwest> qwest)
{
    // A quest on hold is turned away before any change, so it stays in `ActiveQwests` and is not
    // recorded as completed.
    if (!qwest || IsOnHold(qwest))
        return;
    if (CurrentTimeQwest == qwest) {
        CurrentTimeQwest = nullptr;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::Instance())
            music->StopTimeQuestClip();
    }
    std::vector<Ref<Qwest>> nextQuests;
    const bool wasMarked = MarkedQwest == qwest;
    std::erase(ActiveQwests, qwest);
    // A repeatable quest offers itself again and is never recorded as completed, so `SetUpQwests`
    // can offer it after a restart. Any other quest is recorded once and hands over to its
    // `QwestTree`: resolving A with the tree B, C offers both B and C.
    if (qwest->RepeatableQuest) {
        nextQuests.push_back(qwest);
    } else {
        // The stored map is replaced as a whole, so it is read first and the new name added to it.
        // Storing a map with just this name would forget the earlier quests.
        OrderedMap<std::string, bool> completed = QwestProfile::QwestStatus();
        if (!completed.Contains(qwest->Name)) {
            completed[qwest->Name] = true;
            QwestProfile::SetQwestStatus(completed);
        }
        nextQuests.insert(nextQuests.end(), qwest->QwestTree.begin(), qwest->QwestTree.end());
    }
    for (const Ref<Qwest>& next : nextQuests)
        PlaceQuestOnMap(next);
    // The marking moves only if this quest held it. With A, B and C active in that order and A
    // marked, B is marked next; if C was marked and A resolves, C stays.
    if (wasMarked) {
        MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
        RefreshQwestArrow();
    }
    AdsManager::ShowFullscreenAd();
}

// The argument is a reference, so it must not be `MarkedQwest` itself or an element of
// `ActiveQwests`: both change while it is still in use. `QwestFailed` passes its own copy.
void GameEventManager::Retire(const Ref<Qwest>& qwest)
{
    std::erase(ActiveQwests, qwest);
    if (MarkedQwest != qwest)
        return;
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::PlaceQuestOnMap(Ref<Qwest> qwest)
{
    // The check keeps a quest from being listed twice and from getting a second start marker.
    if (!qwest || std::ranges::find(availableQwests, qwest) != availableQwests.end())
        return;
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(Ref<Qwest> qwest)
{
    if (QwestStartPrefab && PoolManager::HasInstance()) {
        const Ref<PoolManager> pool = PoolManager::Instance();
        if (const Ref<QwestStart> start = pool->GetFromPool<QwestStart>(QwestStartPrefab, qwest->StartPosition)) {
            // Markers are reused, so the quest is detached before one goes back to the pool.
            // Otherwise a marker could still hold the quest of its earlier use.
            pool->AddBeforeReturnEvent(start, start.Get(), [start] {
                if (start)
                    start->Qwest = nullptr;
            });
            start->Arm(qwest);
            start->GetObject().SetParent(GetObject());
            // The position is set again after the parent has changed, so that the marker ends at
            // the quest's start whatever the change did to it.
            start->GetObject().SetPosition(qwest->StartPosition);
            // The extra radius is added to a base scale of 1: a radius of 0 leaves 1, and a radius
            // of 2 gives 3 on all axes.
            start->GetObject().SetLocalScale(Vector3(qwest->AdditionalStartPointRadius + 1));
        }
    }
    // The map mark does not depend on the prefab or the pool; a quest without a marker in the
    // world can still show on the map.
    ToggleQwestMark(*qwest, true);
}

void GameEventManager::ToggleQwestMark(Qwest& qwest, bool toggle) const
{
    // A negative `MMMarkId` means that the quest has no map mark. Otherwise it is the index of a
    // child, so reordering the children gives quests the wrong marks.
    if (qwest.MMMarkId < 0 || !MapMarksListTransform)
        return;
    // The mark is looked up once and kept in the quest. A failed lookup leaves null there and is
    // tried again at the next call.
    if (!qwest.MarkForMiniMap) {
        const Ref<Object> child = MapMarksListTransform->Child(qwest.MMMarkId);
        qwest.MarkForMiniMap = child ? child->GetComponent<MarkForMiniMap>() : nullptr;
    }
    const Ref<MarkForMiniMap> mark = qwest.MarkForMiniMap;
    if (!mark)
        return;
    if (toggle) {
        mark->GetObject().SetPosition(qwest.StartPosition);
        mark->GetObject().SetActive(true);
        mark->ShowIcon();
    } else {
        mark->HideIcon();
        mark->GetObject().SetActive(false);
    }
}

Ref<Object> GameEventManager::MarkedTarget() const
{
    return MarkedQwest ? MarkedQwest->GetQwestTarget() : nullptr;
}

void GameEventManager::RefreshQwestArrow() const
{
    const Ref<Object> target = MarkedTarget();
    // The 3D arrow depends on the target alone. The saved `QwestArrow` setting governs just the
    // mark at the screen's edge.
    if (const Ref<DirectionArrow> arrow = DirectionArrow::Instance())
        arrow->GetObject().SetActive(static_cast<bool>(target));
    if (!GlobalComponent::UIMarkManager::InstanceExist())
        return;
    const Ref<GlobalComponent::UIMarkManager> screen = GlobalComponent::UIMarkManager::Instance();
    // The target is handed over only when it will be shown, so `SetTargetStaticMark` never gets a
    // null one from here.
    const bool shown = target && QwestProfile::QwestArrow();
    if (shown)
        screen->SetTargetStaticMark(target);
    screen->ActivateStaticMark(shown);
}

// Phone-call quests.

bool GameEventManager::IsSpontanious(std::string_view questName) const
{
    if (!startSpontaniousQuest)
        return false;
    // A branch and its quest are tied by name alone, so renaming either one makes the quest an
    // ordinary one that `SetUpQwests` may put on the map.
    return std::ranges::any_of(startSpontaniousQuest->spontaneousQuestBranches, [questName](const Ref<Object>& branch) {
        return branch && branch->Name() == questName;
    });
}

bool GameEventManager::TryStartSpontaiousQuest()
{
    if (MissionManager && !MissionManager->MissionInactive())
        return false;
    // With nothing to ring about the answer is true, so the caller does not keep trying. A running
    // mission or a missing phone panel gives false.
    if (!startSpontaniousQuest || !startSpontaniousQuest->spontaneousQuestBranche)
        return true;
    if (!PhonePanel)
        return false;
    PhonePanel->Call([this] { StartSpontaiousQuest(); }, PhonePanel::DefaultCallTime);
    return true;
}

void GameEventManager::StartSpontaiousQuest()
{
    if (!startSpontaniousQuest)
        return;
    // The draw comes first because it can change `spontaneousQuestBranche`, which is read only
    // afterwards.
    startSpontaniousQuest->RandomiseTheRewards();
    // The draw may have given the branch up: then nothing starts.
    const Ref<Object> branch = startSpontaniousQuest->spontaneousQuestBranche;
    if (!branch)
        return;
    const OrderedMap<std::string, bool> completed = QwestProfile::QwestStatus();
    for (const Ref<Qwest>& qwest : allQwests) {
        if (qwest->Name != branch->Name() || completed.Contains(qwest->Name))
            continue;
        // `StartQwest` refuses a quest that is not on offer, so it is listed first. It is added
        // directly, not through `PlaceQuestOnMap`, and so gets neither a start marker nor a map
        // mark.
        if (std::ranges::find(availableQwests, qwest) == availableQwests.end())
            availableQwests.push_back(qwest);
        StartQwest(qwest);
    }
}

// The bus. A quest or an achievement that a report ends still hears the rest of that report, because each relay walks
// a copy of its list.

void GameEventManager::GameEvent::ByPass(const Report& report) const
{
    const std::vector<Ref<Qwest>> qwests = manager.ActiveQwests;
    for (const Ref<Qwest>& qwest : qwests) {
        // The hold is checked at each quest's turn, not once for the report. If A and then a timed
        // T are active, A is passed over, and it does not get the report later even if T ends on
        // it.
        if (!qwest || manager.IsOnHold(qwest))
            continue;
        if (const Ref<BaseTask> task = qwest->GetCurrentTask())
            report(*task);
    }
}

void GameEventManager::GameEvent::ByByPass(const Report& report) const
{
    // No hold applies here: achievements go on hearing reports while a timed quest runs.
    const std::vector<Ref<Achievement>> achievements = manager.activeAchievements;
    for (const Ref<Achievement>& achievement : achievements) {
        if (achievement)
            report(*achievement);
    }
}

void GameEventManager::GameEvent::ToBoth(const Report& report) const
{
    // Quests come first, so whatever a task changes in response has already happened when the
    // achievements hear the same report.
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
    // Collections, levels, shop visits and vehicles in water are reported to achievements alone; a
    // task that overrides these events hears nothing through this bus.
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
    // The item is reported to the current tasks alone. Achievements hear of a purchase through
    // `GetShopEvent`, which does not name the item.
    ByPass([=](IEvent& listener) { listener.BuyItemEvent(item); });
}

} // namespace Game
