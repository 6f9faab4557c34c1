// A badge that shows a counter and slides in while there is something to count.
#pragma once

#include "core/game.h"
#include "platform/math/curve.h"

namespace Platform {
class Text;
class WidgetGroup;
} // namespace Platform

namespace Game {

class CountScriptable;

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
