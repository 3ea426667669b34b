// Comparison registry and the reporter that prints the ratios after the usual table.
#include "comparison.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Comparison
{
    std::string measured;
    std::string reference;
};

// The list is a function-local static, built on the first call. RegisterComparison runs from
// static initializers in other source files, whose order the language leaves open, so a plain
// global list could be used before its constructor had run.
std::vector<Comparison>& Comparisons()
{
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Whether a run ended without a measurement: Benchmark 1.8 replaced the run's error_occurred by
// skipped, which also covers a run skipped with a message.
template <typename Run>
auto Unmeasured(const Run& run, int) -> decltype(run.skipped, bool())
{
    return run.skipped != decltype(run.skipped){};
}

// Fallback for older libraries. The caller passes 0, an int, so the overload above wins wherever
// skipped exists; where it does not, substitution drops that overload and 0 converts to long.
template <typename Run>
auto Unmeasured(const Run& run, long) -> decltype(run.error_occurred, bool())
{
    return run.error_occurred;
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median, reported after them, stands for the benchmark.
        for (const Run& run : runs) {
            // Runs of one name share one map entry and later ones overwrite it, so the median
            // replaces the single repetitions. The time per iteration comes in the run's own unit
            // and is stored in nanoseconds: 2.5 ms gives 2.5 / 1e3 * 1e9 = 2,500,000.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && !Unmeasured(run, 0))
                m_nanoseconds[run.run_name.str()] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                    1e9;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-58s %14s %14s %7s\n", "measured / reference", "measured", "reference",
                    "ratio");
        for (const Comparison& c : Comparisons()) {
            const auto measured = m_nanoseconds.find(c.measured);
            const auto reference = m_nanoseconds.find(c.reference);
            // A benchmark left out by a filter or skipped with an error has no entry, so its
            // comparison gets no line.
            if (measured == m_nanoseconds.end() || reference == m_nanoseconds.end())
                continue;
            std::printf("%-58s %11.0f ns %11.0f ns %7.3f\n", c.measured.c_str(), measured->second,
                        reference->second, measured->second / reference->second);
        }
    }

private:
    std::map<std::string, double> m_nanoseconds;
};

} // namespace

benchmark::internal::Benchmark* RegisterComparison(const std::string& name,
                                                   BenchmarkFunction measured,
                                                   const std::string& referenceName,
                                                   BenchmarkFunction reference)
{
    // The label contains the measured name, so one reference function can serve several
    // comparisons without their times sharing a map key.
    const std::string referenceLabel = name + " [reference: " + referenceName + "]";
    Comparisons().push_back({name, referenceLabel});
    benchmark::RegisterBenchmark(referenceLabel.c_str(), reference);
    return benchmark::RegisterBenchmark(name.c_str(), measured);
}

int main(int argc, char* argv[])
{
    // Widget benchmarks need a QApplication; without a display they run offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argc and argv first; the benchmark library then parses what
    // remains.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
