/*
 * Runs an HTTP server on a thread of its own and passes each GET or POST to the test's handler.
 * The constructor returns once the server is running, so Url can be used at once.
 */
#include "tests/support/web_server.h"

#include <httplib.h>

#include <thread>

struct WebServer::Running {
    httplib::Server server;
    int port = 0;
    // Declared last and so destroyed first: it joins while the server it runs is still alive.
    std::jthread thread;
};

WebServer::WebServer(std::function<Reply(const Request&)> handler) : running(std::make_unique<Running>())
{
    const auto answer = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = handler({request.method,
                                     request.path,
                                     {request.headers.begin(), request.headers.end()},
                                     {request.params.begin(), request.params.end()}});
        response.status = reply.status;
        if (reply.withheld)
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(reply.body, "text/plain");
    };
    running->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
    // Bound here, before the thread starts, so that the port picked by the system is known before
    // listening begins.
    running->port = running->server.bind_to_any_port("127.0.0.1");
    running->thread = std::jthread([this] { running->server.listen_after_bind(); });
    // Without this wait a quick test could send a request, or destroy the server, before it runs.
    while (!running->server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer()
{
    // Ends listen_after_bind, without which the thread's join would never return.
    running->server.stop();
}

std::string WebServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(running->port);
}
