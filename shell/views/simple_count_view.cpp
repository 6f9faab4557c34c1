/*
 * Drives a badge from a counter that it polls. `OnFrame` asks the counter for its text and whether
 * to show, at intervals the counter sets, and on every frame moves a progress value towards shown
 * or hidden. A curve turns that progress into both the opacity and the sideways offset.
 * `UpgradeCount` is one such counter and reads a player value through a cached manager.
 */
#include "shell/views/simple_count_view.h"

#include "items/counters/player_info_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "quests/views/quest_count.h"

namespace Game {

REGISTER_CLASS(SimpleCountView, Component);
REGISTER_CLASS(UpgradeCount, CountScriptable);

void UpgradeCount::Describe(TypeInfo<UpgradeCount>& type)
{
    type.Field("InfoType", &UpgradeCount::InfoType);
}

Ref<PlayerInfoManager> UpgradeCount::Manager()
{
    // Looked up again whenever the cached reference is empty, so a poll made before the manager
    // exists is simply retried by the next one.
    if (!manager)
        manager = PlayerInfoManager::Instance();
    return manager;
}

bool UpgradeCount::NeedShow()
{
    const Ref<PlayerInfoManager> counters = Manager();
    return counters && counters->GetInfoValue(InfoType) > 0;
}

std::string UpgradeCount::GetValue()
{
    const Ref<PlayerInfoManager> counters = Manager();
    return counters ? std::to_string(counters->GetInfoValue(InfoType)) : "0";
}

void SimpleCountView::Describe(TypeInfo<SimpleCountView>& type)
{
    type.Field("m_Counter", &SimpleCountView::m_Counter)
        .Field("m_CountLabel", &SimpleCountView::m_CountLabel)
        .Field("m_CanvasGroup", &SimpleCountView::m_CanvasGroup)
        .Field("m_ViewHolder", &SimpleCountView::m_ViewHolder)
        .Field("m_AlphaCurve", &SimpleCountView::m_AlphaCurve)
        .Field("m_AnimationSpeed", &SimpleCountView::m_AnimationSpeed)
        .Property("Visible", [](const SimpleCountView& view) { return view.visible; });
}

void SimpleCountView::OnFrame()
{
    if (m_Counter && Time::Unscaled() >= lastUpdate) {
        // Holds the time the next poll is due: one at 10 s with a delay of 0.5 sets 10.5.
        lastUpdate = Time::Unscaled() + m_Counter->UpdateDelay();
        visible = m_Counter->NeedShow();
        if (m_CountLabel)
            m_CountLabel->SetText(m_Counter->GetValue());
    }
    const float step = m_AnimationSpeed * Time::UnscaledDelta();
    // Progress may pass either end by one step, which is what stops it; the clamp below keeps the
    // excess from the curve.
    if (visible && m_AnimaitonProgress <= 1)
        m_AnimaitonProgress += step;
    else if (!visible && m_AnimaitonProgress >= 0)
        m_AnimaitonProgress -= step;
    const float shown = m_AlphaCurve.Evaluate(std::clamp(m_AnimaitonProgress, 0.0f, 1.0f));
    if (m_CanvasGroup)
        m_CanvasGroup->alpha = shown;
    // Halfway along the default linear curve the holder sits (1 - 0.5) * 50 = 25 units to the
    // right.
    if (m_ViewHolder)
        m_ViewHolder->SetLocalPosition(Vector3((1 - shown) * SlideDistance, 0, 0));
}

} // namespace Game
