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
#include <ctime>
#include <cmath>
#include <string_view>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/HomeTakesTap.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program to its end; false when it could not start or failed.
// env: the child's environment (null: this process's).
bool RunOnce(std::vector<std::string> args, double& wallSeconds, double& cpuSeconds, char** env = nullptr) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), env ? env : environ);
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

// This process's environment with no display: the game then opens no
// window and draws its frames offscreen, back to back at a fixed 1/60 s.
std::vector<std::string> OffscreenEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("SDL_VIDEODRIVER=") ||
            v.starts_with("SDL_AUDIODRIVER="))
            continue;
        env.emplace_back(v);
    }
    env.push_back("SDL_VIDEODRIVER=x11");
    env.push_back("SDL_AUDIODRIVER=dummy");
    return env;
}

double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Frames of 1/60 s a launch on (a copy of) the data folder takes until its
// home screen takes a tap, counted in this process by the same scenes; 0
// when it never does within 5 s.
int FramesUntilHomeTakesTap(const fs::path& data, double& stepsCpuMs) {
    const fs::path copy = fs::temp_directory_path() / "kelvorn-bench-start-count";
    fs::remove_all(copy);
    fs::copy(data, copy, fs::copy_options::recursive);
    int frames = 0;
    {
        ke::PrefStore store;
        store.Open(copy);
        ke::Prefs::Install(&store);
        ke::SdkSettings sdk = ke::SdkSettings::ForGame(copy);
        sdk.network = ke::NetworkMode::Offline;
        ke::SdkSettings::Install(sdk);
        {
            ke::Engine engine;
            kelvorn::StartGame();
            stepsCpuMs = 0;
            for (int i = 1; i <= 300 && frames == 0; ++i) {
                const double t0 = ThreadCpuMs();
                engine.Step(1.0f / 60.0f);
                stepsCpuMs += ThreadCpuMs() - t0;
                if (bench::HomeTakesTap()) frames = i;
            }
        }
        ke::SdkSettings::Install({});
        ke::Prefs::Install(nullptr);
    }
    fs::remove_all(copy);
    return frames;
}

// Offscreen starts of a new process each. program 0: the game's binary
// asked for its usage (the floor: loading it and its libraries, then out);
// 1: the game to its first drawn frame (a fresh data folder: a first start);
// 2: a later launch (the data folder of an earlier run) to the first frame at
// which the home screen takes a tap. Offscreen frames do not wait for the
// clock, so the fixed splash and title waits (0.1 s each, simulated) cost
// their frames' work only.
void BM_ColdStartOffscreen(benchmark::State& state) {
    const int program = static_cast<int>(state.range(0));
    std::vector<std::string> envText = OffscreenEnvironment();
    std::vector<char*> env;
    for (std::string& e : envText) env.push_back(e.data());
    env.push_back(nullptr);
    const fs::path data = fs::temp_directory_path() / "kelvorn-bench-start-offscreen";
    const fs::path earlier = fs::temp_directory_path() / "kelvorn-bench-start-earlier";
    int frames = 1;
    double stepsCpuMs = 0;
    if (program == 2) {
        // The earlier run: a first start that stays on the home screen.
        fs::remove_all(earlier);
        double w = 0, c = 0;
        if (!RunOnce({KE_GAME_APP, "--frames", "60", "--offline", "--data-dir", earlier.string()}, w, c, env.data())) {
            state.SkipWithError("the earlier run failed");
            return;
        }
        frames = FramesUntilHomeTakesTap(earlier, stepsCpuMs);
        if (frames == 0) {
            state.SkipWithError("the home screen never took a tap");
            return;
        }
    }
    double cpu = 0;
    for (auto _ : state) {
        std::vector<std::string> args{KE_GAME_APP, "--help"};
        if (program != 0) {
            fs::remove_all(data);
            if (program == 2) fs::copy(earlier, data, fs::copy_options::recursive);
            args = {KE_GAME_APP, "--frames", std::to_string(frames), "--offline", "--data-dir", data.string()};
        }
        double wall = 0, used = 0;
        if (!RunOnce(args, wall, used, env.data())) {
            state.SkipWithError("the program did not start or failed");
            break;
        }
        state.SetIterationTime(wall);
        cpu += used;
    }
    fs::remove_all(data);
    fs::remove_all(earlier);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = frames;
    // The game's own steps up to then, nothing drawn (counted in this process).
    if (program == 2) state.counters["steps_cpu_ms"] = stepsCpuMs;
    state.SetLabel(program == 0 ? "game binary, usage only" : program == 1 ? "first start, first frame" : "later launch, home takes a tap");
}
BENCHMARK(BM_ColdStartOffscreen)->ArgName("program")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

// Through the window (needs a display, e.g. Xvfb): a later launch, made as
// the game's binary makes it, to the first frame at which the home screen
// takes a tap (bench_start_home); its wall time less the 0.2 s of fixed
// waits (0.1 s splash, 0.1 s title) that a windowed start spends waiting.
// Beside it, in the same run, the trivial SDL program's start.
void BM_ColdStartWindowToHome(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "kelvorn-bench-start-window";
    const fs::path earlier = fs::temp_directory_path() / "kelvorn-bench-start-window-earlier";
    std::vector<std::string> envText = OffscreenEnvironment();
    std::vector<char*> offscreen;
    for (std::string& e : envText) offscreen.push_back(e.data());
    offscreen.push_back(nullptr);
    fs::remove_all(earlier);
    double w = 0, c = 0;
    if (!RunOnce({KE_GAME_APP, "--frames", "60", "--offline", "--data-dir", earlier.string()}, w, c, offscreen.data())) {
        state.SkipWithError("the earlier run failed");
        return;
    }
    double trivial = 0, cpu = 0;
    for (auto _ : state) {
        fs::remove_all(data);
        fs::copy(earlier, data, fs::copy_options::recursive);
        double wall = 0, used = 0;
        if (!RunOnce({KE_START_HOME, "--data-dir", data.string()}, wall, used)) {
            state.SkipWithError("no window, or the home screen never took a tap");
            break;
        }
        state.SetIterationTime(std::max(0.0, wall - 0.2));
        cpu += used;
        double tw = 0, tc = 0;
        if (RunOnce({KE_TRIVIAL_SDL_START}, tw, tc)) trivial += tw;
    }
    fs::remove_all(data);
    fs::remove_all(earlier);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor_trivial_ms"] = benchmark::Counter(trivial * 1e3, benchmark::Counter::kAvgIterations);
    state.SetLabel("later launch in a window, home takes a tap, less the 0.2 s of waits");
}
BENCHMARK(BM_ColdStartWindowToHome)->UseManualTime()->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
