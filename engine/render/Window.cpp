/*
 * Owns the SDL window, its OpenGL context and the Dear ImGui setup, and feeds them events. Open
 * builds these in order of dependence, and the destructor takes them down in reverse. A frame goes
 * through BeginFrame, EndFrame and Present, with interface calls made between the first two.
 * PollEvents passes input to ImGui and then to the game, unless an ad placeholder claims it.
 * UpdateSize keeps the window size, used for input and layout, apart from the drawable size in
 * real pixels.
 */
#include "engine/render/Window.h"

#include <GL/glcorearb.h>
#include <SDL.h>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/SdlInput.h"
#include "engine/core/Screen.h"
#include "engine/sdk/AdScreen.h"
#include "engine/ui/UIDraw.h"

namespace engine {

// Returns null after logging when SDL, the window or the context fails. Once w exists, an early
// return runs the destructor, which releases whatever was made so far.
std::unique_ptr<Window> Window::Open(const Options& options) {
    // Touches reach the input as fingers already; mouse events made up from them would
    // count the same finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("no window: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<Window> w(new Window());  // private constructor: make_unique cannot reach it
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        Log::Error("no window: {}", SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error("no OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // glGetString can return null, in which case the member keeps its earlier value.
    if (const auto* v = glGetString(GL_VERSION)) w->glVersion_ = reinterpret_cast<const char*>(v);
    if (const auto* r = glGetString(GL_RENDERER)) w->glRenderer_ = reinterpret_cast<const char*>(r);
    Log::Info("window {}x{} ({}), OpenGL {} on {}", options.width, options.height, SDL_GetCurrentVideoDriver(),
              w->glVersion_, w->glRenderer_);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file dropped into the working folder
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ui::SetupFonts(io);
    // Both backends need the ImGui context created above, and the OpenGL one also needs a current
    // GL context.
    ImGui_ImplSDL2_InitForOpenGL(w->window_, w->context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set only after both backends are up; it tells the destructor there is ImGui state to shut
    // down.
    w->imgui_ = true;
    w->UpdateSize();
    return w;
}

Window::~Window() {
    // ImGui goes first because its OpenGL backend deletes GL objects, which needs the context
    // still alive.
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On high-density displays the two sizes differ: a 1280x720 window may have a 2560x1440 drawable.
// Screen and input get the window size, the unit SDL reports mouse positions in; EndFrame uses the
// drawable size.
void Window::UpdateSize() {
    SDL_GetWindowSize(window_, &width_, &height_);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    Screen::SetSize(width_, height_);
    input::SetScreenSize(width_, height_);
}

// While an ad placeholder covers the screen, touches and clicks belong to it: a release
// on its close button closes it, and nothing reaches the game underneath.
namespace {
// Returns true when the event must not reach the game. Window and quit events take the default
// branch, so they are still passed on.
bool AdOnScreenTakes(const SDL_Event& e, int width_, int height_) {
    if (!sdk::AdScreen::IsShowing()) return false;
    switch (e.type) {
        case SDL_MOUSEBUTTONUP:
            // A mouse release that SDL made up from a touch is swallowed without a tap, since
            // SDL_FINGERUP already delivers that one.
            if (e.button.which != SDL_TOUCH_MOUSEID)
                sdk::AdScreen::TapAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y), width_, height_);
            return true;
        case SDL_FINGERUP:
            // Finger positions run from 0 to 1 across the window, so x = 0.5 in a 1280-wide window
            // becomes 640.
            sdk::AdScreen::TapAt(e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_),
                                 width_, height_);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        default: return false;
    }
}
}  // namespace

// Returns false once a quit or close was seen, but still drains the queue so later events are not
// lost.
bool Window::PollEvents(Scene& scene) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // The scene is told only when its focus state really changes, so repeated
                    // events do not notify it twice.
                    if (!scene.HasFocus()) scene.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (scene.HasFocus()) scene.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE: open = false; break;
                default: break;
            }
        }
        if (!AdOnScreenTakes(e, width_, height_)) input::HandleSdlEvent(e);
    }
    return open;
}

// The backends go first because ImGui::NewFrame uses the display size, timing and input they fill
// in.
void Window::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndFrame() {
    ImGui::Render();
    // Rendering before this may have left another viewport; the interface covers the whole
    // drawable.
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Kept apart from EndFrame so the finished frame can be read back first; after a swap the back
// buffer's contents are undefined.
void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
