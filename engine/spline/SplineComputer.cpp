/*
 * Turns control points into a chain of straight legs and samples it by distance. EnsureBuilt fills
 * vertices_ and along_, which holds the running length up to each vertex. SetPoints and Rebuild
 * only lower built_, and the next length or position query does the work. Percents are shares of
 * the chain's total length, not of the curve's own parameter.
 */
#include "engine/spline/SplineComputer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(engine::SplineComputer)

void SplineComputer::Configure(Fields& f) {
    f("splineType", type)("sampleRate", sampleRate);
    sampleRate = std::max(sampleRate, 1);
}

void SplineComputer::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    // From here on the children are ignored, even if the list given was empty.
    ownPoints_ = true;
    built_ = false;
}

void SplineComputer::Rebuild() { built_ = false; }

std::vector<Vec3> SplineComputer::ControlPoints() const {
    if (ownPoints_) return points_;
    std::vector<Vec3> out;
    for (const Transform* child : transform()->children()) out.push_back(child->position());
    return out;
}

int SplineComputer::PointCount() const { return static_cast<int>(ControlPoints().size()); }

void SplineComputer::EnsureBuilt() const {
    if (built_) return;
    // A path without points counts as built too, so children added later show up only after
    // Rebuild.
    built_ = true;
    const std::vector<Vec3> c = ControlPoints();
    vertices_.clear();
    along_.clear();
    if (c.empty()) return;
    vertices_.push_back(c.front());
    // With one sample per leg the inner loop below adds nothing and only the control points
    // remain. Three points at a rate of 10 give 1 + 2 * 10 = 21 vertices.
    const int samples = type == Type::CatmullRom ? std::max(sampleRate, 1) : 1;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        // The first and last legs lack an outer neighbour, so the end point itself stands in for
        // it.
        const Vec3& p0 = c[i == 0 ? 0 : i - 1];
        const Vec3& p3 = c[std::min(i + 2, c.size() - 1)];
        for (int k = 1; k < samples; ++k)
            vertices_.push_back(
                math::CatmullRom(p0, c[i], c[i + 1], p3, static_cast<float>(k) / static_cast<float>(samples)));
        vertices_.push_back(c[i + 1]);
    }
    along_.assign(vertices_.size(), 0.f);
    for (size_t i = 1; i < vertices_.size(); ++i)
        along_[i] = along_[i - 1] + glm::length(vertices_[i] - vertices_[i - 1]);
}

float SplineComputer::CalculateLength() const {
    EnsureBuilt();
    return along_.empty() ? 0.f : along_.back();
}

SplineComputer::Sample SplineComputer::Evaluate(double percent) const {
    EnsureBuilt();
    Sample s;
    s.percent = std::clamp(percent, 0.0, 1.0);
    if (vertices_.empty()) return s;
    s.position = vertices_.front();
    if (vertices_.size() < 2 || along_.back() <= 0.f) return s;
    const float d = static_cast<float>(s.percent) * along_.back();
    // The leg the distance falls on; a point exactly on a joint takes the leg after it,
    // so the start faces along the first leg.
    size_t i = 1;
    while (i + 1 < vertices_.size() && along_[i] <= d) ++i;
    // With running lengths 0, 4, 10 and a percent of 0.7, d is 7: the second leg is taken, len is
    // 6 and u is 0.5.
    const Vec3 leg = vertices_[i] - vertices_[i - 1];
    const float len = along_[i] - along_[i - 1];
    const float u = len > 0 ? std::clamp((d - along_[i - 1]) / len, 0.f, 1.f) : 1.f;
    s.position = vertices_[i - 1] + leg * u;
    if (len > 0) s.forward = leg / len;
    return s;
}

double SplineComputer::Travel(double percent, float distance) const {
    const float length = CalculateLength();
    // A path without length counts as finished, which also avoids dividing by zero.
    if (length <= 0.f) return 1.0;
    return std::clamp(percent + static_cast<double>(distance) / static_cast<double>(length), 0.0, 1.0);
}

}  // namespace engine
