/*
 * Rounds floats by their decimal digits, measures angles, searches object trees and draws the
 * edges of a box. Both RoundToPlaces overloads end in RoundDecimal, which works on an integer
 * taken from the printed number, not on the binary value. GetAnyComponentInChildren runs the
 * recursive FindInSubtree once per type name until one succeeds. DrawDebug and DrawGizmos each
 * hand BoxEdges a callback, so the box's geometry is written in one place.
 */
#include "game/core/MyExtensions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"

namespace game {
namespace {
// Rounds a float through its 7-significant-digit decimal text, so 0.35f (stored as
// 0.3499999...) rounds as the 0.35 a person reads.
double RoundDecimal(float value, int precision) {
    // Infinity and NaN print as words with no digits to parse, so they leave before the text step.
    if (!std::isfinite(value)) return value;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string s(buf);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    int exponent = 0;
    // Very small and large values print in exponent form: 1.5e-05 gives -5 here, the digit after
    // the dot makes it -6, and the mantissa becomes 15.
    if (auto e = s.find_first_of("eE"); e != std::string::npos) {
        exponent = std::atoi(s.c_str() + e + 1);
        s.erase(e);
    }
    if (auto dot = s.find('.'); dot != std::string::npos) {
        exponent -= static_cast<int>(s.size() - dot - 1);
        s.erase(dot, 1);
    }
    int64_t mantissa = std::strtoll(s.c_str(), nullptr, 10);
    // value = mantissa * 10^exponent
    if (-exponent > precision) {
        const int drop = -exponent - precision;
        // A mantissa of at most 7 digits is far below half of 10^19, so the result is zero;
        // leaving here also keeps pow within int64_t.
        if (drop > 18) return negative ? -0.0 : 0.0;
        int64_t pow = 1;
        for (int i = 0; i < drop; ++i) pow *= 10;
        int64_t q = mantissa / pow;
        const int64_t r = mantissa % pow;
        const int64_t half = pow / 2;
        // At precision 1, 0.35 has mantissa 35 and drop 1, so q is 3 and r equals half; the odd q
        // goes up to 4. For 0.25 the even q stays 2.
        if (r > half || (r == half && (q % 2) != 0)) ++q;
        mantissa = q;
        exponent = -precision;
    }
    const double result = static_cast<double>(mantissa) * std::pow(10.0, exponent);
    return negative ? -result : result;
}
}  // namespace

float MyExtensions::AngleBetween(const Vec3& a, const Vec3& b) {
    if (glm::length(a) < 1e-15f || glm::length(b) < 1e-15f) return 0.f;
    // Rounding can take the dot product of two unit vectors slightly past 1, where acos gives NaN.
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
    return std::acos(c) * engine::math::Rad2Deg;
}

float MyExtensions::RoundToPlaces(float v, int precision) { return static_cast<float>(RoundDecimal(v, precision)); }

engine::Vec3 MyExtensions::RoundToPlaces(const Vec3& v, int precision) {
    return {RoundToPlaces(v.x, precision), RoundToPlaces(v.y, precision), RoundToPlaces(v.z, precision)};
}

engine::Component* MyExtensions::FindInSubtree(const engine::GameObject* go, std::string_view typeName) {
    // An inactive object ends the search of its whole branch; its children are not visited.
    if (!go->activeInHierarchy()) return nullptr;
    if (auto* c = go->GetComponentByName(typeName)) return c;
    for (engine::Transform* child : go->transform()->children())
        if (auto* c = FindInSubtree(child->gameObject(), typeName)) return c;
    return nullptr;
}

engine::Component* MyExtensions::GetAnyComponentInChildren(const engine::GameObject* object,
                                                           std::initializer_list<std::string_view> typeNames) {
    // The order of names outweighs depth: with {A, B}, an A deep in the tree is returned before a
    // B on the object itself.
    for (auto name : typeNames)
        if (auto* c = FindInSubtree(object, name)) return c;
    return nullptr;
}

std::vector<engine::Transform*> MyExtensions::GetAllChildren(const engine::Transform* t) {
    std::vector<engine::Transform*> out;
    for (engine::Transform* child : t->children()) {
        // For children A, which holds A1, and B the result is A1, A, B; t itself is left out.
        auto below = GetAllChildren(child);
        out.insert(out.end(), below.begin(), below.end());
        out.push_back(child);
    }
    return out;
}

namespace {
void BoxEdges(const engine::Bounds& box,
              const std::function<void(const engine::Vec3&, const engine::Vec3&, const engine::Color&)>& line) {
    using engine::Color;
    using engine::Vec3;
    const Vec3 lo = box.center - box.extents, hi = box.center + box.extents;
    const Color flat[4] = {Color::Blue(), Color::Red(), Color::Yellow(), Color::Magenta()};
    // Each pass walks once round the box at one height, every line starting where the last one
    // ended, with the same four colours for bottom and top.
    for (const float y : {lo.y, hi.y}) {
        line({lo.x, y, lo.z}, {hi.x, y, lo.z}, flat[0]);
        line({hi.x, y, lo.z}, {hi.x, y, hi.z}, flat[1]);
        line({hi.x, y, hi.z}, {lo.x, y, hi.z}, flat[2]);
        line({lo.x, y, hi.z}, {lo.x, y, lo.z}, flat[3]);
    }
    line({lo.x, lo.y, lo.z}, {lo.x, hi.y, lo.z}, Color::White());
    line({hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, Color::Grey());
    line({hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, Color::Green());
    line({lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, Color::Cyan());
}
}  // namespace

void MyExtensions::DrawDebug(const engine::Bounds& box, float howLong) {
    BoxEdges(box, [howLong](const Vec3& a, const Vec3& b, const engine::Color& c) {
        engine::Debug::DrawLine(a, b, c, howLong);
    });
}

void MyExtensions::DrawGizmos(const engine::Bounds& box) {
    BoxEdges(box, [](const Vec3& a, const Vec3& b, const engine::Color&) {
        engine::Debug::DrawGizmoLine(a, b, engine::Color::Yellow());
    });
}

}  // namespace game
