// Read, Write and Verify against the emulated board paced like a 9600-baud
// line: how close each comes to the time its bytes need on the wire, and how
// much processor time the tool spends waiting for them; with the reply bytes
// held back as a USB serial adapter does for 0, 1 and 16 ms (its latency
// timer with low latency granted, and its default under Linux). Measured
// twice: the link's own sequences on a thread of this program, and whole
// px520-cli commands as a user runs them (start, port open, the wait for a
// quiet line, the transfer, the file).

#include "bench/QuietView.h"
#include "link/OperationMessages.h"
#include "link/Operations.h"
#include "model/ByteMap.h"
#include "model/ConfigImage.h"
#include "model/DefaultImage.h"
#include "model/TableSave.h"
#include "rules/DisplayPass.h"
#include "sim/BoardEmulator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRuns = 5;
constexpr double kBitsPerByte = 10.0;
constexpr double kBaud = 9600.0;
constexpr double kStorePauses = 32 * 0.010;
constexpr std::array kAdapterLatenciesMs{0, 1, 16};

double secondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double threadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

struct Figures {
    double wall = 0;
    double wire = 0;
    double cpu = 0;
    std::string outcome;
};

// One way of running an operation: its outcome's text and the processor
// time it took.
struct Run {
    std::string outcome;
    double cpu = 0;
};

struct Operation {
    const char* name;
    double pauses;
    std::function<Run()> run;
};

// Runs each operation kRuns times at each latency, prints the median run,
// and tells whether the targets at 0 and 1 ms hold: the ratio to the wire
// time, and where asked the share of processor time.
bool measure(BoardEmulator& board, const std::vector<Operation>& operations, bool cpuTarget) {
    std::printf("%-7s %10s %9s %9s %7s %9s %7s  %s\n", "", "latency ms", "wall ms", "wire ms",
                "ratio", "CPU ms", "CPU %", "outcome");
    bool met = true;
    for (const int latencyMs : kAdapterLatenciesMs) {
        board.setReplyLatency(std::chrono::milliseconds(latencyMs));
        for (const Operation& operation : operations) {
            std::vector<Figures> runs;
            for (int i = 0; i < kRuns; ++i) {
                const auto bytes = board.bytesReceived() + board.bytesSent();
                const auto began = Clock::now();
                const Run run = operation.run();
                Figures figures;
                figures.wall = Seconds(Clock::now() - began).count();
                figures.cpu = run.cpu;
                const auto moved = board.bytesReceived() + board.bytesSent() - bytes;
                figures.wire = static_cast<double>(moved) * kBitsPerByte / kBaud + operation.pauses;
                figures.outcome = run.outcome;
                runs.push_back(figures);
            }
            std::ranges::sort(runs, {}, &Figures::wall);
            const Figures& median = runs[runs.size() / 2];
            const double ratio = median.wall / median.wire;
            const double cpuShare = 100.0 * median.cpu / median.wall;
            if (latencyMs <= 1) {
                met = met && ratio <= 1.10 && (!cpuTarget || cpuShare < 5.0);
            }
            std::printf("%-7s %10d %9.1f %9.1f %7.3f %9.2f %7.2f  %s\n", operation.name, latencyMs,
                        median.wall * 1e3, median.wire * 1e3, ratio, median.cpu * 1e3, cpuShare,
                        median.outcome.c_str());
        }
    }
    return met;
}

// px520-cli with these arguments, its output thrown away: its exit code and
// the processor time of the whole process.
Run runCli(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), PX520_CLI_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        return {"cannot start px520-cli", 0};
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {"exit " + std::to_string(code), secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime)};
}

} // namespace

int main() {
    BoardEmulator board;
    // The pager holds what px520-cli makes of the file it verifies, so that
    // the verify goes through every block, with the sum a Read checks.
    ConfigImage memory = freshPagerImage();
    applyDisplayPass(memory);
    writeWord(memory, field::Checksum, imageChecksum(memory));
    board.setMemory(memory);
    board.setPaced(true);
    board.start();

    TCommPort port;
    QuietView view;
    const std::string portName = board.slavePath();
    ConfigImage image = memory;
    PagerOperations operations{port, view, image};
    const auto inProcess = [&](OperationOutcome (PagerOperations::*run)(const std::string&)) {
        return [&, run] {
            const double cpu = threadCpuSeconds();
            const OperationOutcome outcome = (operations.*run)(portName);
            return Run{outcomeMessage(outcome).value_or(OutcomeMessage{}).text.text(),
                       threadCpuSeconds() - cpu};
        };
    };
    std::printf("Link benchmark: emulated board paced at 9600 baud, median of %d runs\n\n", kRuns);
    std::printf("The link's sequences (CPU: the tool thread's)\n");
    const bool linkMet = measure(board,
                                 {{"Read", 0.0, inProcess(&PagerOperations::readPager)},
                                  {"Write", kStorePauses, inProcess(&PagerOperations::writePager)},
                                  {"Verify", 0.0, inProcess(&PagerOperations::verifyPager)}},
                                 true);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px520-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "pager.tbl").string();
    const std::string readInto = (folder / "read.tbl").string();
    saveTableFile(table, memory);
    // Each command finds the pager as the file has it.
    const auto command = [&](std::vector<std::string> arguments) {
        return [&board, &memory, arguments] {
            board.setMemory(memory);
            return runCli(arguments);
        };
    };
    std::printf("\npx520-cli commands (CPU: the whole process's)\n");
    const bool cliMet =
        measure(board,
                {{"Read", 0.0, command({"read", readInto, "--port", portName})},
                 {"Write", kStorePauses, command({"write", table, "--port", portName})},
                 {"Verify", 0.0, command({"verify", table, "--port", portName})}},
                false);
    std::filesystem::remove_all(folder);

    std::printf("\nTargets at 0 and 1 ms: link wall <= 1.10 x wire and CPU < 5 %% of wall %s; "
                "px520-cli wall <= 1.10 x wire %s\n",
                linkMet ? "met" : "NOT met", cliMet ? "met" : "NOT met");
    return 0;
}
