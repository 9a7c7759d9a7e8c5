/*
 * Drives Http against a server on the loopback address and checks what completions report and when
 * they run. Http::Get starts a transfer and returns; the completion runs on the test's own thread
 * while the scene ticks, so the tests wait by running frames up to a real-time limit. Http and the
 * main-thread queue are shared by the whole process, which is why the fixture stops and empties
 * them after each test. The cases cover errors, refused addresses, limits on size and time,
 * cancelling, destroyed owners and shutdown.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "support/TempFolder.h"

using testing_support::TempFolder;
#include "TestHttpServer.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "engine/net/ImageDecoder.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace engine::net;
using namespace std::chrono_literals;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        // Transfers stop before the queue is drained; the other way round, one that ended in
        // between could still leave work for the next test.
        Http::Shutdown();
        MainThread::Drain();
    }

    // Runs frames, sleeping a little between them as a real loop would, until `done`
    // holds or the real-time limit passes; returns the frames run.
    template <class F>
    int FramesUntil(F done, std::chrono::milliseconds limit = 5000ms) {
        // The limit is real time, because a tick claims 1/60 s however long it takes. With 5 ms of
        // sleep a frame, 5000 ms allow 1000 frames at most. Running out of time is not reported,
        // so callers check their own condition afterwards.
        const auto end = std::chrono::steady_clock::now() + limit;
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            scene.Tick(1.f / 60);
            ++frames;
            std::this_thread::sleep_for(5ms);
        }
        return frames;
    }

    // Comes back empty if no answer arrived within the default limit of FramesUntil, so callers
    // assert has_value() before they look at the response.
    std::optional<HttpResponse> GetAndWait(HttpRequest request) {
        std::optional<HttpResponse> result;
        Http::Get(std::move(request), [&](const HttpResponse& r) { result = r; });
        FramesUntil([&] { return result.has_value(); });
        return result;
    }

    Scene scene;
    TestHttpServer server;
};

TEST_F(HttpTest, GetDeliversTheBodyOnTheMainThreadInALaterFrame) {
    server.Serve("/hello", {200, "hello body"});
    std::optional<HttpResponse> result;
    std::thread::id calledOn;
    long calledInFrame = -1;
    const long requestFrame = Time::frameCount();
    // The request is filled by position: address, limit in seconds for the whole transfer,
    // headers.
    const HttpHandle handle = Http::Get({server.Url("/hello"), 5.f, {{"X-Test", "1"}}}, [&](const HttpResponse& r) {
        result = r;
        calledOn = std::this_thread::get_id();
        calledInFrame = Time::frameCount();
    });
    // Never inside the call, even if the worker were instant.
    std::this_thread::sleep_for(50ms);
    // No frame has run since the call, so even an answer that has already arrived must still be
    // waiting.
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(handle.IsDone());

    FramesUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok()) << result->error;
    EXPECT_EQ(result->code, 200);
    EXPECT_EQ(result->text(), "hello body");
    // This line runs on the thread that ticks the scene, so equal ids show that no worker made the
    // call.
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_GE(calledInFrame, requestFrame);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(server.Hits("/hello"), 1);
}

TEST_F(HttpTest, FailuresCompleteWithAnErrorAndNoBody) {
    // A port nobody listens on: the one a stopped server had.
    int closedPort = 0;
    {
        // The inner block matters: the server has to be destroyed, and its port released, before
        // the cases use the number.
        TestHttpServer gone;
        closedPort = gone.port();
    }
    // The answer is held back for 2000 ms, well beyond the 0.3 s that the timeout case allows.
    server.Serve("/slow", {200, "late body", 2000});
    struct Case {
        const char* name;
        HttpRequest request;
        long code;
        const char* errorPart;
    };
    const Case cases[] = {
        {"not found", {server.Url("/status/404"), 5.f, {}}, 404, "404"},
        {"server error", {server.Url("/status/500"), 5.f, {}}, 500, "500"},
        {"refused", {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", 5.f, {}}, 0, ""},
        {"timeout", {server.Url("/slow"), 0.3f, {}}, 0, "timed out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = GetAndWait(c.request);
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->ok());
        EXPECT_FALSE(r->error.empty());
        EXPECT_NE(r->error.find(c.errorPart), std::string::npos) << r->error;
        EXPECT_EQ(r->code, c.code);
        // For 404 and 500 the server does send a page, such as "status page 404", so an empty body
        // means that it was dropped.
        EXPECT_TRUE(r->body.empty());
        // A server that answered leaves its status in code, while a transfer without an answer has
        // 0 there; isNetworkError() must agree with that.
        EXPECT_EQ(r->isNetworkError(), c.code == 0);
    }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAddressesAreFetched) {
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
    // Besides foreign schemes the list has addresses with no scheme, no host or a leading space.
    // Some name this server's own port, so a plain HTTP request that slipped through would show up
    // in TotalHits() below.
    const std::string refused[] = {
        "ftp://" + hostPort + "/x",
        "file:///etc/passwd",
        "gopher://" + hostPort + "/",
        "telnet://" + hostPort,
        hostPort + "/x",
        "http://",
        "https:///path",
        " http://" + hostPort + "/x",
        "",
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Http::IsAllowedUrl(url));
        // A refusal comes through the completion like any other failure, so a caller needs only
        // one path for errors.
        const auto r = GetAndWait({url, 2.f, {}});
        ASSERT_TRUE(r.has_value());
        EXPECT_FALSE(r->ok());
        EXPECT_NE(r->error.find("refused"), std::string::npos) << r->error;
        EXPECT_TRUE(r->body.empty());
    }
    // Has to come before the redirect part, which does reach the server.
    EXPECT_EQ(server.TotalHits(), 0);
    EXPECT_TRUE(Http::IsAllowedUrl("HTTPS://example.com/a"));
    EXPECT_TRUE(Http::IsAllowedUrl("http://" + hostPort + "/x"));

    // A redirect may not lead out of the web either.
    TestHttpServer::Route redirect(302);
    // The first address is plain http and passes the check, so the scheme of the Location must be
    // judged as well.
    redirect.location = "file:///etc/passwd";
    server.Serve("/to-file", redirect);
    const auto r = GetAndWait({server.Url("/to-file"), 2.f, {}});
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->ok());
    EXPECT_TRUE(r->body.empty());
}

TEST_F(HttpTest, HttpsOnlyRequestsRefusePlainHttpAndBodiesAreBounded) {
    server.Serve("/ten", {200, "0123456789"});
    // The fourth field bounds the body in bytes, with 0 for no bound, and the fifth accepts https
    // alone.
    const auto plain = GetAndWait({server.Url("/ten"), 2.f, {}, 0, true});
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->ok());
    EXPECT_NE(plain->error.find("only https"), std::string::npos) << plain->error;
    // The refusal came before any connection, so nothing was sent in the clear.
    EXPECT_EQ(server.Hits("/ten"), 0);
    EXPECT_TRUE(Http::IsHttpsUrl("HTTPS://example.com/a"));
    EXPECT_FALSE(Http::IsHttpsUrl("http://example.com/a"));

    struct Case {
        std::size_t limit;
        bool ok;
    };
    // The body has ten bytes and the bound is inclusive: 10 lets it through and 9 does not. A body
    // over the bound is dropped whole, not cut to nine bytes.
    for (const Case c : {Case{0, true}, Case{10, true}, Case{9, false}, Case{1, false}}) {
        SCOPED_TRACE(c.limit);
        const auto r = GetAndWait({server.Url("/ten"), 2.f, {}, c.limit});
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->ok(), c.ok) << r->error;
        EXPECT_EQ(r->text(), c.ok ? "0123456789" : "");
        if (!c.ok) { EXPECT_NE(r->error.find("larger than"), std::string::npos) << r->error; }
    }
}

TEST_F(HttpTest, ASlowServerDoesNotStallFrames) {
    std::optional<HttpResponse> slow, fast;
    const auto started = std::chrono::steady_clock::now();
    Http::Get({server.Url("/delay/2000"), 0.f, {}}, [&](const HttpResponse& r) { slow = r; });
    Http::Get({server.Url("/delay/0"), 0.f, {}}, [&](const HttpResponse& r) { fast = r; });
    long framesWhenFastArrived = -1;
    const int frames = FramesUntil([&] {
        // The condition is tested before every frame, so it also serves as a probe for the frame
        // in which the fast answer was first seen. Comparing that with the frames run relies on
        // SetUp having reset the clock.
        if (fast && framesWhenFastArrived < 0) framesWhenFastArrived = Time::frameCount();
        return slow.has_value();
    });
    const auto elapsed = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(slow.has_value());
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(slow->text(), "slow");
    // Allows 100 ms of slack below the two seconds the server waits.
    EXPECT_GE(elapsed, 1900ms);
    // Frames kept coming while the slow answer was outstanding, and the quick request
    // did not queue behind it.
    EXPECT_GT(frames, 100);
    EXPECT_GE(framesWhenFastArrived, 0);
    // Had the fast request queued behind the slow one, it would have arrived in about the last
    // frame; half the count keeps the two outcomes well apart.
    EXPECT_LT(framesWhenFastArrived, frames / 2);
}

// The silence limit cuts a server that sends nothing, never one that keeps sending,
// however long the whole transfer takes; the whole-transfer limit still bounds that.
TEST_F(HttpTest, SilenceEndsARequestAndASteadyTrickleDoesNot) {
    TestHttpServer::Route trickle{200, std::string(12, 'x')};
    // The server waits before each piece except the first, so twelve single bytes take 11 * 250 ms
    // = 2.75 s.
    trickle.chunkBytes = 1;
    trickle.chunkDelayMs = 250;  // 3 s in all, never a second without a byte
    server.Serve("/trickle", trickle);
    server.Serve("/silent", {200, "late", 4000});
    struct Case {
        const char* name;
        HttpRequest request;
        bool ok;
    };
    // A total of 0 leaves the whole transfer unbounded, so that only the silence limit can end it.
    const auto request = [this](const char* path, float total, float stall) {
        HttpRequest r{server.Url(path), total, {}};
        r.stallSeconds = stall;
        return r;
    };
    // The trickle pauses 250 ms at a time, under its silence limit of 1 s, and so may run for 2.75
    // s. In the last case the same trickle meets a whole limit of 1 s and is cut although it never
    // falls silent.
    const Case cases[] = {
        {"a trickle outlasts its silence limit", request("/trickle", 0.f, 1.f), true},
        {"a silent server", request("/silent", 0.f, 0.5f), false},
        {"a trickle beyond the whole limit", request("/trickle", 1.f, 1.f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResponse> r;
        Http::Get(c.request, [&](const HttpResponse& got) { r = got; });
        FramesUntil([&] { return r.has_value(); }, 8000ms);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->ok(), c.ok) << r->error;
        if (c.ok) EXPECT_EQ(r->text(), std::string(12, 'x'));
        else EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
    }
}

class Requester : public Component {
    ENGINE_COMPONENT(Requester)
public:
    int completions = 0;
};

TEST_F(HttpTest, CancelAndADestroyedOwnerDropTheCompletion) {
    server.Serve("/later", {200, "later", 200});
    GameObject* go = scene.CreateGameObject("Requester");
    auto* owner = go->AddComponent<Requester>();
    // The same request with an owner that lives on. Its completion proves that the server has
    // answered, without which the two zeros at the end would mean little.
    Requester* watcher = scene.CreateGameObject("Watcher")->AddComponent<Requester>();
    int ownerCompletions = 0;
    Http::Get(*owner, {server.Url("/later"), 5.f, {}}, [&](const HttpResponse&) { ++ownerCompletions; });
    Http::Get(*watcher, {server.Url("/later"), 5.f, {}}, [watcher](const HttpResponse&) { ++watcher->completions; });
    int cancelled = 0;
    HttpHandle handle = Http::Get({server.Url("/later"), 5.f, {}}, [&](const HttpResponse&) { ++cancelled; });
    handle.Cancel();
    // Cancel closes the handle at once, with no frame in between.
    EXPECT_TRUE(handle.IsDone());
    scene.Destroy(go);
    scene.Tick(1.f / 60);  // the destroy takes effect at the end of this frame
    FramesUntil([&] { return watcher->completions > 0 && Http::InFlight() == 0; });
    // Further frames give a completion that was wrongly kept the chance to run before the counts
    // are read.
    for (int i = 0; i < 3; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(watcher->completions, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(ownerCompletions, 0);
}

TEST_F(HttpTest, ServedFilesComeBackAsBytesThatDecode) {
    TempFolder folder;
    // The last pixel has alpha 128, so a decoder that dropped alpha or multiplied the colours by
    // it would fail the comparison.
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    std::string png;
    ASSERT_NE(stbi_write_png_to_func(
                  [](void* ctx, void* data, int size) {
                      static_cast<std::string*>(ctx)->append(static_cast<const char*>(data), size);
                  },
                  &png, 2, 2, 4, pixels, 2 * 4),
              0);
    // Binary mode keeps the bytes as they are, and the unnamed stream is closed before the server
    // reads the file.
    std::ofstream(folder.path() / "pic.png", std::ios::binary) << png;
    const auto length = png.size();
    server.ServeFiles(folder.path());
    Http::SetServerBase(server.Url("/"));
    // The base ends in a slash and this path starts with one, yet a single slash must result; the
    // request below leaves the leading slash out and has to reach the same file.
    EXPECT_EQ(Http::ServerUrl("/files/pic.png"), server.Url("/files/pic.png"));

    const auto r = GetAndWait({Http::ServerUrl("files/pic.png"), 5.f, {}});
    ASSERT_TRUE(r.has_value());
    ASSERT_TRUE(r->ok()) << r->error;
    EXPECT_EQ(r->body.size(), length);
    const auto image = ImageDecoder::Decode(r->body);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(image->pixels.begin(), image->pixels.end()),
              std::vector<std::uint8_t>(std::begin(pixels), std::end(pixels)));
    // The base address outlives the fixture, so it is not left pointing at this test's server.
    Http::SetServerBase("");
}

}  // namespace
// Stands at global scope, which is why the unnamed namespace closes above and opens again below.
ENGINE_REGISTER_COMPONENT(Requester)

namespace {

TEST_F(HttpTest, ShutdownStopsTransfersAndDropsTheirCompletions) {
    int completions = 0;
    Http::Get({server.Url("/delay/3000"), 0.f, {}}, [&](const HttpResponse&) { ++completions; });
    Http::Get({server.Url("/delay/3000"), 0.f, {}}, [&](const HttpResponse&) { ++completions; });
    // Gives both requests time to get under way, so that Shutdown meets them during the three
    // seconds the server holds them.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Http::InFlight(), 2);
    Http::Shutdown();
    EXPECT_EQ(Http::InFlight(), 0);
    for (int i = 0; i < 3; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(completions, 0);
    // The workers come back for the next request.
    server.Serve("/again", {200, "again"});
    const auto r = GetAndWait({server.Url("/again"), 5.f, {}});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text(), "again");
}

}  // namespace
