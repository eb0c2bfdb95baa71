#pragma once
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

// Running a program of ours on untrusted input in a process of its own,
// held by the kernel to limits (set in the child before the program
// starts) and killed when it runs too long: whatever the input does to
// it, the game's own memory and time are not at stake.

// Limits the kernel holds the worker to; 0 leaves one unset.
struct WorkerLimits {
    std::uint64_t addressSpace = 0;  // bytes of address space (memory, mapped libraries included)
    std::uint64_t fileSize = 0;      // bytes of any one file it writes
    unsigned cpuSeconds = 0;
    unsigned openFiles = 0;
};

struct WorkerEnd {
    enum class Way { Exited, Died, TimedOut, Stopped, NotStarted };
    Way way = Way::NotStarted;
    int code = -1;        // the exit code (Exited) or the signal (Died)
    std::string output;   // its standard output and error, the first 4 KiB
    bool succeeded() const { return way == Way::Exited && code == 0; }
};

// Runs `program` with `args`, the descriptor `input` as its standard input
// (-1: nothing to read) and no other descriptor of ours. Waits until it
// ends, at most `seconds`, and kills it then, or as soon as `stop` is
// requested; it also dies with the calling thread. Always reaped before the
// call returns.
WorkerEnd runWorker(const std::string& program, const std::vector<std::string>& args, int input,
                    const WorkerLimits& limits, double seconds, std::stop_token stop = {});

// What happened, in a few words, for a worker that did not succeed.
std::string describeWorkerEnd(const WorkerEnd& end);
