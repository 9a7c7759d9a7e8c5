/*
 * Implements the bounds, rotation, interpolation and angle helpers. Angles are degrees at the
 * interface and become radians only around the trigonometric calls. Degenerate input, such as a
 * zero-length axis or equal interpolation ends, is caught before a division and gets a fixed
 * result.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Bounds::Encapsulate(const Vec3& p) {
    // Both corners are taken before center changes, since min() and max() derive from it. On one
    // axis, center 0 and extent 1 with a point at 3 give corners -1 and 3, so center 1 and extent
    // 2.
    const Vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

namespace math {

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-9f) return Quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * Deg2Rad, axis / len);
}

// The rightmost factor acts first, which gives the order z, x, y.
Quat Euler(const Vec3& d) { return AngleAxis(d.y, Up) * AngleAxis(d.x, Right) * AngleAxis(d.z, Forward); }

Vec3 EulerAngles(const Quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. R = Ry * Rx * Rz.
    const float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    const float m20 = m[0][2], m00 = m[0][0];
    float x, y, z;
    const float sx = std::clamp(-m12, -1.f, 1.f);
    x = std::asin(sx);
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, y and z turn about the same axis and cannot be told apart,
        // so y takes the whole turn and z is 0.
        y = std::atan2(-m20, m00);
        z = 0;
    }
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.f);
        if (r < 0) r += 360.f;
        // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
        if (r >= 360.f) r -= 360.f;
        return r;
    };
    return {wrap(x * Rad2Deg), wrap(y * Rad2Deg), wrap(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-9f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so another axis stands in: Up, or
    // Right when forward is itself nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? Up : Right, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return 2.f * std::acos(d) * Rad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // The step is a fraction of the full angle: 30 degrees of a 90 degree gap gives 1/3, and the
    // cap at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.f, maxDegrees / angle));
}

float MoveTowards(float c, float t, float d) {
    if (std::abs(t - c) <= d) return t;
    return c + (t > c ? d : -d);
}

Vec3 MoveTowards(const Vec3& c, const Vec3& t, float d) {
    const Vec3 delta = t - c;
    const float dist = glm::length(delta);
    if (dist <= d || dist < 1e-9f) return t;
    return c + delta / dist * d;
}

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
// floor makes negative input wrap upwards: -30 with length 360 gives 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }
float DeltaAngle(float c, float t) {
    float d = Repeat(t - c, 360.f);
    // Picks the shorter way round: from 10 to 350 is 340, which becomes -20.
    if (d > 180.f) d -= 360.f;
    return d;
}
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
bool Approximately(float a, float b) {
    // The tolerance is relative, with a floor of 8e-6 that governs until magnitudes exceed 8.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8);
}
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

}  // namespace math
}  // namespace engine
