// storegame: the game's runner. Until the window build lands it runs headless only.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace {
void Usage() {
    std::puts("usage: storegame [--headless] [--frames N] [--data-dir DIR] [--seed S] [--scene NAME]");
}
}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    long frames = 600;
    std::string sceneName = "Scenes/Game";
    std::string dataDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless") headless = true;
        else if (a == "--frames") frames = std::strtol(next().c_str(), nullptr, 10);
        else if (a == "--seed") engine::Random::Seed(static_cast<uint32_t>(std::strtoul(next().c_str(), nullptr, 10)));
        else if (a == "--data-dir") dataDir = next();
        else if (a == "--scene") sceneName = next();
        else if (a == "--help" || a == "-h") { Usage(); return 0; }
        else { std::fprintf(stderr, "unknown option %s\n", a.c_str()); Usage(); return 2; }
    }
    if (!headless) {
        std::fprintf(stderr, "the window build is not available yet; run with --headless\n");
        return 2;
    }
    engine::Scene scene;
    scene.LoadFromResource(sceneName);
    for (long f = 0; f < frames; ++f) scene.Tick(1.f / 60.f);
    std::printf("frames %ld objects %zu\n", frames, scene.ObjectCount());
    return 0;
}
