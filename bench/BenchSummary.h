#pragma once
// A console report that keeps every run's figures, so a program can close with the lines
// that set a target's figure beside its baseline (and their ratio) once all runs are done.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double cpuSeconds = 0;   // per iteration
        double realSeconds = 0;  // per iteration
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0 || r.run_type != Run::RT_Iteration) continue;
            Figures f;
            const double n = static_cast<double>(r.iterations);
            f.cpuSeconds = r.cpu_accumulated_time / n;
            f.realSeconds = r.real_accumulated_time / n;
            for (const auto& [name, c] : r.counters) f.counters[name] = c.value;
            // Over repetitions the quietest run counts: load from elsewhere only ever adds.
            const auto it = runs_.find(r.benchmark_name());
            if (it == runs_.end() || f.cpuSeconds < it->second.cpuSeconds) runs_[r.benchmark_name()] = f;
        }
    }

    // Null when the run was filtered out or failed.
    const Figures* Find(const std::string& name) const {
        const auto it = runs_.find(name);
        return it == runs_.end() ? nullptr : &it->second;
    }
    double Counter(const std::string& run, const std::string& counter, double otherwise = 0) const {
        const Figures* f = Find(run);
        if (!f) return otherwise;
        const auto it = f->counters.find(counter);
        return it == f->counters.end() ? otherwise : it->second;
    }

private:
    std::map<std::string, Figures> runs_;
};

// Runs the benchmarks the command line asks for into `report`; false on an unknown argument.
inline bool RunInto(int argc, char** argv, KeepingReporter& report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    std::printf("\n");
    return true;
}

// One closing line: "what: figure (target ≤ limit): met" or "missed".
inline void Verdict(const char* what, double figure, const char* unit, double limit) {
    std::printf("%-58s %10.3f %-3s (target <= %g): %s\n", what, figure, unit, limit,
                figure <= limit ? "met" : "missed");
}

}  // namespace bench
