/*
 * Moves a percent along the spline on each update and places the object at the sampled point.
 * SetPercent places it at once, while SetSpline only resets the percent, so the object moves with
 * a later update or SetPercent.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(engine::SplineFollower)

void SplineFollower::Configure(Fields& f) { f("spline", spline)("followSpeed", followSpeed)("follow", follow); }

void SplineFollower::SetSpline(SplineComputer* path) {
    spline = path;
    percent_ = 0;
    endReported_ = false;
}

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    endReported_ = false;
    Apply();
}

void SplineFollower::Apply() {
    if (!spline) return;
    const SplineComputer::Sample s = spline->Evaluate(percent_);
    transform()->SetPosition(s.position);
    // Height is dropped so the object stays upright on slopes; a vertical leg leaves no direction
    // and the rotation stays as it was.
    const Vec3 flat{s.forward.x, 0.f, s.forward.z};
    if (glm::length(flat) > 1e-6f) transform()->SetRotation(math::LookRotation(flat));
}

void SplineFollower::Update() {
    if (!follow || !spline) return;
    if (percent_ < 1.0) {
        percent_ = spline->Travel(percent_, followSpeed * Time::deltaTime());
        Apply();
    }
    if (percent_ >= 1.0 && !endReported_) {
        // Set before raising, so a handler that calls SetSpline or SetPercent keeps its reset of
        // the flag.
        endReported_ = true;
        onEndReached.Raise(percent_);
    }
}

}  // namespace engine
