#pragma once
// The kit as a fresh run sees it: a scene, an empty data folder, the loopback server as
// the content server (plain http allowed for it alone) and a short time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TestHttpServer.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/net/Http.h"
#include "kit/Pivra.h"
#include "kit/PivraSettings.h"
#include "kit/Utils/Logger.h"
#include "support/FreshGame.h"
#include "support/TempFolder.h"

class KitFixture : public ::testing::Test {
protected:
    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        testing_support::StartFreshGame(folder.path());
        pivra::Pivra::Reset();
        pivra::Utils::Logger::Reset();
        pivra::PivraSettings::Reset();
        pivra::PivraSettings::SetAllowPlainHttp(true);
        pivra::PivraSettings::SetServerAddress(server.Url(""));
        pivra::PivraSettings::SetRequestTimeoutSeconds(1.f);
    }

    void TearDown() override {
        engine::net::Http::Shutdown();
        engine::MainThread::Drain();
        pivra::Pivra::Reset();
        pivra::PivraSettings::Reset();
        pivra::Utils::Logger::Reset();
    }

    // Runs frames, as a real loop would, until `done` holds or a few real seconds pass.
    template <class F>
    bool FramesUntil(F done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            scene.Tick(1.f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Index of the first log line containing `text` at or after `from`; -1 when none.
    int LineOf(std::string_view text, int from = 0) const {
        const auto& lines = log.Lines();
        for (int i = from; i < static_cast<int>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].text.find(text) != std::string::npos) return i;
        return -1;
    }

    void ServeConfig(const std::string& document, int status = 200, int delayMs = 0) {
        server.Serve(std::string("/") + kAppKey + "/config.json", {status, document, delayMs});
    }

    testing_support::TempFolder folder;
    engine::Scene scene;
    TestHttpServer server;
    engine::LogCapture log;
};
