#include "platform/worker_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxOutput = 4096;

// AddressSanitizer reserves terabytes of address space for its shadow, so
// a sanitized build cannot start a worker under an address-space limit.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceLimitWorks = false;
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif
#else
constexpr bool kAddressSpaceLimitWorks = true;
#endif

// Lowers a limit (never above the hard limit already in force, which only
// a privileged process could raise). Async-signal-safe.
void lower(int resource, std::uint64_t soft, std::uint64_t hard) {
    rlimit now{};
    if (getrlimit(resource, &now) != 0) return;
    rlimit wanted{rlim_t(soft), rlim_t(hard)};
    if (now.rlim_max != RLIM_INFINITY) {
        wanted.rlim_max = std::min(wanted.rlim_max, now.rlim_max);
        wanted.rlim_cur = std::min(wanted.rlim_cur, now.rlim_max);
    }
    setrlimit(resource, &wanted);
}

// The forked child up to exec: only async-signal-safe calls, since the
// game's other threads may have held any lock at the fork.
[[noreturn]] void becomeWorker(const char* program, char* const* argv, int input, int output,
                               const WorkerLimits& limits, pid_t game) {
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s) sigaction(s, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Dies with the thread that waits for it, so a killed game leaves no worker.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(127);
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    int in = input >= 0 ? input : open("/dev/null", O_RDONLY);
    if (in < 0 || dup2(in, 0) < 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0) _exit(127);
    if (close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 4096; ++fd) close(fd);
    lower(RLIMIT_CORE, 0, 0);
    if (limits.addressSpace && kAddressSpaceLimitWorks) lower(RLIMIT_AS, limits.addressSpace, limits.addressSpace);
    if (limits.fileSize) lower(RLIMIT_FSIZE, limits.fileSize, limits.fileSize);
    // Past the soft limit SIGXCPU ends it; a second later SIGKILL does.
    if (limits.cpuSeconds) lower(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1);
    if (limits.openFiles) lower(RLIMIT_NOFILE, limits.openFiles, limits.openFiles);
    execve(program, argv, environ);
    _exit(127);
}

// Reads what is there; false at the end of the output.
bool readSome(int fd, std::string& output) {
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, std::min(std::size_t(n), kMaxOutput - std::min(kMaxOutput, output.size())));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && errno == EAGAIN;
    }
}

void reap(pid_t pid, int& status) {
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

WorkerEnd awaitWorker(pid_t pid, int output, double seconds, std::stop_token stop) {
    WorkerEnd end;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(seconds, 0.0)));
    // Readable the moment the worker ends; without it (an old kernel) the
    // end is looked for in short steps once its output has closed.
    const int exited = int(syscall(SYS_pidfd_open, pid, 0));
    bool open = true;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            if (open) readSome(output, end.output);
            end.way = WIFEXITED(status) ? WorkerEnd::Way::Exited : WorkerEnd::Way::Died;
            end.code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline || stop.stop_requested()) {
            kill(pid, SIGKILL);
            reap(pid, status);
            end.way = now >= deadline ? WorkerEnd::Way::TimedOut : WorkerEnd::Way::Stopped;
            break;
        }
        // A stop is looked for every 20 ms.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        pollfd watch[2] = {{output, POLLIN, 0}, {exited, POLLIN, 0}};
        pollfd* first = open ? watch : watch + 1;
        nfds_t count = nfds_t(open) + nfds_t(exited >= 0);
        if (poll(first, count, int(std::min<long long>(left, count > 0 ? 20 : 1))) > 0 && open &&
            watch[0].revents != 0)
            open = readSome(output, end.output);
    }
    if (exited >= 0) close(exited);
    return end;
}

}  // namespace

WorkerEnd runWorker(const std::string& program, const std::vector<std::string>& args, int input,
                    const WorkerLimits& limits, double seconds, std::stop_token stop) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t game = getpid();
    const pid_t pid = fork();
    if (pid == 0) becomeWorker(program.c_str(), argv.data(), input, fds[1], limits, game);
    close(fds[1]);
    WorkerEnd end;
    if (pid > 0) {
        fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        end = awaitWorker(pid, fds[0], seconds, stop);
    }
    close(fds[0]);
    return end;
}

std::string describeWorkerEnd(const WorkerEnd& end) {
    switch (end.way) {
        case WorkerEnd::Way::Exited: {
            std::string line = end.output.substr(0, end.output.find('\n'));
            if (!line.empty()) return line;
            return end.code == 127 ? "it could not be started" : "it ended with code " + std::to_string(end.code);
        }
        case WorkerEnd::Way::Died: {
            const char* name = sigabbrev_np(end.code);
            return "it was ended by signal " + (name ? "SIG" + std::string(name) : std::to_string(end.code));
        }
        case WorkerEnd::Way::TimedOut: return "it took too long";
        case WorkerEnd::Way::Stopped: return "it was stopped";
        case WorkerEnd::Way::NotStarted: break;
    }
    return "it could not be started";
}
