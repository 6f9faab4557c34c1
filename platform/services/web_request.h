#pragma once

#include "platform/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

using WebFields = std::vector<std::pair<std::string, std::string>>;

struct WebOptions {
    WebFields headers;
    float timeout = 15;            ///< seconds
    size_t longestReply = 1 << 20; ///< bytes
};

/// An HTTP or HTTPS request under way, which a routine awaits, also while the game is paused:
///
///     const WebRequest request = WebRequest::Get(url);
///     co_await request;
///     if (request.Succeeded())
///         Use(request.Text());
///
/// Redirects are not followed, so headers reach only the server that was named. Dropping the last copy abandons it.
/// On a simulated device it always ends in the next frame, however long the server takes.
class WebRequest {
public:
    static WebRequest Get(const std::string& url, const WebOptions& options = {});
    /// Sends `form` as application/x-www-form-urlencoded.
    static WebRequest PostForm(const std::string& url, const WebFields& form, const WebOptions& options = {});
    /// For a built-in stand-in of a server: succeeds with `text` in the next frame, unless the device is offline.
    static WebRequest AnswerLocally(std::string text);

    bool IsDone() const;
    /// Done, with a status of 200 to 299 and the whole reply.
    bool Succeeded() const;
    /// Why it failed. It never holds the request's headers.
    const std::string& ErrorText() const;
    /// The reply's body; empty unless it succeeded.
    const std::string& Text() const;

    Wait operator co_await() const;

    class Transfer;

private:
    explicit WebRequest(std::shared_ptr<Transfer> transfer);

    std::shared_ptr<Transfer> transfer;
};

} // namespace Platform
