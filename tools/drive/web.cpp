#include "platform/device/date_time.h"
#include "platform/scene/frame.h"
#include "tests/support/web_server.h"
#include "tools/drive/natives.h"

#include <mutex>
#include <optional>

namespace Drive {
namespace {

/// What the launch's loopback server answers every request with: a body and a status, or nothing at all. In the body
/// "{clock}" stands for the milliseconds since 1970 on the server's own clock, which runs at the device's pace.
struct Answer {
    std::mutex mutex;
    std::optional<WebServer::Reply> reply = WebServer::Reply{.status = 404};
    int64_t clockAhead = 0;  ///< of the device's clock, in milliseconds
    int64_t deviceClock = 0; ///< at the last frame, in milliseconds since 1970
    int requests = 0;
};

Answer answer;
std::unique_ptr<WebServer> server;

WebServer::Reply Respond(const WebServer::Request&)
{
    const std::scoped_lock lock(answer.mutex);
    ++answer.requests;
    if (!answer.reply)
        return {.withheld = true};
    WebServer::Reply reply = *answer.reply;
    constexpr std::string_view clock = "{clock}";
    for (size_t at; (at = reply.body.find(clock)) != std::string::npos;)
        reply.body.replace(at, clock.size(), std::to_string(answer.deviceClock + answer.clockAhead));
    return reply;
}

/// The server's threads never read the simulated clock themselves: the game's thread hands it over every frame.
void NoteDeviceClock()
{
    const std::scoped_lock lock(answer.mutex);
    answer.deviceClock = DateTime::Now().ToUnixMilliseconds();
}

const PhaseHook noteClock(Phase::AfterSteps, &NoteDeviceClock);

} // namespace

void DefineWeb(Interpreter& lua)
{
    lua.Define("serve_web", [](const Arguments&) {
        if (!server)
            server = std::make_unique<WebServer>(Respond);
        NoteDeviceClock();
        return server->Url();
    });
    lua.Define("web_answer", [](const Arguments& arguments) {
        const std::scoped_lock lock(answer.mutex);
        if (arguments[0].IsNull()) {
            answer.reply.reset();
            return;
        }
        answer.reply = WebServer::Reply{arguments[0].AsText(), arguments[1].IsNull() ? 200 : arguments[1].AsInt()};
        if (!arguments[2].IsNull()) {
            const std::optional<DateTime> moment = DateTime::Parse(arguments[2].AsText());
            if (!moment)
                Fail("\"{}\" is not a date like \"2025-06-02T12:00:00+03:00\"", arguments[2].AsText());
            answer.clockAhead = moment->ToUnixMilliseconds() - DateTime::Now().ToUnixMilliseconds();
        }
    });
    lua.Define("web_requests", [](const Arguments&) {
        const std::scoped_lock lock(answer.mutex);
        return answer.requests;
    });
}

} // namespace Drive
