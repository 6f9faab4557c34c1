/*
 * Checks the exact text in which BaseProfile stores values, how it recovers from damaged entries,
 * and how TimeManager counts cooldowns and days. Values pass through Preferences under keys that
 * begin with v1_3_, and tests read or write that raw text to look behind the typed calls. The
 * exact format matters because a changed one would make existing saves unreadable or different.
 */
#include "core/localization/language_type.h"
#include "core/profile/base_profile.h"
#include "core/timing/time_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

using ProfileTest = GameTest;

template <class T>
void ExpectStoredAs(const T& value, const std::string& start)
{
    // Only the start of the entry is compared, which lets a case leave out a long type name. The
    // value read back must still be equal.
    BaseProfile::StoreValue(value, "k");
    EXPECT_EQ(Preferences::GetString("v1_3_k").substr(0, start.size()), start);
    EXPECT_TRUE(BaseProfile::GetValue<T>("k") == value) << start;
}

TEST_F(ProfileTest, ValuesKeepTheirExactFormat)
{
    ExpectStoredAs(5, R"({"$content":5,"$type":"System.Int32"})");
    ExpectStoredAs(int64_t{133'000'000'000'000'001}, R"({"$content":133000000000000001,"$type":"System.Int64"})");
    ExpectStoredAs(1.0f, R"({"$content":1.0,"$type":"System.Single"})");
    ExpectStoredAs(0.1f, R"({"$content":0.1,"$type":"System.Single"})");
    // Fifteen digits round this slightly above the largest float, and it must still come back as
    // that float, not as infinity.
    ExpectStoredAs(std::numeric_limits<float>::max(), R"({"$content":3.40282346638529E+38,)");
    ExpectStoredAs(1e20, R"({"$content":1E+20,"$type":"System.Double"})");
    ExpectStoredAs(true, R"({"$content":true,"$type":"System.Boolean"})");
    // The length of 9 is given because the text contains a zero byte, at which a plain literal
    // would end: 2 + 1 + 1 + 1 + 4 bytes.
    ExpectStoredAs(std::string("é\"\a\0😀", 9), R"({"$content":"\u00e9\"\a\0\ud83d\ude00","$type":"System.String"})");
    ExpectStoredAs(LanguageType::Ru, R"({"$content":"Ru","$type":"Managers.Localization.LanguageType"})");
    ExpectStoredAs(DateTime::Now(), R"({"$content":"2030-06-15T12:00:00.0000000+00:00","$type":"System.DateTime"})");
    ExpectStoredAs(OrderedMap<int, int>{{3, 10}}, R"({"$content":[{"Key":3,"Value":10}],"$type":)");
    ExpectStoredAs(OrderedMap<std::string, bool>{{"q", true}}, R"({"q":true,"$type":)");

    // Reading is lenient: an unknown member and a comment are skipped, and the absent code stays
    // 0.
    const auto reply =
        KorvelSerializier::JSONDeserialize<RequestPrototype>(R"({"extra": [], /* no code */ "message": 7})");
    EXPECT_EQ(reply.value().message, 7);
    EXPECT_EQ(reply.value().code, 0);
}

TEST_F(ProfileTest, EverySliderVolumeComesBackExactlyThoughTheSoundVolumeIsStoredWidened)
{
    BaseProfile::SetSoundVolume(0.5f);
    EXPECT_EQ(Preferences::GetString("v1_3_SoundVolume"), R"({"$content":0.5,"$type":"System.Double"})");
    BaseProfile::SetSoundVolume(0.3f);
    // 0.3f widened to double shows its rounding error in the text. Narrowing it to float again
    // restores the same 0.3f.
    EXPECT_EQ(Preferences::GetString("v1_3_SoundVolume"), R"({"$content":0.300000011920929,"$type":"System.Double"})");
    for (int step = 0; step <= 100; ++step) {
        const float volume = static_cast<float>(step) / 100;
        BaseProfile::SetSoundVolume(volume);
        BaseProfile::SetMusicVolume(volume);
        EXPECT_EQ(BaseProfile::SoundVolume(), volume) << step;
        EXPECT_EQ(BaseProfile::MusicVolume(), volume) << step;
    }
}

TEST_F(ProfileTest, AnEntryIsConvertedWhereItCanBeAndReplacedWhereItCannot)
{
    // Entries expecting 7, the default passed below, can't become an int: text without a number, a
    // value beyond 32 bits, NaN, a foreign type or broken JSON. The 100,000 brackets must fail as
    // an error and not exhaust the stack.
    const std::pair<std::string, int> cases[] = {
        {R"({"$content":2.5,"$type":"System.Single"})", 2},
        {R"({"$content":"12","$type":"System.String"})", 12},
        {R"({"$content":"abc","$type":"System.String"})", 7},
        {R"({"$content":99999999999,"$type":"System.Int64"})", 7},
        {R"({"$content":NaN,"$type":"System.Double"})", 7},
        {R"({"$content":5,"$type":"Unknown"})", 7},
        {R"({"q":true,"$type":"Game.Shop.Loadout"})", 7},
        {R"({"$content":5,"$type":"System.In)", 7},
        {"null", 7},
        {"", 7},
        {std::string(100'000, '['), 7},
    };
    for (const auto& [stored, expected] : cases) {
        Preferences::SetString("v1_3_k", stored);
        EXPECT_EQ(BaseProfile::ResolveValue("k", 7), expected) << stored;
        // GetValue takes no default, so a 7 here shows that ResolveValue has written it over the
        // bad entry. The order of the two calls matters.
        EXPECT_EQ(BaseProfile::GetValue<int>("k"), expected) << stored;
    }
    EXPECT_THROW(BaseProfile::GetValue<int>("missing"), BaseProfile::NullValueStoredExeption);
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<bool>("missing"));
    EXPECT_TRUE(Logged("Error loading value with key = v1_3_missing"));
}

TEST_F(ProfileTest, AnArrayIsGovernedByItsLength)
{
    BaseProfile::StoreArray<int>({1, 2, 3}, "a");
    BaseProfile::StoreArray<int>({4}, "a");
    // The array has length 1 by now, so 5 goes to a1, over the 2 left by the first store. The old
    // a2 remains.
    BaseProfile::StoreLastElementOfArray(5, "a");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("a"), (std::vector{4, 5}));

    Preferences::SetString("v1_3_a1", "garbage");
    // One unreadable element empties the whole result, so no shortened array is returned.
    EXPECT_TRUE(BaseProfile::ResolveArray<int>("a").empty());

    BaseProfile::ClearArray("a");
    EXPECT_FALSE(BaseProfile::HasKey("a0"));
    // Clearing goes by the length of 2, so a2, beyond it, stays in the store.
    EXPECT_TRUE(BaseProfile::HasKey("a2"));
    EXPECT_EQ(BaseProfile::GetValue<int>("aLength"), 0);
}

TEST_F(ProfileTest, CooldownsAndDaysFollowTheLocalClock)
{
    // With the offset of three hours it is 23:59:00 local time, so midnight and the end of a
    // 60-second cooldown fall together.
    Calendar::Set(*DateTime::Parse("2030-06-15T20:59:00Z"), TimeSpan::FromHours(3));
    const int64_t start = DateTime::Now().ToFileTime();
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 0);

    const struct {
        double after;
        int remaining;
        bool over;
    } moments[] = {{0.1, 59, false}, {59.8, 0, false}, {0.6, 0, true}, {0.7, -1, true}};
    // The advances add up to 0.1, 59.9, 60.5 and 61.2 seconds. The remainder is cut toward zero,
    // so 0.1 and -0.5 both give 0, and OnCoolDown is needed to tell whether the time is over.
    for (const auto& moment : moments) {
        Calendar::Advance(TimeSpan::FromSeconds(moment.after));
        EXPECT_EQ(TimeManager::RemainingCooldawn(start, 60), moment.remaining);
        EXPECT_EQ(TimeManager::OnCoolDown(start, 60), !moment.over);
        EXPECT_EQ(TimeManager::AnotherDay(start), moment.over);
    }
    Calendar::Advance(TimeSpan::FromHours(25));
    EXPECT_EQ(TimeManager::GetHoursFromFirstGame(), 25);
}

} // namespace
} // namespace Game
