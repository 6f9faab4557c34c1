#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

/// A real HTTP server on the loopback address. Its handler runs on the server's own threads.
class WebServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> form;
    };

    struct Reply {
        std::string body;
        int status = 200;
        bool withheld = false; ///< the connection closes without an answer, as when a reply is lost on the way
    };

    explicit WebServer(std::function<Reply(const Request&)> handler);
    ~WebServer();

    /// "http://127.0.0.1:port"
    std::string Url() const;

private:
    struct Running;

    std::unique_ptr<Running> running;
};
