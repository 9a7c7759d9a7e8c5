// The real program under a virtual display: the demo scene must come out as a picture
// with the scene in it, not a single cleared colour.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

// Looks for the program in each folder listed in PATH, and answers false when the variable is not
// set. It checks that the file exists, not that it can be run.
bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string p = path;
    size_t start = 0;
    // With "/a:/b", 5 characters long, the pieces start at 0 and 3, and the next start is 6, which
    // ends the loop. The min turns "no further colon" into the end of the string, so the last
    // folder is tried too.
    while (start <= p.size()) {
        const size_t end = std::min(p.find(':', start), p.size());
        if (fs::exists(fs::path(p.substr(start, end - start)) / program)) return true;
        start = end + 1;
    }
    return false;
}

// The status is what pclose returns, so 0 means the command ran and exited with 0. It stays -1
// when the pipe could not be opened.
struct RunResult {
    int status;
    std::string output;
};

// Error output is merged into the same pipe, so a failed assertion can print everything the
// program said. The pipe is read to its end before pclose, which then waits for the command to
// exit.
RunResult Shell(const std::string& command) {
    RunResult r{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) r.output += buf;
    r.status = pclose(pipe);
    return r;
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder holds the picture and also serves as the program's data folder, so what a run
        // saves there goes away in TearDown.
        dir = fs::temp_directory_path() / ("storegame_shot_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};
}  // namespace

TEST_F(Runner, ScreenshotOfTheDemoSceneShowsTheScene) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path shot = dir / "shot.png";
    // STOREGAME_BINARY is a string literal joined in by the preprocessor. The single quotes keep
    // paths with spaces in one piece, and -a lets xvfb-run pick a free display number.
    const RunResult r = Shell("xvfb-run -a -s '-screen 0 1280x720x24' '" STOREGAME_BINARY "' --screenshot '" +
                              shot.string() + "' --frames 5 --scene Scenes/Demo --data-dir '" + dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frame time"), std::string::npos) << r.output;
    int w = 0, h = 0, n = 0;
    // The final 3 asks for RGB whatever the file holds, so the loop can step by 3 bytes. n reports
    // the channels in the file and must not be used as the step.
    unsigned char* px = stbi_load(shot.string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << "no PNG written: " << r.output;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    // Lit, coloured boxes give many shades; a blank or one-colour frame gives one or two.
    std::set<int> colours;
    size_t reddish = 0, outline = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = px + static_cast<size_t>(i) * 3;
        // Keeps the top 5 bits of each channel, so nearly equal shades count as one. For example
        // (200, 60, 40) becomes 25, 7 and 5, packed as 25829, and that pixel also counts as
        // reddish.
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        if (p[0] > 150 && p[1] < 90 && p[2] < 90) ++reddish;
        // No pixel can be counted twice, since reddish needs red above 150 and the outline needs
        // it below 20.
        if (p[0] < 20 && p[1] > 235 && p[2] < 20) ++outline;
    }
    stbi_image_free(px);
    EXPECT_GT(colours.size(), 50u);
    EXPECT_GT(reddish, 500u) << "the red box is missing";
    EXPECT_GT(outline, 300u) << "the focused box has no outline";
}

// This one has no xvfb-run check, because a headless run has to pass on a machine that lacks it.
TEST_F(Runner, HeadlessNeedsNoDisplayAndNoSoundDevice) {
    // With every display and sound driver made unusable, a headless run must still work.
    const RunResult r =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none SDL_AUDIODRIVER=none '" STOREGAME_BINARY
              "' --headless --frames 30 --scene Scenes/Demo --data-dir '" +
              dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames 30"), std::string::npos) << r.output;
}

TEST_F(Runner, ALabelBehindAWallIsNotDrawnAndOneInFrontOfItIs) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    // A content folder of one scene: the camera looks at a wall, one label stands before
    // it and one behind it, both well inside the picture.
    const fs::path content = dir / "content";
    // The wall is 0.2 thick around z = 6, so it fills 5.9 to 6.1. The label at z = 4 is in front
    // of it and the one at z = 9 is behind.
    fs::create_directories(content / "Scenes");
    {
        std::FILE* f = std::fopen((content / "Scenes" / "Labels.json").string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(R"({"objects": [
          {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60}]},
          {"name": "Wall", "position": [0, 0, 6], "scale": [20, 20, 0.2],
           "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#808080"}]},
          {"name": "Front", "position": [-1, 0, 4], "components": [{"type": "TextLabel3D", "text": "front", "size": 0.5}]},
          {"name": "Behind", "position": [1, 0, 9], "components": [{"type": "TextLabel3D", "text": "behind", "size": 0.5}]}
        ]})",
                   f);
        // Closing writes out the buffered text, which must be on disk before the program starts
        // and reads the scene.
        std::fclose(f);
    }
    const fs::path shot = dir / "labels.png";
    // The variable set in front of the command holds for this run alone and is passed on through
    // xvfb-run to the program.
    const RunResult r = Shell("STOREGAME_CONTENT='" + content.string() +
                              "' xvfb-run -a -s '-screen 0 1280x720x24' '" STOREGAME_BINARY "' --screenshot '" +
                              shot.string() + "' --frames 3 --scene Scenes/Labels --data-dir '" + dir.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    // The program's own count is checked, not the pixels. The leading space keeps a count such as
    // 11 from matching, and drawing both labels would give 2.
    EXPECT_NE(r.output.find(" 1 labels)"), std::string::npos) << r.output;
}
