// A badge that shows a counter and slides in while there is something to count.
#pragma once

#include "core/game.h"
#include "items/counters/player_info_manager.h"
#include "platform/math/curve.h"
#include "quests/views/quest_count.h"

namespace Platform {
class Text;
class WidgetGroup;
} // namespace Platform

namespace Game {

class PlayerInfoManager;

/// The counter of a badge that shows one of the player's counters while it is above 0: unspent upgrade points.
class UpgradeCount : public CountScriptable {
public:
    static void Describe(TypeInfo<UpgradeCount>& type);

    bool NeedShow() override;
    std::string GetValue() override;

    PlayerInfoType InfoType = PlayerInfoType::UpgradePoints;

private:
    /// The counters of the city; the asset outlives each of them.
    Ref<PlayerInfoManager> Manager();

    Ref<PlayerInfoManager> manager;
};

/// Polls its counter every `updateDelay` seconds of real time, so it also works over a pause.
class SimpleCountView : public Component {
public:
    static constexpr float SlideDistance = 50; ///< units the badge comes in from the right

    static void Describe(TypeInfo<SimpleCountView>& type);

    Ref<CountScriptable> m_Counter;
    Ref<Text> m_CountLabel;
    Ref<WidgetGroup> m_CanvasGroup;
    Ref<Object> m_ViewHolder;
    Curve m_AlphaCurve = Curve::Linear(0, 0, 1, 1);
    float m_AnimationSpeed = 1;

private:
    void OnFrame() override;

    float m_AnimaitonProgress = 0;
    float lastUpdate = 0; ///< real time of the next poll
    bool visible = false;
};

} // namespace Game
