// Packs are unpacked by a worker process: the kernel holds it to its
// limits, it sees none of the game's descriptors, and a worker that dies,
// hangs or is stopped (the game closing) counts as a refusal that leaves
// nothing behind. Fake workers here are small shell scripts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mods/install_job.h"
#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "platform/files.h"
#include "platform/worker_process.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are created first, so paths under fresh folders work.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct WorkerCase {
    const char* what;
    // The scratch path is passed as $0, so scripts can write to it without knowing its name.
    std::string script;  // run by /bin/sh -c; $0 is a scratch file
    WorkerLimits limits;
    double seconds;
    WorkerEnd::Way way;
    // A timed-out worker reports -1 here.
    int code;             // exit code or signal
    std::string output;   // expected at the start of the output
};

TEST(WorkerProcess, IsHeldToItsLimitsAndSeesOnlyItsOwnDescriptors) {
    // The pid in the name keeps concurrent test runs from sharing scratch files.
    const fs::path scratch = fs::temp_directory_path() / ("zelk-worker-" + std::to_string(getpid()));
    WorkerLimits fileCap;
    fileCap.fileSize = 1 << 20;
    WorkerLimits cpuCap;
    cpuCap.cpuSeconds = 1;
    // head writes 2,000,000 bytes against a 1 MiB cap, so SIGXFSZ arrives first. The busy loop's
    // 30 s wall limit leaves the 1 s processor cap to act first. sleep 30 against 0.2 s must be
    // killed as a timeout.
    const WorkerCase cases[] = {
        {"exits with its code and says why", "echo refused: a link; exit 1", {}, 10, WorkerEnd::Way::Exited, 1,
         "refused: a link"},
        {"has only standard input, output and error open", "ls /proc/$$/fd | tr '\\n' ' '", {}, 10,
         WorkerEnd::Way::Exited, 0, "0 1 2 "},
        {"reads its input", "head -c 5", {}, 10, WorkerEnd::Way::Exited, 0, "input"},
        {"a file past the size cap ends it", "exec head -c 2000000 /dev/zero > \"$0\"", fileCap, 10,
         WorkerEnd::Way::Died, SIGXFSZ, ""},
        {"processor time past the cap ends it", "while :; do :; done", cpuCap, 30, WorkerEnd::Way::Died, SIGXCPU,
         ""},
        {"killed at the time limit", "exec sleep 30", {}, 0.2, WorkerEnd::Way::TimedOut, -1, ""},
    };
    const fs::path input = scratch.string() + ".in";
    writeFile(input, "input and more");
    for (const WorkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The input is reopened each pass, because a worker that reads it moves the shared offset.
        int fd = openRegularFile(input.string());
        ASSERT_GE(fd, 0);
        int extra = dup(fd);  // a descriptor of ours the worker must not get
        // The worker gets fd as its standard input, and scratch becomes $0 after the -c script.
        WorkerEnd end = runWorker("/bin/sh", {"-c", c.script, scratch.string()}, fd, c.limits, c.seconds);
        close(fd);
        close(extra);
        EXPECT_EQ(end.way, c.way) << describeWorkerEnd(end) << " / " << end.output;
        EXPECT_EQ(end.code, c.code) << describeWorkerEnd(end);
        EXPECT_EQ(end.output.substr(0, c.output.size()), c.output);
    }
    std::error_code ec;
    fs::remove(scratch, ec);
    fs::remove(input, ec);
}

// A mods folder with an installed mod, a pack and fake workers.
class FakeWorkers : public testing::Test {
protected:
    // The mods folder starts with one installed mod named Old Cool. The pack's contents are never
    // read by these workers.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zelk-fake-worker-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        mods = root / "mods";
        writeFile(mods / "Cool" / "mod.txt", "name: Old Cool\n");
        pack = root / "Cool.zelkmod";
        writeFile(pack, "any bytes: the fake workers do not read them");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // A worker script; it gets the target folder as $1 and writes its pid.
    fs::path worker(const std::string& name, const std::string& body) {
        fs::path p = root / name;
        // Each script first records its pid in root/pid, so a test can check whether that process
        // still runs. owner_all makes the script executable.
        writeFile(p, "#!/bin/sh\necho $$ > " + (root / "pid").string() + "\n" + body + "\n");
        fs::permissions(p, fs::perms::owner_all);
        return p;
    }
    // Everything under the mods folder.
    std::vector<std::string> left() const {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(mods))
            names.push_back(e.path().lexically_relative(mods).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path root, mods, pack;
};

TEST_F(FakeWorkers, AWorkerThatDiesOrHangsIsARefusalThatLeavesNothing) {
    // Each worker writes a partial mod into its target before it ends badly, so an unchanged
    // listing proves the partial files were removed.
    const std::string half = "mkdir -p \"$1/more\"; echo 'name: Half' > \"$1/mod.txt\"; ";
    struct Case {
        const char* what;
        fs::path worker;
        double seconds;
        const char* why;
    };
    const Case cases[] = {
        {"killed by a signal", worker("dies", half + "kill -9 $$"), 20, "SIGKILL"},
        {"hangs past the time limit", worker("hangs", half + "exec sleep 30"), 0.3, "too long"},
        {"fails after writing", worker("fails", half + "echo out of luck; exit 3"), 20, "out of luck"},
        {"is missing", root / "nowhere", 20, "could not be started"},
    };
    const auto before = left();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PackUnpacking how{{}, c.worker, {}};
        how.limits.maxSeconds = c.seconds;
        FileInstall result = installFile(pack, mods, how);
        // An empty installed path means no mod was installed, and the old Cool mod must still read
        // as before.
        EXPECT_EQ(result.installed, fs::path());
        EXPECT_NE(result.refusal.find(c.why), std::string::npos) << result.refusal;
        EXPECT_EQ(left(), before);
        ModRecord old;
        EXPECT_TRUE(readModEntry(mods / "Cool", old));
        EXPECT_EQ(old.name, "Old Cool");
    }
}

TEST_F(FakeWorkers, StoppingAnInstallKillsItsWorkerAndRemovesWhatItUnpacked) {
    const std::string started = (root / "started").string();
    const fs::path hangs = worker("hangs", "echo 'name: Half' > \"$1/mod.txt\"; touch " + started + "; exec sleep 30");
    const auto before = left();
    auto job = std::make_unique<InstallJob>(std::vector<std::string>{pack.string(), pack.string()}, mods,
                                            PackUnpacking{{}, hangs, {}});
    // This waits up to 2000 times 5 ms, about 10 s, for the worker to signal that it is running.
    for (int i = 0; i < 2000 && !fs::exists(root / "started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(root / "started"));
    EXPECT_FALSE(job->done());
    const pid_t pid = std::stoi(readFile(root / "pid"));
    // Destroying the job must kill the running worker. kill with signal 0 fails once no such
    // process exists.
    job.reset();  // as the game does when it closes
    EXPECT_NE(kill(pid, 0), 0) << "the worker still runs";
    EXPECT_EQ(left(), before);
    // A second worker would have overwritten the pid file, so an unchanged pid shows that the
    // second pack never started.
    EXPECT_EQ(readFile(root / "pid"), std::to_string(pid) + "\n") << "the second pack was started";
}

}  // namespace
