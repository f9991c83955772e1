// Cold start to the first drawn frame: the game run for one frame in its
// window (a fresh data folder, so the first start a player sees), beside a
// trivial SDL program that opens the same window and presents one cleared
// frame, in the same run. Each start is a new process; wall time from the
// spawn to its exit, and the CPU time it used. Needs a display (DISPLAY, e.g.
// Xvfb); without one both fall back to whatever SDL finds.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program to its end; false when it could not start or failed.
bool RunOnce(std::vector<std::string> args, double& wallSeconds, double& cpuSeconds) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// program 0: the trivial SDL start; 1: the game to its first frame.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const bool game = state.range(0) != 0;
    const fs::path data = fs::temp_directory_path() / "kelvorn-bench-start";
    double cpu = 0;
    for (auto _ : state) {
        std::vector<std::string> args{KE_TRIVIAL_SDL_START};
        if (game) {
            fs::remove_all(data);
            args = {KE_GAME_APP, "--frames", "1", "--data-dir", data.string()};
        }
        double wall = 0, used = 0;
        if (!RunOnce(args, wall, used)) {
            state.SkipWithError("the program did not start or failed");
            break;
        }
        state.SetIterationTime(wall);
        cpu += used;
    }
    fs::remove_all(data);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.SetLabel(game ? "game, first frame" : "trivial SDL program");
}
BENCHMARK(BM_ColdStartToFirstFrame)->ArgName("game")->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
