#pragma once
// Draws a scene with OpenGL 3.3 core: every enabled camera in depth order, lit meshes,
// particles, the outlines of focused objects and the debug lines; then, inside the
// interface frame, the 3D text labels. Needs a current OpenGL context (a Window); the
// components it draws hold no GL state, so scenes run the same without one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Scene;

class Renderer {
public:
    struct Stats {
        int cameras = 0;
        int meshes = 0;
        int outlines = 0;
        int particles = 0;
        int lines = 0;
        int labels = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The 3D part of the frame into the current framebuffer of width x height pixels.
    void Render(Scene& scene, int width, int height);
    // Text labels into Dear ImGui's background list, before the interface is drawn into it:
    // between ImGui::NewFrame and ImGui::Render.
    void DrawOverlay(Scene& scene);
    // The framebuffer as RGBA rows from the top, after the frame is drawn and before it is shown.
    std::vector<uint8_t> ReadPixels(int width, int height) const;
    const Stats& stats() const { return stats_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Stats stats_;
};

// Writes RGBA rows (top first) as a PNG; false (logged) when the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
