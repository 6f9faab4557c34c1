/*
 * Checks the small helpers that the rest of the game leans on: timed and cross-thread calls, event
 * channels, pausing, number formatting, random numbers, the cipher and singletons. The tests are
 * independent of each other, and each one sets up the assets or device facts it needs.
 */
#include "core/channels/game_event.h"
#include "core/timing/main_thread_executer.h"
#include "core/timing/slow_update_proc.h"
#include "core/toolkit/aes.h"
#include "core/toolkit/gameplay_utils.h"
#include "core/toolkit/normal_random.h"
#include "core/toolkit/singleton.h"
#include "core/toolkit/strings_utility.h"
#include "platform/device/device.h"
#include "tests/support/game_test.h"

#include <thread>

namespace Game {
namespace {

using ToolkitTest = GameTest;

TEST_F(ToolkitTest, APeriodicCallFiresAtOnceThenOncePerPeriod)
{
    RunSteps();
    std::vector<int> firedAt;
    int tick = 0;
    SlowUpdateProc proc([&] { firedAt.push_back(tick); }, 1);
    // No step runs inside the loop, so the period is measured in calls: 50 calls make up the one
    // second.
    for (; tick <= 150; ++tick)
        proc.ProceedOnFixedUpdate();
    EXPECT_EQ(firedAt, (std::vector{0, 50, 100, 150}));
}

TEST_F(ToolkitTest, CallbacksFromOtherThreadsRunFiveAFrameAndSurviveASecondExecuter)
{
    Make<MainThreadExecuter>();
    int runs = 0;
    // The thread is joined before any frame runs, so all 12 calls are waiting: 5, then 5, then the
    // last 2.
    std::jthread([&] {
        for (int i = 0; i < 12; ++i)
            MainThreadExecuter::Run([&] { ++runs; });
    }).join();
    Make<MainThreadExecuter>();
    for (const int expected : {5, 10, 12}) {
        RunFrames();
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(ToolkitTest, AChannelSkipsListenersThatAnEarlierResponseSwitchedOff)
{
    Mount("bell.json", R"({"type": "GameEvent"})");
    std::string heard;
    std::vector<Ref<GameEventListener>> listeners;
    for (const char name : {'A', 'B', 'C'}) {
        listeners.push_back(Build<GameEventListener>(R"({"GameEventListener": {"Event": "@bell"}})"));
        listeners.back()->Response.Add(listeners.back().Get(), [&, name] {
            heard += name;
            listeners[1]->SetEnabled(false);
            listeners[2]->SetEnabled(false);
        });
    }
    Assets::Load<GameEvent>("bell")->Raise();
    // Listeners are called from the last added to the first. C answers and switches off B and
    // itself, B is skipped, and A still hears the event.
    EXPECT_EQ(heard, "CA");
}

TEST_F(ToolkitTest, PausingTwiceKeepsTheFirstScale)
{
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    // A second pause that saved the scale again would save the paused one, and the game would not
    // return to 0.5.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(ToolkitTest, NumbersAreShortened)
{
    // Shortening starts at 10,000 and leaves negatives alone. The suffix is chosen before
    // rounding, so 999,999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {
        {-20'000, "-20000"}, {9999, "9999"},     {10'000, "10k"},      {12'345, "12.35k"},     {99'999, "100k"},
        {123'450, "123.5k"}, {999'999, "1000k"}, {99'999'999, "100M"}, {INT32_MAX, "2147.5M"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringsUtility::FormatNumber(number), text);
    // A device whose number format writes a decimal comma.
    const std::string separator = Device::Facts().decimalSeparator;
    Device::Facts().decimalSeparator = ",";
    EXPECT_EQ(StringsUtility::FormatNumber(12'345), "12,35k");
    EXPECT_EQ(StringsUtility::FormatNumber(10'000), "10k");
    EXPECT_EQ(StringsUtility::FormatNumber(1'250'000), "1,25M");
    Device::Facts().decimalSeparator = separator;
}

TEST_F(ToolkitTest, NormalNumbersStayWithinTheirBorders)
{
    for (int draw = 0; draw < 100; ++draw)
        EXPECT_NEAR(NormalRandom::Range({3, 10, 9, 11}, 1000), 10, 1);
    // Nothing drawn around 0 reaches the borders 100 and 101, so the second number of the set
    // comes back, although it lies outside them.
    EXPECT_EQ(NormalRandom::Range({1, 0, 100, 101}, 10), 0);
}

TEST_F(ToolkitTest, TheCipherNeedsItsSettingsAndThePassword)
{
    Mount("settings/cipher.json",
          R"({"type": "CipherSettings", "salt": "0123456789abcdef", "vector": "fedcba9876543210"})");
    const std::string secret = AES::Encrypt("Привет, harbour", "key");
    EXPECT_EQ(AES::Decrypt(secret, "key"), "Привет, harbour");
    EXPECT_NE(AES::Decrypt(secret, "other"), "Привет, harbour");
    // Four characters cannot hold even one 16-byte block, so this is refused with an error, while
    // a wrong password above just gives another text.
    EXPECT_THROW(AES::Decrypt("AAAA", "key"), Error);
}

class Lighthouse : public Singleton<Lighthouse> {};

TEST_F(ToolkitTest, ASingletonIsMadeOnceAndNeverAfterItsEnd)
{
    const Ref<Lighthouse> first = Lighthouse::Instance();
    EXPECT_EQ(first->GetObject().Name(), "(singleton) Lighthouse");
    // A second one made by hand must not take the place of the first.
    Make<Lighthouse>();
    RunFrames();
    EXPECT_EQ(Lighthouse::Instance(), first);
    Destroy(first->GetObject());
    RunFrames();
    EXPECT_FALSE(Lighthouse::InstanceExists());
}

} // namespace
} // namespace Game
