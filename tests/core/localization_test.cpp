/*
 * Checks how semicolon-separated language files become texts and how labels follow a change of
 * language.
 */
#include "core/localization/localization_manager.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

class LocalizationTest : public GameTest {
protected:
    LocalizationTest()
    {
        // Each line holds one parsing rule: the carriage return is dropped, a line of spaces is
        // skipped, a written \n becomes a line break, a third field is ignored and a missing one
        // gives an empty text.
        Mount("localization/EnLocalizationFile.csv", "hi;Hello\r\n  \ntwo;one\\ntwo\ncut;a;b\nblank\n");
        Mount("localization/RuLocalizationFile.csv", "hi;Привет\n");
        manager = Make<LocalizationManager>();
    }

    Ref<LocalizationManager> manager;
};

TEST_F(LocalizationTest, KeysAreJoinedOrLeftAloneAsAWhole)
{
    const std::pair<const char*, const char*> cases[] = {
        {"hi", "Hello"},
        {"two", "one\ntwo"},
        {"cut", "a"},
        {"blank", ""},
        {"", ""},
        {"~hi~ ~~cut~", "Hello a"},
        {"hi~absent", "hi~absent"},
    };
    // Tildes split a key into parts, and a blank between them is kept. One unknown part leaves the
    // whole key as it was, even where hi alone has a translation.
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Translate(key), text);
    EXPECT_TRUE(Logged("Not found translation for: 'absent'."));
    EXPECT_THROW(LocalizationFileManager::ParseCSVToDict("a;1\na;2"), Error);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageUnlessCodeHasWrittenThem)
{
    constexpr auto json = R"({"Text": {"text": "hi"}, "LocalizedText": {}})";
    const Ref<Text> label = Build<Text>(json);
    const Ref<Text> hidden = Instantiate(label);
    const Ref<Text> written = Build<Text>(json);
    hidden->GetObject().SetActive(false);
    written->SetText("42");

    manager->ChangeLanguage(LanguageType::Ru);
    EXPECT_EQ(label->text, "Привет");
    // An inactive label misses the change and catches up when activated.
    EXPECT_EQ(hidden->text, "Hello");
    EXPECT_EQ(written->text, "42");
    hidden->GetObject().SetActive(true);
    EXPECT_EQ(hidden->text, "Привет");
}

} // namespace
} // namespace Game
