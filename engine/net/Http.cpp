#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"

namespace engine::net {

struct HttpRequestState {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
};

void HttpHandle::Cancel() {
    if (state_) state_->cancelled = true;
}
bool HttpHandle::IsCancelled() const { return state_ && state_->cancelled; }
bool HttpHandle::IsDone() const { return state_ && (state_->done || state_->cancelled); }

namespace {

constexpr int kWorkerCount = 4;

struct Job {
    HttpRequest request;
    std::shared_ptr<HttpRequestState> state;
    Http::Callback onCompleted;
    bool ownerBound = false;
    std::weak_ptr<ObjectLife> owner;
};

// Runs on the main thread: the one place a completion is called, so the owner's life
// token (written only by the main thread) is read without a race.
void Deliver(Job& job, const HttpResponse& response) {
    job.state->done = true;
    if (job.state->cancelled) return;
    if (job.ownerBound) {
        const auto life = job.owner.lock();
        if (!life || !life->alive) return;
    }
    if (job.onCompleted) job.onCompleted(response);
}

void Complete(std::shared_ptr<Job> job, HttpResponse response) {
    MainThread::Post([job = std::move(job), response = std::move(response)] { Deliver(*job, response); });
}

struct BodySink {
    std::vector<std::uint8_t>* body;
    std::size_t limit;  // 0: none
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t n = size * count;
    if (sink->limit > 0 && n > sink->limit - std::min(sink->limit, sink->body->size())) {
        sink->tooLarge = true;
        return 0;  // a short write makes curl stop the transfer
    }
    sink->body->insert(sink->body->end(), data, data + n);
    return n;
}

struct ProgressContext {
    const HttpRequestState* state;
    const std::atomic<bool>* stopping;
    std::chrono::steady_clock::duration stallLimit{};  // zero: none
    std::chrono::steady_clock::time_point lastByte = std::chrono::steady_clock::now();
    curl_off_t received = 0;
    bool stalled = false;
};

int OnProgress(void* user, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* ctx = static_cast<ProgressContext*>(user);
    if (ctx->state->cancelled || *ctx->stopping) return 1;
    const auto now = std::chrono::steady_clock::now();
    if (dlnow != ctx->received) {
        ctx->received = dlnow;
        ctx->lastByte = now;
    } else if (ctx->stallLimit.count() > 0 && now - ctx->lastByte > ctx->stallLimit) {
        ctx->stalled = true;
        return 1;
    }
    return 0;
}

class HttpWorkers {
public:
    HttpWorkers() {
        // The main-thread queue must outlive the workers that post into it.
        MainThread::HasPending();
        curl_global_init(CURL_GLOBAL_DEFAULT);
        for (int i = 0; i < kWorkerCount; ++i) threads_.emplace_back([this] { Run(); });
    }

    ~HttpWorkers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
        // Completions of requests that never finished die here, on the thread that made them.
        queue_.clear();
        dropped_.clear();
        curl_global_cleanup();
    }

    void Enqueue(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
            ++inFlight_;
        }
        wake_.notify_one();
    }

    int InFlight() const { return inFlight_; }

private:
    void Run() {
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            HttpResponse response = Perform(*job);
            std::lock_guard lock(mutex_);
            --inFlight_;
            // At shutdown nobody drains the main-thread queue any more; the job is handed
            // back so its completion is destroyed on the main thread with the workers.
            if (stopping_) dropped_.push_back(std::move(job));
            else Complete(std::move(job), std::move(response));
        }
    }

    HttpResponse Perform(const Job& job) {
        HttpResponse response;
        if (job.state->cancelled) {
            response.error = "cancelled";
            return response;
        }
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        if (!curl) {
            response.error = "could not create an HTTP session";
            return response;
        }
        CURL* h = curl.get();
        char errorText[CURL_ERROR_SIZE] = {};
        ProgressContext progress{job.state.get(), &stopping_};
        if (job.request.stallSeconds > 0.f)
            progress.stallLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(job.request.stallSeconds));
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : job.request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

        curl_easy_setopt(h, CURLOPT_URL, job.request.url.c_str());
        // Redirects may not leave the web either.
        const char* protocols = job.request.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        // curl's defaults already check both; said here so no later edit loses them.
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        BodySink sink{&response.body, job.request.maxBodyBytes};
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
        // Signals cannot be used for time-outs on worker threads.
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(h, CURLOPT_USERAGENT, "storegame");
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, &progress);
        if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
        if (job.request.timeoutSeconds > 0.f) {
            const long ms = std::max(1L, static_cast<long>(job.request.timeoutSeconds * 1000.f));
            curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, ms);
        }

        const CURLcode result = curl_easy_perform(h);
        if (result != CURLE_OK) {
            response.body.clear();
            response.code = 0;
            if (result == CURLE_ABORTED_BY_CALLBACK && progress.stalled)
                response.error = "timed out: nothing came for " + std::to_string(job.request.stallSeconds) + " s";
            else if (result == CURLE_ABORTED_BY_CALLBACK) response.error = "cancelled";
            else if (sink.tooLarge)
                response.error = "answer larger than " + std::to_string(job.request.maxBodyBytes) + " bytes";
            else if (result == CURLE_OPERATION_TIMEDOUT)
                response.error = std::string("timed out: ") + (errorText[0] ? errorText : curl_easy_strerror(result));
            else response.error = errorText[0] ? errorText : curl_easy_strerror(result);
            return response;
        }
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.code);
        if (response.code >= 400) {
            response.body.clear();
            response.error = "HTTP error " + std::to_string(response.code);
        }
        return response;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::shared_ptr<Job>> dropped_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> inFlight_{0};
};

std::unique_ptr<HttpWorkers>& Workers() {
    static std::unique_ptr<HttpWorkers> workers;
    return workers;
}

std::string& ServerBaseSetting() {
    static std::string base;
    return base;
}

HttpHandle Start(std::shared_ptr<Job> job) {
    HttpHandle handle(job->state);
    const bool allowed =
        job->request.httpsOnly ? Http::IsHttpsUrl(job->request.url) : Http::IsAllowedUrl(job->request.url);
    if (!allowed) {
        // The address itself is not repeated: it may carry a key.
        HttpResponse refused;
        refused.error = job->request.httpsOnly ? "address refused: only https is fetched"
                                               : "address refused: only http and https are fetched";
        Complete(std::move(job), std::move(refused));
        return handle;
    }
    auto& workers = Workers();
    if (!workers) workers = std::make_unique<HttpWorkers>();
    workers->Enqueue(std::move(job));
    return handle;
}

std::shared_ptr<Job> MakeJob(HttpRequest request, Http::Callback onCompleted) {
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    job->state = std::make_shared<HttpRequestState>();
    job->onCompleted = std::move(onCompleted);
    return job;
}

}  // namespace

HttpHandle Http::Get(HttpRequest request, Callback onCompleted) {
    return Start(MakeJob(std::move(request), std::move(onCompleted)));
}

HttpHandle Http::Get(const Object& owner, HttpRequest request, Callback onCompleted) {
    auto job = MakeJob(std::move(request), std::move(onCompleted));
    job->ownerBound = true;
    job->owner = owner.Life();
    return Start(std::move(job));
}

void Http::SetServerBase(std::string base) { ServerBaseSetting() = std::move(base); }
const std::string& Http::ServerBase() { return ServerBaseSetting(); }

std::string Http::ServerUrl(std::string_view path) {
    std::string url = ServerBaseSetting();
    while (!url.empty() && url.back() == '/') url.pop_back();
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    url += '/';
    url += path;
    return url;
}

namespace {
bool HasSchemePrefix(std::string_view url, std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    const char first = url[prefix.size()];
    return first != '/' && first != '?' && first != '#' && !std::isspace(static_cast<unsigned char>(first));
}
}  // namespace

bool Http::IsAllowedUrl(std::string_view url) {
    return HasSchemePrefix(url, "http://") || HasSchemePrefix(url, "https://");
}

bool Http::IsHttpsUrl(std::string_view url) { return HasSchemePrefix(url, "https://"); }

int Http::InFlight() {
    const auto& workers = Workers();
    return workers ? workers->InFlight() : 0;
}

void Http::Shutdown() { Workers().reset(); }

}  // namespace engine::net
