/*
 * Runs scenarios in child processes and prints their figures in tables beside the limits. Without
 * an argument, Benchmark starts this same program once or more for each scenario, and the bare
 * window program for comparison, and reads their output into one map of figures. With an argument,
 * main runs that single scenario in its own process. A table can only be printed after the
 * programs that feed it, since a figure that is absent shows as not measured.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include "bench/Measure.h"
#include "bench/Scenarios.h"
#include "platform/base/Log.h"

namespace tarsel {
namespace {

// Arithmetic on NaN gives NaN again, so a limit worked out from an absent figure is absent as
// well.
constexpr double kNotMeasured = std::numeric_limits<double>::quiet_NaN();
constexpr int kLaunches = 5;

// The keys are also the arguments that Benchmark passes to its children, so a renamed scenario has
// to change in both places.
const std::map<std::string, void (*)()> kScenarios = {
    {"launch", MeasureLaunch}, {"frames", MeasureFrames},       {"openings", MeasureOpenings},
    {"rest", MeasureRest},     {"logic", MeasureLogic},         {"deals", MeasureDeals},
    {"saves", MeasureSaves},   {"growth", MeasureMemoryGrowth}, {"pools", MeasurePools},
};

/// Runs the scenarios and prints their figures beside the targets.
class Benchmark {
 public:
  /// False when something could not be measured. A missed target is only printed.
  bool Run() {
    MeasureWindows();
    MeasureGameAlone();
    return complete_;
  }

 private:
  void MeasureWindows() {
    // The launches come first because they report the window's size, which the bare program needs
    // as its arguments.
    const double launch = MedianLaunchMillis("tarsel-bench", {"launch"});
    const double bareLaunch =
        MedianLaunchMillis("tarsel-bench-bare", {fmt::format("{:.0f}", Figure("window width")),
                                                 fmt::format("{:.0f}", Figure("window height"))});
    for (const char* scenario : {"frames", "openings", "rest"})
      RunProgram("tarsel-bench", {scenario});

    Heading(fmt::format("In a window of {:.0f} x {:.0f}", Figure("window width"),
                        Figure("window height")));
    const double bareFrame = Figure("bare frame");
    Line("median frame: busy play screen", Figure("play frame"), "ms", 2 * bareFrame, bareFrame);
    Line("median frame: scrolling leaderboard", Figure("leaderboard frame"), "ms", 2 * bareFrame,
         bareFrame);
    Line("median frame: scrolling trophy wall", Figure("trophy frame"), "ms", 2 * bareFrame,
         bareFrame);
    Line("launch to the first frame with input", launch, "ms", 2 * bareLaunch, bareLaunch);
    Line("peak memory, every screen opened", Figure("memory"), "MB", Figure("bare memory") + 100,
         Figure("bare memory"));
    Line("at rest: home screen", Figure("home at rest"), "%", 3);
    Line("at rest: play screen", Figure("play at rest"), "%", 3);

    Heading("Longest frame of a first opening");
    const std::string prefix = "open ";
    // The map is sorted, so the screens come in alphabetical order. The prefix selects them and is
    // cut off: "open settings" is printed as "settings".
    for (const auto& [name, millis] : figures_) {
      if (name.starts_with(prefix)) Line(name.substr(prefix.size()), millis, "ms", 33);
    }
  }

  void MeasureGameAlone() {
    for (const char* scenario : {"logic", "deals", "saves", "growth", "pools"})
      RunProgram("tarsel-bench", {scenario});
    Heading("Without drawing");
    Line("game logic in a frame, 99th percentile", Figure("logic"), "ms", 0.5);
    Line("a frame with no finger down", Figure("idle frame"), "us");
    Line("a frame with a finger resting on a block", Figure("resting finger"), "us");
    for (const std::string deal : {"can-drop deal", "can-clear deal", "multiple-clear deal"}) {
      Line(deal + ", 99th percentile", Figure(deal), "us", 50);
    }
    Line("a save with a year of daily challenges", Figure("save 1"), "ms", 25);
    // The limit grows with the first figure: if a save with one year takes 8 ms, two years may
    // take 20 ms.
    Line("a save with two years", Figure("save 2"), "ms", 2.5 * Figure("save 1"));
    Line(fmt::format("memory growth over {:.0f} games", Figure("games")), Figure("memory growth"),
         "MB", 2);

    Heading("The bot's median game");
    for (int level = 1; level <= 5; ++level) {
      Line(fmt::format("from pool {}", level), Figure(fmt::format("pool {}", level)), "drops");
    }
  }

  double MedianLaunchMillis(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
      // Parent and child read the same clock, so the difference covers starting the process as
      // well as the program's own start-up. One failed run makes the whole median count as not
      // measured.
      const double start = NowMillis();
      if (!RunProgram(program, arguments)) return kNotMeasured;
      launches.push_back(Figure("ready at") - start);
    }
    return Median(launches);
  }

  /// Runs a program that lies beside this one, and collects what it reports.
  bool RunProgram(const std::string& program, std::vector<std::string> arguments) {
    // The program's path goes in front as its argument zero. It is built from where this
    // executable lies, so the working directory does not matter.
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into the strings of arguments, which must not be changed or moved until
    // execv has run. The null pointer after them marks the end of the list.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
      dup2(ends[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      // Reached only when execv fails. Unlike exit, it does not flush output buffers copied from
      // the parent, which would print their text twice.
      _exit(EXIT_FAILURE);
    }
    // As long as the parent held this end open, the reading loop would never come to the end of
    // the output.
    close(ends[1]);
    FILE* output = fdopen(ends[0], "r");
    char name[100];
    // A line such as "16.500000 play frame" gives the value and then the rest of the line as the
    // name, up to 99 characters. A name reported again replaces its earlier value, as "ready at"
    // does with each launch.
    for (double value = 0; std::fscanf(output, "%lf %99[^\n]", &value, name) == 2;)
      figures_[name] = value;
    std::fclose(output);

    int status = 0;
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    // One failure marks the whole run as incomplete, yet the remaining scenarios are still run.
    complete_ = complete_ && succeeded;
    return succeeded;
  }

  double Figure(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? kNotMeasured : found->second;
  }

  static void Heading(const std::string& title) {
    fmt::print("\n{:<44}{:>10}{:7}{:>10}{:>10}\n", title, "game", "", "bare", "at most");
  }

  static void Line(const std::string& what, double value, const char* unit,
                   double limit = kNotMeasured, double bare = kNotMeasured) {
    const auto text = [](double number) {
      return std::isnan(number) ? "" : fmt::format("{:.2f}", number);
    };
    // A comparison with NaN is false, so a figure without a limit is never missed. A value equal
    // to its limit passes.
    const char* verdict = std::isnan(value) ? "not measured" : value > limit ? "MISSED" : "";
    fmt::print("  {:<42}{:>10} {:<6}{:>10}{:>10}  {}\n", what, text(value), unit, text(bare),
               text(limit), verdict);
    std::fflush(stdout);
  }

  std::map<std::string, double> figures_;
  bool complete_ = true;
};

int RunScenario(const std::string& name) {
  const auto scenario = kScenarios.find(name);
  if (scenario == kScenarios.end())
    throw std::runtime_error("there is no scenario \"" + name + "\"");
  // An exception in a frame is only logged, and would leave a figure for a broken screen.
  static bool failed = false;
  // The flag is static so that the sink, which captures nothing, can still reach it.
  Log::AddSink(
      [](LogLevel level, const std::string&) { failed = failed || level == LogLevel::Exception; });
  scenario->second();
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace tarsel

/// Prints all figures; with the name of a scenario, runs just that one, as for a profiler.
int main(int argc, char** argv) {
  // A frame that waits for the display measures the display.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  try {
    if (argc > 1) return tarsel::RunScenario(argv[1]);
    return tarsel::Benchmark().Run() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "The benchmark failed: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
