/*
 * Writes times as text, wraps angles, draws chances and turns the pointer into world points, rays
 * and interface hits. The pointer functions take the screen point from the current scene's input
 * system; GetMousePos adds a depth from the main camera, and GetMouseWorldPos and GetMouseRay pass
 * that point back to the same camera. The only state kept between calls here is the camera
 * reference in _mainCamera.
 */
#include "game/core/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerSystem.h"

namespace game {

std::string Utils::GetTimeStringFromSeconds(int seconds, std::string_view format) {
    const bool negative = seconds < 0;
    // Widened before the negation, because the lowest int has no positive counterpart in int. The
    // sign is not written: -90 gives the same text as 90.
    long long total = negative ? -static_cast<long long>(seconds) : seconds;
    const long long days = total / 86400, hours = (total / 3600) % 24, minutes = (total / 60) % 60, secs = total % 60;
    std::string out;
    auto two = [&](long long v) {
        char b[8];
        std::snprintf(b, sizeof b, "%02lld", v);
        out += b;
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Counts the repeats of one letter and leaves i on the last of them, so the loop's own ++i
        // lands on the next pattern character.
        auto run = [&] {
            size_t n = 1;
            while (i + n < format.size() && format[i + n] == c) ++n;
            i += n - 1;
            return n;
        };
        switch (c) {
            case 'd': {
                const size_t n = run();
                std::string d = std::to_string(days);
                while (d.size() < n) d.insert(d.begin(), '0');
                out += d;
                break;
            }
            case 'h': run() >= 2 ? two(hours) : void(out += std::to_string(hours)); break;
            case 'm': run() >= 2 ? two(minutes) : void(out += std::to_string(minutes)); break;
            case 's': run() >= 2 ? two(secs) : void(out += std::to_string(secs)); break;
            case '\\':
                if (i + 1 < format.size()) out += format[++i];
                break;
            case '\'':
            // Copies up to the matching quote and leaves i on it; with no closing quote, the rest
            // of the pattern is copied. A backslash in here is plain text.
            case '"': {
                const char q = c;
                while (++i < format.size() && format[i] != q) out += format[i];
                break;
            }
            default: out += c;
        }
    }
    return out;
}

std::string Utils::GetHourTime(float t) {
    const float shown = t > 46799.f ? t - 43200.f : t;
    const long long whole = static_cast<long long>(std::floor(shown));
    const long long hours = whole / 3600, minutes = (whole / 60) % 60;
    char buf[32];
    // The suffix is chosen by t, not by shown: 50400 has become 7200 and prints as 02:00, yet must
    // still read PM.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld%s", hours, minutes, t < 43200.f ? " AM" : " PM");
    return buf;
}

std::string Utils::FormatTime(float t) {
    // A countdown is never below 0; a time that is no number shows as 0, and one beyond any
    // wait is held where the whole-number conversion below is still defined.
    constexpr float longest = 1e9f;
    // Infinity also becomes 0 here and never reaches the cap below.
    if (!std::isfinite(t) || t < 0.f) t = 0.f;
    const long long whole = static_cast<long long>(std::min(t, longest));
    const long long minutes = whole / 60;
    const long long seconds = whole % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%s%lld", minutes, seconds <= 9 ? "0" : "", seconds);
    return buf;
}

float Utils::GetEuler360Rotation(float angle) {
    // 270 gives 450 - 360 = 90 and returns -90; -190 gives -10 + 360 = 350 and returns 170. The
    // two clamps below hold float rounding within one turn.
    float r = (angle + 180.f) - 360.f * std::floor((angle + 180.f) / 360.f);
    if (r < 0) r = 0;
    if (r > 360.f) r = 360.f;
    return r - 180.f;
}

void Utils::CleanChildrens(engine::Transform* transform) {
    if (!transform) return;
    const auto children = transform->children();
    for (engine::Transform* c : children) engine::Destroy(c->gameObject());
}

bool Utils::HandleRngDraw(float drawRarity, int luckModifier) {
    const float r = engine::Random::Simulation().Range(0.f, 100.f);
    // Each point of luck widens the chance by 0.05: drawRarity 10 with luckModifier 20 succeeds
    // for r up to 11.
    return drawRarity >= r - 0.05f * static_cast<float>(luckModifier);
}

engine::Camera* Utils::GetMainCamera() {
    // The lookup is repeated while the reference is empty, so a null result is not remembered.
    // While the kept camera lives, a change of main camera goes unnoticed.
    if (!_mainCamera) _mainCamera = engine::Camera::main();
    return _mainCamera.get();
}

namespace {
engine::Vec2 PointerPosition() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return engine::Vec2{0};
    const auto* input = scene->FindSystem<engine::input::InputSystem>();
    return input ? input->pointerPosition() : engine::Vec2{0};
}
}  // namespace

engine::Vec3 Utils::GetMousePos() {
    const engine::Vec2 p = PointerPosition();
    engine::Camera* camera = GetMainCamera();
    // The camera's distance from the plane z = 0: a camera at z = -10 gives 10.
    const float z = camera ? std::fabs(camera->transform()->position().z) : 0.f;
    return {p.x, p.y, z};
}

engine::Vec3 Utils::GetMouseWorldPos() {
    engine::Camera* camera = GetMainCamera();
    const engine::Vec3 p = GetMousePos();
    // Without a camera the caller gets the screen point itself, not a world position.
    return camera ? camera->ScreenToWorldPoint(p) : p;
}

engine::Ray Utils::GetMouseRay() {
    engine::Camera* camera = GetMainCamera();
    return camera ? camera->ScreenPointToRay(GetMousePos()) : engine::Ray{};
}

bool Utils::IsInputOverUI() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return false;
    // Every hit is looked at, topmost first: a see-through layer on top must not hide a
    // real widget below it.
    for (const auto& hit : scene->System<engine::ui::PointerSystem>().RaycastAll(PointerPosition()))
        if (hit.layer != 13) return true;
    // Reached when nothing was hit or when every hit was on layer 13.
    return false;
}

}  // namespace game
