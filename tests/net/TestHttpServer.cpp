/*
 * Runs an httplib server on a thread of its own and answers from a table that a test can fill
 * while it runs. A request is first counted by path, then goes to the status or delay pattern or
 * to the catch-all, which looks it up in the table. One mutex guards the table, the counts and the
 * stop flag, since handlers and the test run on different threads. Handlers wait on a condition
 * variable, so Stop() can wake them before it joins.
 */
#include "TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <stdexcept>

// The header only names this type; the unique_ptr to it needs the full definition where the
// constructor and destructor are compiled, so it stands above both.
struct TestHttpServer::Waiter {
    std::condition_variable cv;
};

TestHttpServer::TestHttpServer() : server_(std::make_unique<httplib::Server>()), waiter_(std::make_unique<Waiter>()) {
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++hits_[req.path];
        // Unhandled passes the request on to normal routing; this hook merely counts, so paths
        // that end in 404 are counted too.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status page " + std::string(req.matches[1]), "text/plain");
    });
    server_->Get(R"(/delay/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        Sleep(std::stoi(req.matches[1]));
        res.set_content("slow", "text/plain");
    });
    // Patterns are tried in the order they were added, so this one must stay last or it would
    // swallow /status and /delay.
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        // The route is copied and the lock released before the wait: Sleep locks the same mutex,
        // which a thread may not lock twice.
        Route route;
        {
            std::lock_guard lock(mutex_);
            const auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            route = it->second;
        }
        Sleep(route.delayMs);
        res.status = route.status;
        if (!route.location.empty()) res.set_header("Location", route.location);
        if (route.chunkBytes <= 0) {
            res.set_content(route.body, route.contentType.c_str());
            return;
        }
        // httplib calls the provider again with the offset reached until the full length is sent.
        // A body of 12 with chunkBytes 5 goes out as 5, 5 and 2. The lambda keeps its own copy of
        // the route because it runs after the handler has returned.
        res.set_content_provider(route.body.size(), route.contentType.c_str(),
                                 [this, route](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) Sleep(route.chunkDelayMs);
                                     const size_t n =
                                         std::min(route.body.size() - offset, static_cast<size_t>(route.chunkBytes));
                                     return sink.write(route.body.data() + offset, n);
                                 });
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server could not bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // This httplib has no wait_until_ready(): poll until the accept loop runs.
    for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!server_->is_running()) throw std::runtime_error("test server did not start");
}

TestHttpServer::~TestHttpServer() { Stop(); }

void TestHttpServer::Stop() {
    {
        // Setting the flag under the lock keeps a handler from missing the wake-up between its
        // test of the flag and its wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    waiter_->cv.notify_all();
    if (server_) server_->stop();
    // The destructor calls Stop() again; after the first join the thread is no longer joinable.
    if (thread_.joinable()) thread_.join();
}

void TestHttpServer::Sleep(int ms) {
    std::unique_lock lock(mutex_);
    // The mutex is free during the wait, so other requests go on. Once stopping_ is set, the wait
    // returns at once.
    waiter_->cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

void TestHttpServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

void TestHttpServer::ServeFiles(const std::filesystem::path& folder, const std::string& mountPoint) {
    server_->set_mount_point(mountPoint, folder.string());
}

std::string TestHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int TestHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int TestHttpServer::TotalHits() const {
    std::lock_guard lock(mutex_);
    int total = 0;
    for (const auto& [path, n] : hits_) total += n;
    return total;
}
