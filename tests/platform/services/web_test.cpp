/*
 * Checks web requests against a small server run by the test itself, and checks which links may be
 * opened. A request starts unfinished and is completed by running frames; its faults show as a
 * failed request with a reason and an empty text, not as an exception. On the simulated device one
 * frame is enough to finish it, whereas a device marked as real lets frames go on while the reply
 * is awaited. Handlers use a latch where the moment of the reply matters.
 */
#include "platform/device/device.h"
#include "platform/services/links.h"
#include "platform/services/web_request.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

#include <latch>

using namespace Platform;

namespace {

class WebTest : public SceneTest {
protected:
    // Tests here switch the network and the simulation off, so the facts go back to their defaults
    // for the tests that follow.
    ~WebTest() override { Device::Facts() = {}; }

    static WebRequest Finished(WebRequest request)
    {
        EXPECT_FALSE(request.IsDone());
        RunFrames();
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    // The caller's request is examined after a copy of it was run to its end, which works because
    // copies share one state.
    static void ExpectFailure(const WebRequest& request, std::string_view reason)
    {
        EXPECT_FALSE(Finished(request).Succeeded());
        EXPECT_NE(request.ErrorText().find(reason), std::string::npos) << request.ErrorText();
        EXPECT_EQ(request.Text(), "");
    }
};

// The routine outlives the call that made it, so it owns its url; the string behind text must live
// until the routine ends.
Routine Fetch(std::string url, std::string* text)
{
    const WebRequest request = WebRequest::Get(url);
    co_await request;
    *text = request.Text();
}

TEST_F(WebTest, SendsHeadersAndForms)
{
    const WebServer server([](WebServer::Request request) {
        return WebServer::Reply{fmt::format("{} {} [{}] [{}] [{}]", request.method, request.path,
                                            request.headers["Auth-Token"], request.form["a b"], request.form["c"])};
    });
    EXPECT_EQ(Finished(WebRequest::Get(server.Url() + "/time", {.headers = {{"Auth-Token", "abc"}}})).Text(),
              "GET /time [abc] [] []");
    EXPECT_EQ(Finished(WebRequest::PostForm(server.Url() + "/offer", {{"a b", "x&c=ж+"}, {"c", "2"}})).Text(),
              "POST /offer [] [x&c=ж+] [2]");
}

TEST_F(WebTest, EveryFaultIsAFailedRequest)
{
    // Declared before the server because the handler waits on it; it has to outlive the server.
    std::latch testOver(1);
    std::string closedUrl;
    {
        const WebServer server([&](const WebServer::Request& request) {
            if (request.path == "/slow")
                testOver.wait();
            // The reply is 5000 characters, one more than the limit of 4999 set below.
            return WebServer::Reply{std::string(5000, 'x'), request.path == "/broken" ? 500 : 200};
        });
        closedUrl = server.Url();
        ExpectFailure(WebRequest::Get(server.Url() + "/broken"), "500");
        ExpectFailure(WebRequest::Get(server.Url(), {.longestReply = 4999}), "too long");
        ExpectFailure(WebRequest::Get(server.Url() + "/slow", {.timeout = 0.05f}), "Timeout");
        // Sent as it is, this value would end its line and add a header of its own.
        ExpectFailure(WebRequest::Get(server.Url(), {.headers = {{"A", "b\r\nHost: other"}}}), "line break");
        // Releases the handler still held at /slow, whose request has already timed out, before
        // the server is destroyed.
        testOver.count_down();
    }
    // The server at this address is gone, so nothing accepts the connection.
    ExpectFailure(WebRequest::Get(closedUrl), "connect");
    ExpectFailure(WebRequest::Get("file:///dev/null"), "protocol");
    ExpectFailure(WebRequest::Get(""), "URL");

    EXPECT_EQ(Finished(WebRequest::AnswerLocally("noon")).Text(), "noon");
    // An answer made locally needs no network, yet it fails offline just as a real request would.
    Device::Facts().online = false;
    ExpectFailure(WebRequest::AnswerLocally("noon"), "network");
}

TEST_F(WebTest, OnARealDeviceFramesGoOnWhileARoutineWaitsEvenInAPause)
{
    std::latch mayAnswer(1);
    const WebServer server([&](const WebServer::Request&) {
        mayAnswer.wait();
        return WebServer::Reply{"late"};
    });
    Device::Facts().simulated = false;
    Time::SetScale(0);

    std::string text = "waiting";
    const RoutineHandle fetch = Make<Component>()->StartRoutine(Fetch(server.Url(), &text));
    // The server cannot answer before the latch opens, so these 20 frames are sure to run while
    // the routine waits.
    RunFrames(20);
    EXPECT_EQ(text, "waiting");
    mayAnswer.count_down();
    // How many frames the reply takes is not known on a real device, so frames run until the
    // routine ends.
    while (fetch.IsRunning())
        RunFrames();
    EXPECT_EQ(text, "late");
}

TEST_F(WebTest, OnlyWebAndStoreLinksOpen)
{
    // The scheme may be in either case, and characters special to a shell do not stop a link.
    for (const char* link : {"https://example.org/?a=1&b=$(x)", "HTTP://example.org", "market://details?id=a.b"})
        EXPECT_TRUE(Links::Open(link)) << link;
    for (const char* link :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a b", "https://a\n"})
        EXPECT_FALSE(Links::Open(link)) << link;
}

} // namespace
