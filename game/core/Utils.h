#pragma once
// Stateless helpers: time texts, angle wrap, child clean-up, chance draws, shuffles and
// the pointer and camera lookups that interaction code shares.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace engine {
class Camera;
}

namespace game {

class Utils {
public:
    // The scene's main camera, looked up once and kept until it is destroyed.
    static engine::Camera* GetMainCamera();
    // The pointer's screen point taken into the world at the main camera's depth.
    static engine::Vec3 GetMouseWorldPos();
    // The main camera's ray through the pointer.
    static engine::Ray GetMouseRay();
    // The pointer is over an interface element that is not on the see-through layer 13.
    static bool IsInputOverUI();

    // A span of whole seconds written with a custom time-span pattern such as "hh\:mm"
    // (d, dd, h, hh, m, mm, s, ss; "\x" and quoted text are literal).
    static std::string GetTimeStringFromSeconds(int seconds, std::string_view format);
    // 12-hour clock: 46800 -> "01:00 PM", 0 -> "00:00 AM", 43200 -> "12:00 PM".
    static std::string GetHourTime(float secondsSinceMidnight);
    // Minutes and two-digit seconds: 125.7 -> "2:05"; hours are not split off.
    static std::string FormatTime(float seconds);
    // 0 for an empty range (max equal to min), where the ratio has no value.
    static float NormalizeValue(float value, float max, float min) {
        return max == min ? 0.f : (value - min) / (max - min);
    }
    // The angle wrapped into [-180, 180).
    static float GetEuler360Rotation(float angle);
    // Destroys every child's object (at the end of the frame).
    static void CleanChildrens(engine::Transform* transform);
    // True when drawRarity >= r - 0.05 * luckModifier, r drawn from [0, 100].
    static bool HandleRngDraw(float drawRarity, int luckModifier);

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

private:
    static engine::Vec3 GetMousePos();
    static inline engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace game
