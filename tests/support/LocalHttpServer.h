#pragma once

#include <functional>
#include <httplib.h>
#include <stdexcept>
#include <string>
#include <thread>

namespace TestSupport {

/// A real HTTP server on 127.0.0.1 with an ephemeral port, serving the routes `routes` adds, for as long as
/// it lives. Needs the cpp-httplib headers (link PkgConfig::HTTPLIB).
class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::function<void(httplib::Server&)>& routes) {
        routes(server);
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            throw std::runtime_error("cannot bind a local test port");
        }
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() before the loop runs would be lost and leave the thread in accept() for good.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LocalHttpServer() {
        server.stop();
        thread.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

} // namespace TestSupport
