#pragma once
// How the window draws the interface: the fonts go into Dear ImGui's atlas once, then
// every frame the scene's canvases are laid out for the window size and drawn.
#include <functional>
#include <string>

struct ImGuiIO;

namespace engine {
class Scene;
}

namespace engine::ui {

// Once, after the ImGui context exists and before its first frame.
void SetupFonts(ImGuiIO& io);
// Every frame, between ImGui::NewFrame() and ImGui::Render().
void Draw(Scene& scene, int width, int height);
// The ad placeholder of the local ad networks, over everything, while one shows.
void DrawAdPlaceholder(int width, int height);

// Where sprite pictures come from: the renderer hands back an ImGui texture id for a
// sprite name, or nullptr when it has none (the image is then drawn in its colour).
using SpriteResolver = std::function<void*(const std::string& sprite)>;
void SetSpriteResolver(SpriteResolver resolver);

}  // namespace engine::ui
