#include "items/stats/stat_bar.h"

#include "items/stats/stat_text.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(StatBar, CharacterStatDisplay);

void StatBar::Describe(TypeInfo<StatBar>& type)
{
    type.Field("Fill", &StatBar::Fill)
        .Field("Value", &StatBar::Value)
        .Field("fillAmountPercent", &StatBar::fillAmountPercent)
        .Field("DoBlink", &StatBar::DoBlink)
        .Field("BarColor", &StatBar::BarColor)
        .Field("LossColor", &StatBar::LossColor)
        .Field("GainColor", &StatBar::GainColor)
        .Field("BlinkTime", &StatBar::BlinkTime)
        .Method("Blink", &StatBar::Blink)
        .Method("BlinkRed", &StatBar::BlinkRed)
        .Method("BlinkGreen", &StatBar::BlinkGreen);
}

void StatBar::UpdateDisplayValue()
{
    if (Fill)
        Fill->fillAmount = fillAmountPercent * (max > 0 ? Clamp01(current / max) : 0);
    if (Value)
        Value->Setup(max, current);
}

void StatBar::OnChanged(float amount)
{
    if (!DoBlink)
        return;
    if (amount < 0)
        Blink(LossColor);
    else if (amount > 0)
        Blink(GainColor);
    else
        Blink(BarColor);
}

void StatBar::Blink(Color blinkingColor)
{
    blinkColor = blinkingColor;
    if (IsActiveAndEnabled())
        blinkLeft = BlinkTime;
    else
        delayedBlink = true;
}

void StatBar::OnEnable()
{
    if (!delayedBlink)
        return;
    delayedBlink = false;
    blinkLeft = BlinkTime;
}

void StatBar::OnFrame()
{
    if (!Fill)
        return;
    if (blinkLeft <= 0) {
        Fill->color = BarColor;
        return;
    }
    blinkLeft -= Time::UnscaledDelta();
    const float t = BlinkTime > 0 ? Clamp01(blinkLeft / BlinkTime) : 0;
    Fill->color = Lerp(BarColor, blinkColor, t);
}

} // namespace Game
