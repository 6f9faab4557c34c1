/*
 * Runs the rewarded promotion against a local web server and checks the requests received, the
 * gems granted, the banner and the time scale. A test queues its replies first and then calls
 * Start, which builds the offer, points it at the server and runs the frames in which it asks for
 * its state. Both the server's handler and RequestCount take the mutex to reach the recorded
 * requests.
 */
#include "core/profile/base_profile.h"
#include "items/counters/player_info_manager.h"
#include "platform/device/device.h"
#include "platform/scene/frame.h"
#include "shell/promotion/cross_promotion.h"
#include "tests/support/game_test.h"
#include "tests/support/web_server.h"

#include <mutex>

namespace Game {
namespace {

/// The offer's service on the loopback address, answering each request with the next of its replies.
class CrossPromotionTest : public GameTest {
protected:
    CrossPromotionTest()
        : server([this](const WebServer::Request& request) {
              const std::scoped_lock lock(mutex);
              requests.push_back(request);
              // With no reply left the answer is "closed", so a request the test did not plan for
              // is still recorded and answered.
              const std::string reply = replies.empty() ? R"({"state": "closed"})" : replies.front();
              if (!replies.empty())
                  replies.erase(replies.begin());
              return WebServer::Reply{reply};
          })
    {
        Make<PlayerInfoManager>("Counters");
    }
    // The facts are shared by the whole process, so they are reset here lest one test's device
    // reach the next.
    ~CrossPromotionTest() override { Device::Facts() = {}; }

    Ref<RewardedCrossPromotion> Start()
    {
        const Ref<RewardedCrossPromotion> offer = Build<RewardedCrossPromotion>(
            R"({"RewardedCrossPromotion": {"gameName": "vigil", "rewardCount": 30, "button": "Button", "banner": "Banner",
                "congratulations": "Banner/Congratulations"},
                "children": [{"name": "Button", "active": false},
                             {"name": "Banner", "active": false, "children": [{"name": "Congratulations", "active": false}]}]})");
        // The address must be replaced before the first frame runs, or the first request would go
        // elsewhere.
        offer->Url = server.Url();
        RunFrames(3);
        return offer;
    }

    size_t RequestCount()
    {
        const std::scoped_lock lock(mutex);
        return requests.size();
    }

    WebServer server;
    std::mutex mutex;
    std::vector<WebServer::Request> requests;
    std::vector<std::string> replies;
};

TEST_F(CrossPromotionTest, DoneThenClosedGrantsOnceShowsTheBannerAndEndsTheRequests)
{
    // The replies go out in order: "done" answers the state request and leads to the claim, and
    // "closed" answers the claim, which grants the 30 gems of rewardCount.
    replies = {R"({"state": "done"})", R"({"state": "closed"})"};
    const Ref<RewardedCrossPromotion> offer = Start();
    RunFrames(3);
    ASSERT_EQ(RequestCount(), 2U) << "the state, then the claim";
    // The first part of the path is the gameName that Start gives the offer.
    EXPECT_EQ(requests[0].path, "/vigil/offer_state");
    EXPECT_EQ(requests[1].path, "/vigil/offer_apply");
    EXPECT_EQ(requests[0].form.count("adv_id"), 0U) << "no advertising identifier, no field";
    EXPECT_EQ(requests[0].form["android_device_id"], Device::Facts().uniqueId);
    EXPECT_EQ(PlayerInfoManager::Gems(), 30);
    EXPECT_TRUE(offer->banner->IsActiveSelf());
    EXPECT_TRUE(offer->congratulations->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0) << "the banner holds the game";
    Frame::NotifyFocus(true);
    RunFrames(3);
    EXPECT_EQ(RequestCount(), 2U) << "a closed offer is never asked about again";
    offer->ShowBanner(false);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CrossPromotionTest, AFirstClosedGrantsNothingAndAHidingBannerResumesOnlyItsOwnPause)
{
    replies = {R"({"state": "closed"})"};
    const Ref<RewardedCrossPromotion> offer = Start();
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    EXPECT_FALSE(offer->banner->IsActiveSelf());
    Time::SetScale(0); // a pause of the player's own
    // This offer never showed its banner, so it has no pause of its own to end and the scale stays
    // 0.
    offer->ShowBanner(false);
    EXPECT_EQ(Time::Scale(), 0);
    Time::SetScale(1);
}

TEST_F(CrossPromotionTest, OnlyAStoreOrASecureLinkFromTheServerIsOpened)
{
    struct Case {
        const char* link;
        bool opened;
    };
    for (const Case& c :
         {Case{"https://store.example/game", true}, Case{"market://details?id=x", true},
          Case{"file:///etc/passwd", false}, Case{"http://plain.example", false}, Case{"javascript:alert(1)", false}}) {
        // Doubled braces are literal ones to fmt; the single pair takes the link.
        replies = {fmt::format(R"({{"state": "open", "store_url": "{}"}})", c.link)};
        const Ref<RewardedCrossPromotion> offer = Start();
        // The button shows for the refused links too, so the refusal is seen only when the link is
        // followed.
        ASSERT_TRUE(offer->button->IsActiveSelf());
        offer->FollowStoreUrl();
        EXPECT_EQ(Logged(std::string("Opening link: ") + c.link), c.opened) << c.link;
        // The state is kept in the profile, and without this the next case's offer would start
        // from the "open" of this one.
        BaseProfile::ClearValue("prefsCurrentState");
    }
}

} // namespace
} // namespace Game
