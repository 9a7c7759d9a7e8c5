#pragma once
// A loopback HTTP server for tests: chosen routes with a status, body, delay and pace, files
// served from a folder, and "/status/N" and "/delay/MS" for any code or wait. Delays end
// early when the server stops, so a test never waits on a handler at teardown.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

class TestHttpServer {
public:
    struct Route {
        Route(int status_ = 200, std::string body_ = {}, int delayMs_ = 0)
            : status(status_), body(std::move(body_)), delayMs(delayMs_) {}
        int status = 200;
        std::string body;
        int delayMs = 0;
        std::string contentType = "text/plain";
        std::string location;  // sent as Location when set (redirects)
        // When set, the body goes out in pieces of this many bytes, chunkDelayMs apart: a
        // slow line that keeps sending.
        int chunkBytes = 0;
        int chunkDelayMs = 0;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Serve(const std::string& path, Route route);
    void ServeFiles(const std::filesystem::path& folder, const std::string& mountPoint = "/files");

    int port() const { return port_; }
    std::string Url(std::string_view path) const;
    int Hits(const std::string& path) const;
    int TotalHits() const;

    void Stop();

private:
    void Sleep(int ms);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    bool stopping_ = false;
    struct Waiter;
    std::unique_ptr<Waiter> waiter_;
};
