/*
 * Puts translated text and the matching font into labels. `LocalizedText` takes its key when
 * linked, then translates on enabling and on each language change. `LocalizedFont` sets only the
 * font, at its start or when `ApplyFont` is called.
 */
#include "core/localization/localized_text.h"

#include "core/localization/localization_manager.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(LocalizedText, Component);

void LocalizedText::Describe(TypeInfo<LocalizedText>& type)
{
    // Described so that the copy of a label that is already translated still knows its key.
    type.Field("keyString", &LocalizedText::keyString).Field("shown", &LocalizedText::shown);
}

void LocalizedText::TranslateText()
{
    // A label whose text differs from `shown` was written by other code and is left alone.
    if (GetText() == shown)
        SetTextAndFont(Translate(keyString), LocalizationManager::Instance()->GetFontForCurrentLanguage());
}

std::string LocalizedText::GetText() const
{
    return uiText->text;
}

void LocalizedText::SetTextAndFont(std::string text, Ref<Font> font)
{
    shown = text;
    uiText->SetText(std::move(text));
    // An empty font is assigned only to take off an earlier language's font; otherwise the label
    // keeps its authored one.
    if (font || wearsLanguageFont)
        uiText->font = font;
    wearsLanguageFont = static_cast<bool>(font);
}

void LocalizedText::OnLinked()
{
    uiText = GetComponent<Text>();
    // A copy arrives with its key; reading the label again would make the translation the key.
    if (keyString.empty())
        shown = keyString = uiText->text;
}

void LocalizedText::OnEnable()
{
    ListenWhileEnabled(LocalizationManager::OnLocalizationIsReady, &LocalizedText::TranslateText);
    // Catches up on a language loaded while this was disabled or did not exist.
    if (LocalizationManager::HasInstance() && LocalizationManager::Instance()->IsReady())
        TranslateText();
}

REGISTER_CLASS(LocalizedFont, Component);

void LocalizedFont::Describe(TypeInfo<LocalizedFont>& type)
{
    type.Field("inGlobalContext", &LocalizedFont::inGlobalContext).Method("ApplyFont", &LocalizedFont::ApplyFont);
}

void LocalizedFont::PostResolved()
{
    uiText = GetComponent<Text>();
    ApplyFont();
}

void LocalizedFont::ApplyFont()
{
    uiText->font = LocalizationManager::Instance()->GetFontForCurrentLanguage();
}

} // namespace Game
