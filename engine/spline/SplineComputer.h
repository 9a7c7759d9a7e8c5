#pragma once
// A path laid in the scene. Its points are the object's children in their order (or points
// set from code), joined by straight lines or by a Catmull-Rom curve through every point,
// and it is sampled by a percent from 0 (the first point) to 1 (the last), spread evenly
// over the length, so a follower at a fixed speed covers equal percents in equal times.
// The curve is worked out on first use and again on Rebuild, not every frame: points that
// move afterwards need a Rebuild. Content form:
//   {"type": "SplineComputer", "splineType": "CatmullRom", "sampleRate": 10}
// with the children "P0", "P1", ... as the points.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SplineComputer : public Component {
    ENGINE_COMPONENT(SplineComputer)
public:
    enum class Type { Linear, CatmullRom };
    struct Sample {
        Vec3 position{0};
        // Unit direction of travel there (forward of the first leg on a path of one point).
        Vec3 forward{0, 0, 1};
        double percent = 0;
    };

    Type type = Type::CatmullRom;
    // Curve samples between two points.
    int sampleRate = 10;

    void Configure(Fields& f) override;

    // Points in world space from now on, in place of the children.
    void SetPoints(std::vector<Vec3> points);
    void Rebuild();
    int PointCount() const;
    float CalculateLength() const;
    // The path at a percent (clamped to 0..1).
    Sample Evaluate(double percent) const;
    // The percent reached by going `distance` along the path from `percent`, at most 1.
    double Travel(double percent, float distance) const;

private:
    void EnsureBuilt() const;
    std::vector<Vec3> ControlPoints() const;
    std::vector<Vec3> points_;
    bool ownPoints_ = false;
    mutable bool built_ = false;
    mutable std::vector<Vec3> vertices_;
    mutable std::vector<float> along_;
};

NLOHMANN_JSON_SERIALIZE_ENUM(SplineComputer::Type, {{SplineComputer::Type::Linear, "Linear"},
                                                    {SplineComputer::Type::CatmullRom, "CatmullRom"}})

}  // namespace engine
