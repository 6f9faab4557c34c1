#pragma once

#include "items/stats/character_stat.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

/// A stat as a bar that fills from the left, with its number, and a short blink in a colour when it changes.
class StatBar : public CharacterStatDisplay {
public:
    static void Describe(TypeInfo<StatBar>& type);

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;
    void Blink(Color blinkingColor);

    Ref<Image> Fill;
    Ref<Text> Value; ///< may be empty
    Color BarColor = Color::white;
    Color LossColor{1, 0.35f, 0.3f, 1};
    Color GainColor{1, 1, 1, 1};
    float BlinkTime = 0.25f; ///< seconds

private:
    void OnFrame() override;

    float blinkLeft = 0;
    Color blinkColor;
};

} // namespace Game
