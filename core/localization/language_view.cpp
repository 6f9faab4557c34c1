#include "core/localization/localization_manager.h"
#include "core/profile/base_profile.h"
#include "platform/base/text.h"
#include "platform/ui/controls/dropdown.h"

namespace Game {
namespace {

/// The settings' choice of language. An option's index is its `LanguageType`, with the automatic choice first.
class LanguageView : public Component {
public:
    static void Describe(TypeInfo<LanguageView>& type)
    {
        type.Field("languageDropdown", &LanguageView::languageDropdown)
            .Method("SetLanguage", &LanguageView::SetLanguage);
    }

    void LoadLanguageSettings()
    {
        // Each language keeps its own name; the choice of none is said in the language shown.
        std::vector<std::string> options{Translate("AUTO")};
        for (const LanguageType language : LocalizationManager::Instance()->GetAvailableLanguages())
            options.push_back(ToUpper(LocalizationManager::GetLanguageName(language)));
        languageDropdown->SetOptions(std::move(options));

        const LanguageType chosen =
            BaseProfile::ResolveValue(LocalizationManager::CurrentLanguageKey, LanguageType::None);
        languageDropdown->SelectSilently(static_cast<int>(chosen));
    }

    void SetLanguage()
    {
        LocalizationManager::Instance()->ChangeLanguage(static_cast<LanguageType>(languageDropdown->Selected()));
    }

    Ref<Dropdown> languageDropdown;

private:
    void OnStart() override { LoadLanguageSettings(); }
};

REGISTER_CLASS(LanguageView, Component);

} // namespace
} // namespace Game
