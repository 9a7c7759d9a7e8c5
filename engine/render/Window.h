#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context and a Dear ImGui context
// for the interface. Only the runner opens one; nothing else in the engine needs it.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Scene;

class Window {
public:
    struct Options {
        std::string title = "Store";
        int width = 1280;
        int height = 720;
        bool resizable = true;
        bool vsync = false;  // the runner caps the frame rate itself
    };

    // nullptr (logged) when there is no display or no OpenGL 3.3 core context.
    static std::unique_ptr<Window> Open(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to the interface and to the engine's input; focus changes
    // go to the scene's components. False once the window has been asked to close.
    bool PollEvents(Scene& scene);
    // The interface frame: BeginFrame before drawing the interface, EndFrame after it
    // (renders it into the back buffer), Present shows the frame.
    void BeginFrame();
    void EndFrame();
    void Present();

    int width() const { return width_; }  // window size, the size input and layout use
    int height() const { return height_; }
    int drawableWidth() const { return drawableWidth_; }  // framebuffer pixels
    int drawableHeight() const { return drawableHeight_; }
    SDL_Window* handle() const { return window_; }
    const std::string& glVersion() const { return glVersion_; }
    const std::string& glRenderer() const { return glRenderer_; }

private:
    Window() = default;
    void UpdateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool imgui_ = false;
    int width_ = 0, height_ = 0, drawableWidth_ = 0, drawableHeight_ = 0;
    std::string glVersion_, glRenderer_;
};

}  // namespace engine
