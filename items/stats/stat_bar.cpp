#include "items/stats/stat_bar.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(StatBar, CharacterStatDisplay);

void StatBar::Describe(TypeInfo<StatBar>& type)
{
    type.Field("Fill", &StatBar::Fill)
        .Field("Value", &StatBar::Value)
        .Field("BarColor", &StatBar::BarColor)
        .Field("LossColor", &StatBar::LossColor)
        .Field("GainColor", &StatBar::GainColor)
        .Field("BlinkTime", &StatBar::BlinkTime)
        .Method("Blink", &StatBar::Blink);
}

void StatBar::UpdateDisplayValue()
{
    if (Fill)
        Fill->fillAmount = max > 0 ? Clamp01(current / max) : 0;
    if (Value)
        Value->text = fmt::format("{}", CeilToInt(current));
}

void StatBar::OnChanged(float amount)
{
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
