// What the engine adds to the cost of the physics. The aims: a tick costs at most 2.5 bare steps, and 2,000
// inactive objects add at most 10 per cent.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>

#include "yard.h"

namespace {

constexpr int kTicksPerRun = 240;
constexpr int kRuns = 21;
constexpr const char* kBareStep = "bare step";
constexpr const char* kTick = "tick";
constexpr const char* kCrowdedTick = "tick beside 2000 inactive objects";

void addBenchmark(const char* name, std::function<std::unique_ptr<bench::Yard>()> makeYard) {
  const auto run = [makeYard](benchmark::State& state) {
    const std::unique_ptr<bench::Yard> yard = makeYard();
    yard->advance();  // the first step still builds the scene
    while (state.KeepRunning()) yard->advance();
  };
  benchmark::RegisterBenchmark(name, run)
      ->Iterations(kTicksPerRun)
      ->Repetitions(kRuns)
      ->ReportAggregatesOnly()
      ->Unit(benchmark::kMicrosecond);
}

class MedianKeeper : public benchmark::ConsoleReporter {
 public:
  MedianKeeper() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }

  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  // Interleaved, the three share whatever else the machine is doing.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.insert(arguments.begin() + 1, interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

  addBenchmark(kBareStep, bench::makeBareYard);
  addBenchmark(kTick, [] { return bench::makeEngineYard(0); });
  addBenchmark(kCrowdedTick, [] { return bench::makeEngineYard(2000); });
  MedianKeeper reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto& medians = reporter.medians;
  if (medians.size() < 3) return 0;  // some were filtered out
  fmt::print("2000 inactive objects add: {:.1f}%\n", 100 * (medians[kCrowdedTick] / medians[kTick] - 1));
  fmt::print("tick / bare step: {:.2f}\n", medians[kTick] / medians[kBareStep]);
}
