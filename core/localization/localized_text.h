#pragma once

#include "core/game.h"

namespace Platform {
class Font;
class Text;
} // namespace Platform

namespace Game {

/// Shows the label beside it in the current language, taking its authored text as the key. A label that code has
/// written to since is left to that code.
class LocalizedText : public Component {
public:
    static void Describe(TypeInfo<LocalizedText>& type);

    void TranslateText();
    std::string GetText() const;
    void SetTextAndFont(std::string text, Ref<Font> font);

    const std::string& Key() const { return keyString; }

private:
    void OnLinked() override;
    void OnEnable() override;

    Ref<Text> uiText;
    std::string keyString;
    std::string shown; ///< what this component last saw or put in the label
    bool wearsLanguageFont = false;
};

/// Gives the label beside it the current language's font.
class LocalizedFont : public Component {
public:
    static void Describe(TypeInfo<LocalizedFont>& type);

    void PostResolved();
    void ApplyFont();

    bool inGlobalContext = false;

private:
    void OnStart() override { PostResolved(); }

    Ref<Text> uiText;
};

} // namespace Game
