#pragma once
// Moves its object along a spline at a speed in units per second while following is on,
// turned about the up axis to face along the way. On reaching the end it stays there and
// raises onEndReached once, with the percent reached (1); the notice comes again only
// after the follower was given a path or a percent anew. Content form:
//   {"type": "SplineFollower", "followSpeed": 6, "follow": false}
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

class SplineFollower : public Component {
    ENGINE_COMPONENT(SplineFollower)
public:
    Ref<SplineComputer> spline;
    float followSpeed = 1.f;
    bool follow = true;
    Event<double> onEndReached;

    void Configure(Fields& f) override;

    // A new path (or none), from its start; following as it was.
    void SetSpline(SplineComputer* path);
    SplineComputer* GetSpline() const { return spline.get(); }
    double GetPercent() const { return percent_; }
    // Puts the object at that percent of the path.
    void SetPercent(double percent);

protected:
    void Update() override;

private:
    void Apply();
    double percent_ = 0;
    bool endReported_ = false;
};

}  // namespace engine
