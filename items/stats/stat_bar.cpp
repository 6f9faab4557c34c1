/*
 * Shows a stat on a slider, passes it on to an optional number and flashes an image when it
 * changes. The slider is looked up once, by creation or by the first redraw, while the animator
 * and its image are resolved at creation. A flash asked for while the bar is hidden is remembered
 * and played on the next enable.
 */
#include "items/stats/stat_bar.h"

#include "items/stats/stat_text.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(StatBar, CharacterStatDisplay);

void StatBar::Describe(TypeInfo<StatBar>& type)
{
    type.Field("DoSetColor", &StatBar::DoSetColor)
        .Field("BarColor", &StatBar::BarColor)
        .Field("fillAmountPercent", &StatBar::fillAmountPercent)
        .Field("DoBlink", &StatBar::DoBlink)
        .Field("BlinkingAnimator", &StatBar::BlinkingAnimator)
        .Field("Value", &StatBar::Value)
        .Method("Blink", &StatBar::Blink)
        .Method("BlinkRed", &StatBar::BlinkRed)
        .Method("BlinkGreen", &StatBar::BlinkGreen);
}

Slider* StatBar::FindSlider()
{
    return FindOnce(slider, sliderSearched, "Can't find Slider");
}

void StatBar::OnCreate()
{
    if (DoSetColor) {
        const Slider* bar = FindSlider();
        if (bar && !bar->fill)
            Log::Error("Can't set the color because fillRect is null");
        else if (bar && !(fillImage = bar->fill->GetComponent<Image>()))
            Log::Error("Can't set the color because can't find Image");
        else if (fillImage)
            fillImage->color = BarColor;
    }
    if (!BlinkingAnimator)
        BlinkingAnimator = GetComponentInChildren<Animator>();
    if (!BlinkingAnimator)
        Log::Error("Can't find blinkingAnimator");
    else if (!(blinkingImage = BlinkingAnimator->GetComponent<Image>()))
        Log::Error("Can't find blinkingImage");
    CharacterStatDisplay::OnCreate();
}

void StatBar::UpdateDisplayValue()
{
    // Without a positive maximum the bar reads empty instead of dividing by zero. With 30 of 120
    // and a `fillAmountPercent` of 0.5, the slider gets 0.25 * 0.5 = 0.125.
    lastFill = max > 0 ? Clamp01(current / max) : 0;
    if (Slider* bar = FindSlider())
        bar->SetValueSilently(fillAmountPercent * lastFill);
    // The display's `Setup` takes the maximum first, the reverse of `CharacterStat::Setup`.
    if (Value)
        Value->Setup(max, current);
}

void StatBar::OnChanged(float /*amount*/)
{
    if (DoBlink)
        Blink(BarColor);
}

void StatBar::Blink(Color blinkingColor)
{
    if (!BlinkingAnimator || !blinkingImage)
        return;
    if (DoSetColor)
        blinkingImage->color = Color{blinkingColor.r, blinkingColor.g, blinkingColor.b, 0};
    if (IsActiveAndEnabled())
        BlinkingAnimator->SetTrigger("Blink");
    else
        delayedBlink = true;
}

void StatBar::OnEnable()
{
    // Clearing the flag here makes several hidden changes end in one flash.
    if (!std::exchange(delayedBlink, false) || !blinkingImage)
        return;
    // The image still holds the last tint requested, so that is the colour handed back.
    Blink(blinkingImage->color);
}

} // namespace Game
