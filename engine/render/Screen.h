#pragma once
// The size of the drawing surface in pixels. The window sets it; headless runs keep a
// phone-like landscape default so camera math and layouts have a screen to work with.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        if (width > 0) width_ = width;
        if (height > 0) height_ = height;
    }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
