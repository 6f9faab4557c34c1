/*
 * Checks a property that earns an income once per period, timed by a server's clock and not by the
 * device's. A local web server supplies the time, DateMaster keeps a running copy of it, and the
 * panel buys the property and collects from it. Tests move the two clocks separately, Pass for the
 * server's and Calendar::Advance for the device's, to show which one counts. Others spoil the
 * reply, the stored time or the connection and expect nothing to be paid.
 */
#include "core/profile/base_profile.h"
#include "items/catalogue/item_kinds.h"
#include "items/counters/player_info_manager.h"
#include "items/properties/property_panel.h"
#include "items/properties/time_service.h"
#include "items/shop/shop_manager.h"
#include "platform/device/device.h"
#include "tests/support/game_test.h"
#include "tests/support/web_server.h"

#include <atomic>
#include <mutex>

namespace Game {
namespace {

/// Noon on 1 January 2031, universal time: far from the device's clock, which stands at 2030-06-15.
constexpr int64_t serverStart = 1'924'992'000'000;
constexpr std::string_view token = "0123456789abcdef0123456789abcdef01234567";

/// A time server on the loopback address whose reply and clock a test sets; and a property panel with a one-hour
/// property paid in gems, without its screen.
class PropertyTest : public GameTest {
protected:
    // The settings file is mounted with the server's own address before the scene is built, so
    // that the first request already goes there. The two frames at the end let the first reply
    // arrive.
    PropertyTest()
        : server([this](const WebServer::Request& request) {
              // Requests are handled apart from the test's own code, so the reply, the clock and
              // the seen values are touched under the mutex.
              const std::lock_guard lock(mutex);
              seenToken = request.headers.contains("Auth-Token") ? request.headers.at("Auth-Token") : "";
              seenPath = request.path;
              ++requests;
              // An empty reply means the usual answer with the current serverTime; any other text
              // is sent as it stands.
              return WebServer::Reply{
                  reply.empty() ? fmt::format(R"({{"code": 0, "message": {}}})", serverTime) : reply, status};
          })
    {
        Mount("settings/time_service.json",
              fmt::format(R"({{"type": "TimeServiceSettings", "url": "{}/getTime_1_0", "token": "{}"}})", server.Url(),
                          token));
        Make<PlayerInfoManager>("Counters");
        PlayerInfoManager::SetGems(200);
        Build(R"({"name": "Properties", "DataMaster": {}, "DateMaster": {}, "children": [
            {"name": "Catalogue", "ItemsManager": {}, "children": [
                {"name": "Garage", "GameItemProperty": {"ID": 1002, "Type": "Property", "Period": "01:00:00", "Income": 5,
                 "ShopVariables": {"Name": "Harbour Garage", "price": 100, "gemPrice": true, "HideInShop": true}}}]},
            {"name": "Shop", "ShopManager": {}}
        ]})");
        garage = FindInScenes<GameItemProperty>();
        panel = Make<InteractivePanelContainer>("Panel");
        RunFrames(2);
    }

    // The device facts are shared by all tests, so a test that went offline must not leave the
    // next one offline.
    ~PropertyTest() override { Device::Facts() = {}; }

    void Serve(int newStatus, std::string newReply = {})
    {
        const std::lock_guard lock(mutex);
        status = newStatus;
        reply = std::move(newReply);
    }

    /// The server's clock and the panel's copy of it move on by the same time; the device's clock does not.
    void Pass(TimeSpan span)
    {
        {
            // The inner block releases the mutex before the frames run, since a request sent in
            // those frames needs it in the handler.
            const std::lock_guard lock(mutex);
            serverTime += static_cast<int64_t>(span.TotalSeconds() * 1000);
        }
        RunFrames(1, span.TotalSeconds());
    }

    // Call this only while a balance exists: GetBalance may return none, and the result is
    // dereferenced without a test.
    TimeSpan Left() { return *DateMaster::Instance()->GetBalance("Harbour Garage", "01:00:00"); }

    std::mutex mutex;
    int64_t serverTime = serverStart;
    int status = 200;
    std::string reply;
    std::string seenToken, seenPath;
    int requests = 0;
    // Declared after the mutex and the values its handler uses, so it is built after them and
    // destroyed before them.
    WebServer server;
    Ref<GameItemProperty> garage;
    Ref<InteractivePanelContainer> panel;
};

TEST_F(PropertyTest, ThePanelAsksTheServerForTheTimeWithTheToken)
{
    const Ref<DateMaster> clock = DateMaster::Instance();
    ASSERT_TRUE(clock->DateTimeNow);
    // The copy of the clock moves with each frame, so a few milliseconds of difference are
    // allowed, and more below after another frame.
    EXPECT_NEAR(static_cast<double>(clock->DateTimeNow->ToUnixMilliseconds() - serverStart), 0, 40);
    EXPECT_EQ(seenToken, token);
    EXPECT_EQ(seenPath, "/getTime_1_0");
    // Turning the device's clock on changes nothing.
    Calendar::Advance(TimeSpan::FromHours(5));
    RunFrames();
    EXPECT_NEAR(static_cast<double>(clock->DateTimeNow->ToUnixMilliseconds() - serverStart), 0, 60);
}

TEST_F(PropertyTest, APeriodRunsOnTheServersClockAndPaysOncePerCollection)
{
    panel->SetValues(garage, {});
    panel->Buy();
    RunFrames(2);
    EXPECT_EQ(PlayerInfoManager::Gems(), 100);
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("SavedPropertyArray"), std::vector<std::string>{"Harbour Garage"});
    EXPECT_NEAR(Left().TotalSeconds(), 3600, 1);

    Calendar::Advance(TimeSpan::FromHours(3));
    RunFrames();
    EXPECT_GT(Left().TotalSeconds(), 3599) << "the device's clock does not count";

    // Two hours pass on a one-hour period. The time left stops at zero instead of going negative,
    // and the second hour earns nothing: 100 + 5 = 105 gems.
    Pass(TimeSpan::FromHours(2));
    EXPECT_EQ(Left(), TimeSpan());
    panel->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Gems(), 105) << "two periods pay one income";
    RunFrames(2);
    EXPECT_NEAR(Left().TotalSeconds(), 3600, 1);
}

TEST_F(PropertyTest, ACollectionWithALostReplyStillBeginsTheNextPeriod)
{
    panel->SetValues(garage, {});
    panel->Buy();
    RunFrames(2);
    Pass(TimeSpan::FromHours(2));
    // From here the server answers with an error, so the collection cannot get a fresh time and
    // the next period has to begin without it.
    Serve(500);
    panel->SetMoney();
    RunFrames(2);
    EXPECT_EQ(PlayerInfoManager::Gems(), 105);
    // Shown again, the property has nothing to collect: its period began at the collection.
    panel->SetValues(garage, {});
    EXPECT_GT(Left().TotalSeconds(), 3599);
}

TEST_F(PropertyTest, WithoutTheServersTimeNothingIsCollected)
{
    Serve(200, R"({"code": 0})");
    const Ref<InteractivePanelContainer> waiting = Make<InteractivePanelContainer>("Later");
    // The time received while the fixture was built is dropped, so the broken reply is the only
    // possible source.
    DateMaster::Instance()->DateTimeNow.reset();
    RunFrames(2);
    EXPECT_FALSE(DateMaster::Instance()->DateTimeNow) << "a reply without a time is no time";
    // The property is owned and has a stored start, which leaves the missing server time as the
    // reason that nothing is paid.
    BaseProfile::StoreValue(std::to_string(DateTime::Now().ToBinary()), "Harbour Garage");
    ShopManager::SetBIValue(garage->ID, 1, true);
    waiting->SetValues(garage, {});
    waiting->SetMoney();
    EXPECT_EQ(PlayerInfoManager::Gems(), 200);
}

TEST_F(PropertyTest, RepliesThatCarryNoTimeChangeNothing)
{
    // The last body is a space because an empty one would make the server send its usual answer.
    for (const std::string body : {R"({"message": "noon"})", R"({"message": -5})", "not json", R"([1, 2])", " "}) {
        Serve(200, body);
        // Clearing the time before each request proves that this reply, and not an earlier one,
        // left it empty.
        DateMaster::Instance()->DateTimeNow.reset();
        DateMaster::Instance()->GetTimeNow();
        RunFrames(2);
        EXPECT_FALSE(DateMaster::Instance()->DateTimeNow) << body;
    }
}

TEST_F(PropertyTest, AStoredTimeThatCannotBeReadIsNoTime)
{
    // The three cases are no text, digits followed by letters, and a number too large for 64 bits.
    // The last stays stored, so the balance below has no start to count from.
    for (const std::string stored : {"", "12ab", "99999999999999999999999"}) {
        BaseProfile::StoreValue(stored, "Harbour Garage");
        EXPECT_FALSE(DateMaster::StoredPeriodStart("Harbour Garage")) << stored;
    }
    EXPECT_FALSE(DateMaster::Instance()->GetBalance("Harbour Garage", "01:00:00"));
}

TEST_F(PropertyTest, ForgettingThePropertiesClearsTheirTimes)
{
    DataMaster::DeleteAllPropertys(); // none saved: nothing to do
    // Saving a start also lists the name in SavedPropertyArray, and forgetting must clear both the
    // time and the list.
    DataMaster::Instance()->SavePeriodStart("Harbour Garage", DateTime::Now());
    DataMaster::DeleteAllPropertys();
    EXPECT_FALSE(DateMaster::StoredPeriodStart("Harbour Garage"));
    EXPECT_TRUE(BaseProfile::ResolveArray<std::string>("SavedPropertyArray").empty());
}

TEST_F(PropertyTest, OfflineNothingIsBoughtOrCollected)
{
    Device::Facts().online = false;
    // The purse holds 200 gems against a price of 100, so only the missing connection can refuse
    // the purchase.
    panel->SetValues(garage, {});
    panel->Buy();
    EXPECT_EQ(PlayerInfoManager::Gems(), 200);
    EXPECT_FALSE(ShopManager::BoughtAlredy(*garage));
}

} // namespace
} // namespace Game
