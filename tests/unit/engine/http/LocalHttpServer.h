#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace testsupport {

// A small HTTP server on 127.0.0.1 at a port the system picks, serving:
//   /ok        200 "hello"          /missing   404
//   /redirect  302 to /ok           /redirect-missing  302 to /missing
//   /silent    answers nothing for a few seconds (or until the server stops)
//   /echo      200 with the request's method, X-Test header and body
// and any further pages given, as JSON.
class LocalHttpServer {
public:
    explicit LocalHttpServer(const std::map<std::string, std::string>& pages = {}) {
        for (const auto& [path, body] : pages)
            server_.Get(path, [body](const httplib::Request&, httplib::Response& res) { res.set_content(body, "application/json"); });
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server_.Get("/redirect-missing",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/missing"); });
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!stopping_ && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + " " + req.get_header_value("X-Test") + " " + req.body, "text/plain");
        });
        server_.set_keep_alive_max_count(1);  // close each connection, so stopping never waits on one
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // a stop before the server runs would be lost
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace testsupport
