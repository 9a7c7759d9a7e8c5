#pragma once
// What a tester sees of a run: the closing report a headless run prints, and the same
// values by name for a script's waits ("screen", "checkouts", "state", ...).
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {
class Scene;
}

namespace storegame {

// What the run paid out: every drop of the money between two frames.
struct Spending {
    float last = -1;
    float spent = 0;
    void Frame();
};

// The vehicles the run sold, counted from the sale notice.
struct VehicleSales {
    int sold = 0;
    VehicleSales();
    ~VehicleSales();
    VehicleSales(const VehicleSales&) = delete;
    VehicleSales& operator=(const VehicleSales&) = delete;

private:
    engine::EventToken token_{};
};

class RunReport {
public:
    // The value a script can wait on, as the report shows it; nullopt for a name the report
    // does not know or a value the game cannot give yet (no save loaded).
    static std::optional<std::string> Value(const engine::Scene& scene, std::string_view name,
                                            const Spending& spending);
    // Whether Value() answers to the name.
    static bool Knows(std::string_view name);
    static void Print(const engine::Scene& scene, long frames, const Spending& spending, const VehicleSales& vehicles);
    // What the run put on disk: the save files written, every durable file (saves,
    // preferences, the cloud copy) and every flush to disk. The preferences' share follows
    // the writer thread's timing, so it is printed only when asked for.
    static void PrintDiskWrites();
};

}  // namespace storegame
