#pragma once

#include "items/stats/character_stat.h"

namespace Platform {
class Animator;
class Image;
class Slider;
} // namespace Platform

namespace Game {

class StatText;

/// A stat as a slider bar, with its number, and a flash of an image over it when it changes.
class StatBar : public CharacterStatDisplay {
public:
    static void Describe(TypeInfo<StatBar>& type);

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;
    /// Flashes the blink image, in the colour when `DoSetColor`; a bar that is hidden flashes once it shows.
    void Blink(Color blinkingColor);
    void BlinkRed() { Blink(Color{1, 0, 0, 1}); }
    void BlinkGreen() { Blink(Color{0, 1, 0, 1}); }

    bool DoSetColor = false; ///< tints the fill and the blink with `BarColor`
    Color BarColor = Color::white;
    float fillAmountPercent = 1; ///< the share of the slider that a full stat fills
    bool DoBlink = true;
    Ref<Animator> BlinkingAnimator; ///< found among the children when not authored
    Ref<StatText> Value;            ///< the number beside the bar; may be empty

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The slider on the bar's own object, found on first use; without one the bar switches itself off.
    Slider* FindSlider();

    Ref<Slider> slider;
    bool sliderSearched = false;
    Ref<Image> fillImage;
    Ref<Image> blinkingImage;
    bool delayedBlink = false; ///< a change while hidden blinks once shown
    float lastFill = 0;
};

} // namespace Game
