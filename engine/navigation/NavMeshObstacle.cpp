/*
 * Turns an obstacle's shape and transform into an upright four-cornered footprint with base and
 * top heights, from which its world box is also taken. The obstacle is registered with the scene's
 * navigation system only while enabled.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

void NavMeshObstacle::Configure(Fields& f) {
    std::string s = shape == Shape::Capsule ? "Capsule" : "Box";
    f("shape", s)("center", center)("size", size)("radius", radius)("height", height)("carving", carving)(
        "carvingMoveThreshold", carvingMoveThreshold);
    // Any text other than Capsule gives a Box.
    shape = s == "Capsule" ? Shape::Capsule : Shape::Box;
}

void NavMeshObstacle::Footprint(Vec3 (&corners)[4], float& ymin, float& ymax) const {
    const Vec3 scale = glm::abs(transform()->lossyScale());
    const Vec3 c = transform()->TransformPoint(center);
    // A capsule takes the larger horizontal scale both ways: radius 0.5 at scale (1, 1, 3) gives
    // 1.5 along each axis.
    const Vec3 half = shape == Shape::Box ? size * 0.5f * scale
                                          : Vec3(radius * std::max(scale.x, scale.z), height * 0.5f * scale.y,
                                                 radius * std::max(scale.x, scale.z));
    // Only the turn about the vertical axis shapes the footprint.
    const Quat r = transform()->rotation();
    Vec3 fwd = r * Vec3(0, 0, 1);
    fwd.y = 0;
    // A forward axis pointing straight up or down flattens to nothing, and normalizing that would
    // divide by zero.
    fwd = glm::length(fwd) > 1e-4f ? glm::normalize(fwd) : Vec3(0, 0, 1);
    const Vec3 right(fwd.z, 0, -fwd.x);
    const float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) corners[i] = c + right * (half.x * sx[i]) + fwd * (half.z * sz[i]);
    ymin = c.y - half.y;
    ymax = c.y + half.y;
}

Bounds NavMeshObstacle::WorldBounds() const {
    Vec3 corners[4];
    float y0, y1;
    Footprint(corners, y0, y1);
    Bounds b{Vec3(corners[0].x, y0, corners[0].z), Vec3(0)};
    // Four corners at the top height and one at the base are enough to span the box.
    for (const Vec3& c : corners) b.Encapsulate({c.x, y1, c.z});
    return b;
}

void NavMeshObstacle::OnEnable() { scene()->System<NavMeshSystem>().Register(this); }
void NavMeshObstacle::OnDisable() {
    if (auto* s = scene()->FindSystem<NavMeshSystem>()) s->Unregister(this);
}

ENGINE_REGISTER_COMPONENT(NavMeshObstacle)

}  // namespace engine
