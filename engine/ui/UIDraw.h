#pragma once
// How the window draws the interface: the fonts go into Dear ImGui's atlas once, then
// every frame the scene's canvases are laid out for the window size and drawn.
struct ImGuiIO;

namespace engine {
class Scene;
}

namespace engine::ui {

// Once, after the ImGui context exists and before its first frame.
void SetupFonts(ImGuiIO& io);
// Every frame, between ImGui::NewFrame() and ImGui::Render().
void Draw(Scene& scene, int width, int height);

}  // namespace engine::ui
