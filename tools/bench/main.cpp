// What the engine adds to the cost of the physics. The aims: a tick costs at most 2.5 bare steps, and 2,000
// inactive objects add at most 10 per cent. Then the busiest level, played: neither its worst tick nor its
// start may cause a hitch that shows, which is one frame's time and six.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>

#include "busy_level.h"
#include "platform/installation.h"
#include "yard.h"

namespace {

constexpr int kTicksPerRun = 240;
constexpr int kRuns = 21;
constexpr const char* kBareStep = "bare step";
constexpr const char* kTick = "tick";
constexpr const char* kCrowdedTick = "tick beside 2000 inactive objects";
constexpr int kLevelRuns = 3;
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kLongestStartMs = 6 * kFrameMs;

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

void timeBusiestLevel() {
  platform::mountShippedResources();
  bench::LevelBench game;
  const bench::FrameTimes map = game.drawMap();
  fmt::print("lab map frame: median {:.1f} ms, worst {:.1f} ms, {} pixels unlike the frames drawn whole\n",
             map.medianMs, map.worstMs, map.differingPixels);
  const bench::BusiestLevel busiest = game.findBusiest();
  fmt::print("busiest level: {} ({} objects in the world)\n", busiest.level, busiest.objects);
  bench::LevelFigures worst;
  for (int run = 1; run <= kLevelRuns; ++run) {
    const bench::LevelFigures figures = game.play(busiest.level);
    fmt::print(
        "run {}: start {:.1f} ms (first frame {:.1f}), worst tick {:.2f} ms, worst tick and frame {:.1f} ms, "
        "median frame {:.1f} ms, {} pixels unlike the frames drawn whole, {}\n",
        run, figures.startMs, figures.firstFrameMs, figures.worstTickMs, figures.worstFrameMs,
        figures.medianFrameMs, figures.differingPixels, figures.won ? "won" : "not won");
    worst.startMs = std::max(worst.startMs, figures.startMs);
    worst.worstTickMs = std::max(worst.worstTickMs, figures.worstTickMs);
  }
  fmt::print("worst start: {:.1f} ms (at most {:.0f}), worst tick: {:.2f} ms (at most {:.1f})\n",
             worst.startMs, kLongestStartMs, worst.worstTickMs, kFrameMs);
}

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
  if (medians.size() == 3) {  // else some were filtered out
    fmt::print("2000 inactive objects add: {:.1f}%\n", 100 * (medians[kCrowdedTick] / medians[kTick] - 1));
    fmt::print("tick / bare step: {:.2f}\n", medians[kTick] / medians[kBareStep]);
  }
  timeBusiestLevel();
}
