/*
 * Gives missions their data and the small behaviours around it. Rewards pay into the player's
 * counters and report to the in-game feed, a mission keeps its completion count in the preferences
 * under its missionId, and the list finds a mission by that same id. Two developer components read
 * a mission's points every frame and draw them in the world, changing nothing.
 */
#include "quests/missions/mission_config.h"

#include "core/feed/in_game_log_manager.h"
#include "items/counters/player_info_manager.h"
#include "navigation/minimap/map_marks.h"
#include "platform/render/debug_draw.h"
#include "platform/render/sprite.h"
#include "platform/storage/preferences.h"
#include "quests/bosses/boss_manager.h"

namespace Game {

REGISTER_CLASS(MissionReward, Asset);
REGISTER_CLASS(SimpleReward, MissionReward);
REGISTER_CLASS(MissionConfigBase, Asset);
REGISTER_CLASS(SimpleMission, MissionConfigBase);
REGISTER_CLASS(MissionList, Asset);
REGISTER_CLASS(LevelPointsDrawer, Component);
REGISTER_CLASS(MissionConfigGizmo, Component);

void MissionReward::Describe(TypeInfo<MissionReward>& type)
{
    type.Field("icon", &MissionReward::icon)
        .Field("iconColor", &MissionReward::iconColor)
        .Field("title", &MissionReward::title);
}

void SimpleReward::Describe(TypeInfo<SimpleReward>& type)
{
    type.Field("amount", &SimpleReward::amount)
        .Field("rewardType", &SimpleReward::rewardType)
        .Field("useVipMultiply", &SimpleReward::useVipMultiply);
}

void SimpleReward::Award()
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (!counters) {
        Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
        return;
    }
    counters->ChangeInfoValue(rewardType, amount, useVipMultiply);
    // The counter has already changed here, so a missing feed costs only the message, not the
    // payment.
    if (!InGameLogManager::HasInstance())
        return;
    const Ref<InGameLogManager> feed = InGameLogManager::Instance();
    // An amount of 50 reads "+50" for money and "50" for gems; other counters change without a
    // message.
    if (rewardType == PlayerInfoType::Money)
        feed->RegisterNewMessage(MessageType::Money, fmt::format("+{}", amount));
    else if (rewardType == PlayerInfoType::Gems)
        feed->RegisterNewMessage(MessageType::Gems, fmt::format("{}", amount));
}

void MissionConfigBase::Describe(TypeInfo<MissionConfigBase>& type)
{
    type.Field("missionId", &MissionConfigBase::missionId)
        .Field("title", &MissionConfigBase::title)
        .Field("definition", &MissionConfigBase::definition)
        .Field("objective", &MissionConfigBase::objective)
        .Field("icon", &MissionConfigBase::icon)
        .Field("sceneName", &MissionConfigBase::sceneName)
        .Field("startPosition", &MissionConfigBase::startPosition)
        .Field("teleportPosition", &MissionConfigBase::teleportPosition)
        .Field("exitPosition", &MissionConfigBase::exitPosition)
        .Field("bossSpawnPosition", &MissionConfigBase::bossSpawnPosition)
        .Field("bossObject", &MissionConfigBase::bossObject)
        .Field("m_MarkMapConfig", &MissionConfigBase::m_MarkMapConfig)
        .Field("m_RewardList", &MissionConfigBase::m_RewardList)
        .Field("m_LevelPoints", &MissionConfigBase::m_LevelPoints)
        .Property("CompleteCount", &MissionConfigBase::CompleteCount);
}

void MissionConfigBase::Load()
{
    // OnLoad calls this with the asset; a mission with nothing stored starts at 0.
    completeCount = Preferences::GetInt(missionId, 0);
}

void MissionConfigBase::Save() const
{
    // SetCompleteCount changes memory only, so its new value lasts beyond the session only once
    // this has run.
    Preferences::SetInt(missionId, completeCount);
}

void MissionConfigBase::IncreaseComleteCount()
{
    ++completeCount;
    Save();
}

Ref<MissionConfigBase> MissionList::GetDefinition(std::string_view id) const
{
    // Empty slots are skipped, the first match wins if two missions share an id, and an unknown id
    // gives null, which callers must check.
    for (const Ref<MissionConfigBase>& mission : m_Details)
        if (mission && mission->missionId == id)
            return mission;
    return nullptr;
}

void LevelPointsDrawer::Describe(TypeInfo<LevelPointsDrawer>& type)
{
    type.Field("m_Config", &LevelPointsDrawer::m_Config).Field("radius", &LevelPointsDrawer::radius);
}

void LevelPointsDrawer::OnFrame()
{
    if (!m_Config)
        return;
    const std::vector<MissionPoint>& points = m_Config->m_LevelPoints;
    // The lines form a closed loop: with four points, i = 3 joins point 3 to (3 + 1) % 4 = 0. An
    // empty list never enters the loop, so the modulo never divides by zero.
    for (size_t i = 0; i < points.size(); ++i) {
        DebugDraw::WireSphere(points[i].position, radius, Color{0.2f, 0.9f, 0.4f, 1});
        DebugDraw::Line(points[i].position, points[(i + 1) % points.size()].position, Color{0.2f, 0.9f, 0.4f, 0.6f});
    }
}

void MissionConfigGizmo::Describe(TypeInfo<MissionConfigGizmo>& type)
{
    type.Field("m_Config", &MissionConfigGizmo::m_Config);
}

void MissionConfigGizmo::OnFrame()
{
    if (!m_Config)
        return;
    const auto mark = [](const MissionPoint& point, Color color) {
        DebugDraw::WireSphere(point.position, 1, color);
        // The line runs two units along the point's own forward axis to show its facing: an
        // unrotated point at (5, 0, 5) gets a line to (5, 0, 7).
        DebugDraw::Line(point.position, point.position + point.rotation * Vector3(0, 0, 2), color);
    };
    // Colours tell the marks apart: red for the start, blue for the arrival, yellow for the exit,
    // violet for the boss.
    mark(m_Config->StartPosition(), Color{0.95f, 0.3f, 0.3f, 1});
    mark(m_Config->TeleportPosition(), Color{0.3f, 0.6f, 1, 1});
    mark(m_Config->ExitPosition(), Color{1, 0.8f, 0.2f, 1});
    mark(m_Config->BossSpawnPosition(), Color{0.8f, 0.3f, 1, 1});
}

} // namespace Game
