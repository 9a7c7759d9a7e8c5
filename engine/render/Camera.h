#pragma once
// A perspective camera on a scene object, looking along its forward (+z) axis.
// Screen points are in pixels with the origin at the bottom left and y up, as on the phone
// engine; their z is the distance in front of the camera along its forward axis.
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    // Vertical, degrees, as seen on a screen at least as wide as kReferenceAspect; see
    // verticalFieldOfView for narrower screens.
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    LayerMask cullingMask = Layers::All;
    float depth = 0;  // cameras draw in ascending depth; only the first clears to its colour

    void Configure(Fields& f) override;

    // The camera tagged "MainCamera" that is enabled, else the first enabled camera; nullptr
    // when the scene has none.
    static Camera* main();
    static Camera* main(const Scene* scene);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The landscape shape the game's views are framed for.
    static constexpr float kReferenceAspect = 16.f / 9.f;
    // The vertical angle the projection uses, in degrees. A screen narrower than the
    // reference (a phone held upright) opens it until the horizontal angle is the one the
    // reference shape shows, so what a landscape view frames at its sides (the products on a
    // counter, the customer beside it) stays on screen; wider screens keep fieldOfView.
    float verticalFieldOfView() const;

    // World to the camera's own space (+z forward), and the projection to OpenGL clip space.
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3{screen, 0}); }
    Ray ViewportPointToRay(const Vec3& viewport) const;

protected:
    // Joins the scene's registry of its type while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
