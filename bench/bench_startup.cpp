#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/GameSession.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameC.h"

extern char** environ;

namespace {

// The curtain's timings are drawn at random: one seed gives every build the same boot.
constexpr int kSeed = 1;

// How many fixed-step frames a headless game needs to put the merge level up, counted in-process.
int HeadlessFramesToTheMergeLevel() {
    static const int frames = [] {
        GameOptions options;
        options.headless = true;
        options.seed = kSeed;
        GameSession session(options, std::make_unique<engine::MemoryStore>());
        if (!session.Start().empty()) return -1;
        auto shown = [&] {
            const engine::Scene* scene = session.engine().scenes().GetActiveScene();
            return scene && scene->name() == "Merge" && GameC::Instance() && !GameC::Instance()->levelChangeUnderWay();
        };
        while (!shown() && session.framesRun() < 60 * 30) session.Step();
        return shown() ? session.framesRun() : -1;
    }();
    return frames;
}

struct ProgramRun {
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    bool ok = false;
};

// Runs the program as a player's shell would start it, with a fresh save folder and its output
// thrown away.
ProgramRun RunTheProgram(const std::vector<std::string>& args) {
    const std::filesystem::path save = std::filesystem::temp_directory_path() / ("bb-bench-start-" + std::to_string(getpid()));
    std::filesystem::remove_all(save);
    // BB_GAME_PROGRAM runs another build of the program, for before-and-after figures in one run
    const char* program = std::getenv("BB_GAME_PROGRAM");
    std::vector<std::string> all{program && *program ? program : BB_GAME_PROGRAM, "--save-dir", save.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProgramRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            auto secondsOf = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
            run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
        }
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove_all(save);
    return run;
}

// From the shell to the program's exit, headless: after one frame (the cost of starting at all)
// and after the frames that put the merge level up. Wall time; the program's CPU as a counter.
void BM_HeadlessStartUp(benchmark::State& state, bool toTheMergeLevel) {
    const int frames = toTheMergeLevel ? HeadlessFramesToTheMergeLevel() : 1;
    if (frames < 0) {
        state.SkipWithError("the merge level never showed");
        return;
    }
    double cpu = 0.0;
    for (auto _ : state) {
        const ProgramRun run = RunTheProgram({"--headless", "--seed", std::to_string(kSeed), "--frames", std::to_string(frames)});
        if (!run.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpuSeconds;
    }
    state.counters["frames"] = frames;
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_HeadlessStartUp, one_frame, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessStartUp, to_the_merge_level, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
