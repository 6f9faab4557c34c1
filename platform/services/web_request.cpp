/*
 * Runs HTTP requests through curl, a step at a time in the input phase. Get and PostForm set up a
 * Transfer, which the request's copies share, and the list of transfers under way refers to it
 * only weakly. Each frame Work moves the exchange on; once it is over, the result is judged and
 * either the text or an error is left for the request to read. A local answer takes the same path
 * without curl.
 */
#include "platform/services/web_request.h"

#include "platform/device/device.h"
#include "platform/math/scalar.h"
#include "platform/scene/frame.h"

#include <curl/curl.h>

namespace Platform {
namespace {

// Turns a C release function into a deleter type, so that a unique_ptr needs no room for a
// function pointer.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// Escapes what has a meaning in a form: "a b&c" becomes "a%20b%26c". If curl cannot escape the
// text, the result is empty.
std::string FormEncoded(std::string_view text)
{
    const std::unique_ptr<char, Releaser<curl_free>> escaped(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

} // namespace

/// One request, worked on a little in every frame so that it needs no thread.
class WebRequest::Transfer {
public:
    Transfer() = default;
    // Curl keeps the address of this object for Receive, so it must be neither copied nor moved.
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // Curl wants the handle taken out before either side is cleaned up. A local answer has
        // neither.
        if (multi)
            curl_multi_remove_handle(multi.get(), easy.get());
    }

    void Prepare(const std::string& url, const WebOptions& options)
    {
        easy.reset(curl_easy_init());
        multi.reset(curl_multi_init());
        longestReply = options.longestReply;
        for (const auto& [name, value] : options.headers)
            AddHeader(fmt::format("{}: {}", name, value));

        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        // Other schemes that curl knows, such as file, are refused.
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1");
        // Curl does not copy this list, so it is a member and outlives the exchange.
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
        // Curl takes 0 as no limit at all, hence the minimum: a timeout of 0 becomes 1
        // millisecond, and 15 becomes 15000.
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, std::max(1L, long{CeilToInt(options.timeout * 1000)}));
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi.get(), easy.get());
    }

    // Makes the request a POST. Curl copies the body, so the caller's string may go. Prepare must
    // have run first, since it creates the handle.
    void SetBody(const std::string& body) { curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, body.c_str()); }

    void Work()
    {
        // Looked at in every frame, so losing the network ends a request that is half done, and a
        // local answer as well.
        if (!Device::Facts().online)
            error = "The network cannot be reached";
        // A bad header has set the error in Prepare already, and then nothing is sent.
        if (easy && error.empty()) {
            if (!Exchange())
                return;
            Judge();
        }
        // Only success fills the text; part of a failed reply stays in `received`.
        if (error.empty())
            text = std::move(received);
        done = true;
    }

    bool done = false;
    std::string error;
    std::string received;
    std::string text;

private:
    static size_t Receive(const char* bytes, size_t, size_t count, Transfer* self)
    {
        // Taking fewer bytes than were offered makes curl stop with a write error, which Judge
        // reports as a reply that is too long.
        if (self->received.size() + count > self->longestReply)
            return 0;
        self->received.append(bytes, count);
        return count;
    }

    void AddHeader(const std::string& line)
    {
        // A line break would end this header and let the rest of the value pass for another one.
        if (line.find_first_of("\r\n") != std::string::npos)
            error = "A header holds a line break";
        else
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    /// Whether the exchange is over.
    bool Exchange()
    {
        constexpr int pollMilliseconds = 50;
        int running = 0;
        // A real device does what it can without waiting and comes back in the next frame. A
        // simulated one stays in the loop, sleeping up to 50 milliseconds at a time until the
        // network stirs.
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
            if (!Device::Facts().simulated)
                return false;
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        return true;
    }

    void Judge()
    {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // There is no message when curl_multi_perform itself failed, and that must count as a
        // failure too.
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

        if (result == CURLE_WRITE_ERROR)
            error = "The reply is too long";
        else if (result != CURLE_OK)
            error = curl_easy_strerror(result);
        else if (status < 200 || status > 299)
            error = fmt::format("HTTP status {}", status);
    }

    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers;
    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> multi;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy; ///< null for a local answer
    size_t longestReply = 0;
};

namespace {

// Weak, so that a request which nobody holds any longer is dropped instead of being finished.
std::vector<std::weak_ptr<WebRequest::Transfer>> underWay;

void WorkOnTransfers()
{
    std::erase_if(underWay, [](const std::weak_ptr<WebRequest::Transfer>& entry) {
        // Holds the transfer while it works, even if the last request lets go of it meanwhile.
        const std::shared_ptr<WebRequest::Transfer> transfer = entry.lock();
        if (transfer)
            transfer->Work();
        return !transfer || transfer->done;
    });
}

const PhaseHook work(Phase::Input, &WorkOnTransfers);

} // namespace

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer))
{
    underWay.push_back(this->transfer);
}

WebRequest WebRequest::Get(const std::string& url, const WebOptions& options)
{
    WebRequest request(std::make_shared<Transfer>());
    request.transfer->Prepare(url, options);
    return request;
}

WebRequest WebRequest::PostForm(const std::string& url, const WebFields& form, const WebOptions& options)
{
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", FormEncoded(name), FormEncoded(value));
    // Nothing is sent before the next round of Work, so the body can still be added after Get.
    WebRequest request = Get(url, options);
    request.transfer->SetBody(body);
    return request;
}

WebRequest WebRequest::AnswerLocally(std::string text)
{
    WebRequest request(std::make_shared<Transfer>());
    // With no curl handle, Work goes straight to handing this over as the text.
    request.transfer->received = std::move(text);
    return request;
}

bool WebRequest::IsDone() const
{
    return transfer->done;
}

bool WebRequest::Succeeded() const
{
    return transfer->done && transfer->error.empty();
}

const std::string& WebRequest::ErrorText() const
{
    return transfer->error;
}

const std::string& WebRequest::Text() const
{
    return transfer->text;
}

Wait WebRequest::operator co_await() const
{
    // The condition shares the transfer, so the wait stays valid if the request itself is gone.
    const auto answered = [transfer = transfer] { return transfer->done; };
    return Until(answered);
}

} // namespace Platform
