#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/core/Screen.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraMath : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        GameObject* go = scene.CreateGameObject("Cam");
        go->transform()->SetPosition({1, 2, -5});
        go->transform()->SetEulerAngles({20, 30, 0});
        cam = go->AddComponent<Camera>();
        cam->fieldOfView = 60;
    }
    Scene scene;
    Camera* cam = nullptr;
};
}  // namespace

TEST_F(CameraMath, WorldToScreenAndBackRoundTrips) {
    const Vec3 points[] = {{1, 2, 0}, {3, 1, 4}, {-2, 0, 10}, {0, 5, 2}, {6, -1, 20}};
    for (const Vec3& p : points) {
        const Vec3 s = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(s), p);
    }
}

TEST_F(CameraMath, ScreenFollowsTheEngineAxes) {
    // Straight ahead is the screen centre at its distance; right is +x and up is +y on
    // screen, with the origin at the bottom left.
    const Transform* t = cam->transform();
    const Vec3 ahead = cam->WorldToScreenPoint(t->position() + t->forward() * 7.f);
    ExpectNear(ahead, {640, 360, 7});
    EXPECT_GT(cam->WorldToScreenPoint(t->position() + t->forward() * 7.f + t->right()).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint(t->position() + t->forward() * 7.f + t->up()).y, 360);
    // The edges of the view: half the vertical field of view up is the top of the screen.
    const float tanHalf = std::tan(30.f * math::Deg2Rad);
    const Vec3 top = t->position() + t->forward() * 4.f + t->up() * (4.f * tanHalf);
    EXPECT_NEAR(cam->WorldToScreenPoint(top).y, 720, 0.01f);
    const Vec3 right = t->position() + t->forward() * 4.f + t->right() * (4.f * tanHalf * 1280.f / 720.f);
    EXPECT_NEAR(cam->WorldToScreenPoint(right).x, 1280, 0.01f);
}

TEST_F(CameraMath, RayThroughTheScreenCentreIsTheViewAxis) {
    const Ray r = cam->ScreenPointToRay(Vec2{640, 360});
    ExpectNear(r.direction, cam->transform()->forward());
    ExpectNear(r.origin, cam->transform()->position() + cam->transform()->forward() * cam->nearClipPlane);
    // Any screen point's ray passes through the world point it shows.
    const Vec3 p{3, 1, 4};
    const Vec3 s = cam->WorldToScreenPoint(p);
    const Ray q = cam->ScreenPointToRay(Vec2{s.x, s.y});
    const Vec3 toP = glm::normalize(p - q.origin);
    ExpectNear(toP, q.direction);
}

TEST_F(CameraMath, ProjectionPutsThePointWhereTheScreenMathSays) {
    const Vec3 p{3, 1, 4};
    const Vec4 clip = cam->viewProjectionMatrix() * Vec4(p, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    const Vec3 s = cam->WorldToScreenPoint(p);
    EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 1280, s.x, 0.01f);
    EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 720, s.y, 0.01f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    // Nearer points get smaller depth, as OpenGL's depth test expects.
    const Vec4 nearer =
        cam->viewProjectionMatrix() * Vec4(cam->transform()->position() + cam->transform()->forward(), 1);
    EXPECT_LT(nearer.z / nearer.w, ndc.z);
}

TEST_F(CameraMath, ANarrowScreenKeepsTheLandscapeHorizontalAngle) {
    // tan of half the horizontal angle a 60 degree camera shows at 16:9.
    const float landscapeHalfWidth = std::tan(30.f * math::Deg2Rad) * 16.f / 9.f;
    struct Shape {
        int w, h;
        float halfWidth;
    };  // halfWidth 0: the vertical angle holds
    const Shape shapes[] = {{1280, 720, landscapeHalfWidth}, {2340, 1080, 0},
                            {1024, 768, landscapeHalfWidth}, {1080, 1080, landscapeHalfWidth},
                            {720, 1280, landscapeHalfWidth}, {1080, 2340, landscapeHalfWidth}};
    const Transform* t = cam->transform();
    for (const Shape& s : shapes) {
        Screen::SetSize(s.w, s.h);
        const float aspect = static_cast<float>(s.w) / static_cast<float>(s.h);
        const float halfWidth = s.halfWidth > 0 ? s.halfWidth : std::tan(30.f * math::Deg2Rad) * aspect;
        const float halfHeight = halfWidth / aspect;
        const Vec3 ahead = t->position() + t->forward() * 4.f;
        const Vec3 rightEdge = ahead + t->right() * (4.f * halfWidth);
        const Vec3 topEdge = ahead + t->up() * (4.f * halfHeight);
        EXPECT_NEAR(cam->WorldToScreenPoint(rightEdge).x, static_cast<float>(s.w), 0.05f) << s.w << "x" << s.h;
        EXPECT_NEAR(cam->WorldToScreenPoint(topEdge).y, static_cast<float>(s.h), 0.05f) << s.w << "x" << s.h;
        EXPECT_NEAR(std::tan(cam->verticalFieldOfView() * math::Deg2Rad * 0.5f), halfHeight, 1e-4f)
            << s.w << "x" << s.h;
        // What is drawn, what a tap picks and what the screen math says stay one view.
        const Vec3 p = ahead + t->right() * (3.5f * halfWidth) - t->up() * (3.f * halfHeight);
        const Vec4 clip = cam->viewProjectionMatrix() * Vec4(p, 1);
        const Vec3 sp = cam->WorldToScreenPoint(p);
        EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(s.w), sp.x, 0.05f) << s.w << "x" << s.h;
        EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(s.h), sp.y, 0.05f) << s.w << "x" << s.h;
        const Ray r = cam->ScreenPointToRay(Vec2{sp.x, sp.y});
        ExpectNear(glm::normalize(p - r.origin), r.direction);
        ExpectNear(cam->ScreenToWorldPoint(sp), p);
    }
    // A wide angle on a tall screen stops short of folding the view over.
    Screen::SetSize(400, 4000);
    cam->fieldOfView = 120;
    EXPECT_LE(cam->verticalFieldOfView(), 160.f);
    EXPECT_GT(cam->verticalFieldOfView(), 120.f);
    Screen::SetSize(1280, 720);
}

TEST(CameraMain, TaggedEnabledCameraWinsElseFirstEnabled) {
    Scene scene;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = scene.CreateGameObject("A")->AddComponent<Camera>();
    GameObject* taggedGo = scene.CreateGameObject("B");
    Camera* tagged = taggedGo->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    taggedGo->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again, a camera keeps its place in creation order.
    Camera* later = scene.CreateGameObject("C")->AddComponent<Camera>();
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::main(&scene), first);
    EXPECT_NE(later, first);
}
