#pragma once
// Something agents keep clear of. A carving obstacle cuts its footprint (grown by the
// agent radius) out of the mesh: the mesh is rebuilt the frame after it is switched on
// or off or moves further than carvingMoveThreshold. A non-carving one leaves the mesh
// alone and agents steer around it as they do around each other.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshObstacle : public Component {
    ENGINE_COMPONENT(NavMeshObstacle)
public:
    enum class Shape { Box, Capsule };
    Shape shape = Shape::Box;
    Vec3 center{0};
    Vec3 size{1};         // box
    float radius = 0.5f;  // capsule
    float height = 2.f;   // capsule
    bool carving = false;
    float carvingMoveThreshold = 0.1f;

    void Configure(Fields& f) override;
    // World box around the obstacle.
    Bounds WorldBounds() const;
    // Footprint in world space (four corners for a box), base and top heights.
    void Footprint(Vec3 (&corners)[4], float& ymin, float& ymax) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
