/*
 * Converts points between world, viewport and screen space, and builds the matrices that drawing
 * uses. The viewport functions do the geometry from the transform, verticalFieldOfView and aspect;
 * the screen functions only scale by the pixel size and pass on. Since the projection matrix takes
 * the same angle and aspect, a picked point agrees with what is drawn there. Enabled cameras stand
 * in a registry, which main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Registry.h"
#include "engine/core/Screen.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera)

void Camera::OnEnable() { Registry<Camera>::Join(this); }
void Camera::OnDisable() { Registry<Camera>::Leave(this); }

void Camera::Configure(Fields& f) {
    f("fieldOfView", fieldOfView)("nearClipPlane", nearClipPlane)("farClipPlane", farClipPlane)(
        "backgroundColor", backgroundColor)("cullingMask", cullingMask)("depth", depth);
}

Camera* Camera::main() { return main(Scene::Current()); }

Camera* Camera::main(const Scene* scene) {
    if (!scene) {
        Log::Error("Camera.main: no scene to look in");
        return nullptr;
    }
    Camera* first = nullptr;
    // The first active camera is only remembered, because a tagged one may still follow; a tagged
    // one ends the search at once.
    for (Camera* c : Registry<Camera>::Of(*scene)) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
    // A height of 0 is taken as 1, so the division stays defined.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

float Camera::verticalFieldOfView() const {
    const float a = aspect();
    if (a >= kReferenceAspect) return fieldOfView;
    // Half the width seen at distance 1 on the reference shape; dividing it by the real aspect
    // gives the half height needed. With 60 degrees on a 9:16 screen: 0.577 * 1.778 = 1.026, over
    // 0.5625 is 1.825, and twice its arc tangent is about 122.6 degrees.
    const float tanHalfWide = std::tan(fieldOfView * math::Deg2Rad * 0.5f) * kReferenceAspect;
    // Short of a straight angle, where the projection would fold over.
    constexpr float kMaxVertical = 160.f;
    return std::min(kMaxVertical, 2.f * std::atan(tanHalfWide / a) * math::Rad2Deg);
}

Mat4 Camera::worldToCameraMatrix() const {
    // The camera's pose without its scale: a scaled parent must not squash the view.
    const Mat4 pose = glm::translate(Mat4{1}, transform()->position()) * glm::mat4_cast(transform()->rotation());
    return glm::inverse(pose);
}

Mat4 Camera::projectionMatrix() const {
    // Camera space is left-handed (+z forward); the left-handed projection is OpenGL's
    // right-handed one with z mirrored, so depth and winding come out as OpenGL expects.
    return glm::perspectiveLH_NO(verticalFieldOfView() * math::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    const float tanHalf = std::tan(verticalFieldOfView() * math::Deg2Rad * 0.5f);
    const float z = view.z;
    // Points behind the camera mirror through it, as the phone engine's projection does.
    const float denom = std::abs(z) < 1e-6f ? 1e-6f : z;
    const float nx = view.x / (denom * tanHalf * aspect());
    const float ny = view.y / (denom * tanHalf);
    // The sides of the view lie at -1 and 1 before this step and at 0 and 1 after it, with the
    // centre at 0.5. The true z is returned, not the guarded divisor.
    return {nx * 0.5f + 0.5f, ny * 0.5f + 0.5f, z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// Undoes WorldToViewportPoint, with z as the depth along the forward axis. At 60 degrees and 16:9,
// viewport (1, 0.5, 10) lies about 10.26 to the right of the axis. A z of 0 gives the camera's
// position whatever x and y are.
Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const float tanHalf = std::tan(verticalFieldOfView() * math::Deg2Rad * 0.5f);
    const float z = viewport.z;
    const Vec3 view{(viewport.x * 2 - 1) * tanHalf * aspect() * z, (viewport.y * 2 - 1) * tanHalf * z, z};
    return transform()->position() + transform()->rotation() * view;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    const float tanHalf = std::tan(verticalFieldOfView() * math::Deg2Rad * 0.5f);
    const Vec3 dirView =
        glm::normalize(Vec3{(viewport.x * 2 - 1) * tanHalf * aspect(), (viewport.y * 2 - 1) * tanHalf, 1});
    const Quat rot = transform()->rotation();
    Ray r;
    r.direction = glm::normalize(rot * dirView);
    // Dividing by dirView.z stretches the step until its depth equals nearClipPlane, so rays near
    // the corners also start on the near plane and not on a sphere around the camera.
    r.origin = transform()->position() + rot * (dirView * (nearClipPlane / dirView.z));
    return r;
}

// The z of the screen point plays no part; the ray depends on x and y alone.
Ray Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay(
        {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), 0});
}

}  // namespace engine
