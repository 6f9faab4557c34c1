#pragma once

#include "items/stats/character_stat.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

class StatText;

/// A stat as a bar that fills from the left, with its number, and a short blink in a colour when it changes.
class StatBar : public CharacterStatDisplay {
public:
    static void Describe(TypeInfo<StatBar>& type);

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;
    void Blink(Color blinkingColor);
    void BlinkRed() { Blink(Color{1, 0, 0, 1}); }
    void BlinkGreen() { Blink(Color{0, 1, 0, 1}); }

    Ref<Image> Fill;
    Ref<StatText> Value;         ///< the number beside the bar; may be empty
    float fillAmountPercent = 1; ///< the share of the bar that a full stat fills
    bool DoBlink = true;
    Color BarColor = Color::white;
    Color LossColor{1, 0.35f, 0.3f, 1};
    Color GainColor{1, 1, 1, 1};
    float BlinkTime = 0.25f; ///< seconds

private:
    void OnEnable() override;
    void OnFrame() override;

    bool delayedBlink = false; ///< a change while hidden blinks once shown

    float blinkLeft = 0;
    Color blinkColor;
};

} // namespace Game
