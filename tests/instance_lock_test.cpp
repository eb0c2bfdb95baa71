// The single-instance lock and the hand-over of files to a running game.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/game_state.h"
#include "app/inbox.h"
#include "platform/instance.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

using State = InstanceLock::State;

// A child process that takes the lock, says so through a pipe and waits.
struct LockHolder {
    // Stays -1 if the pipe fails, and is set back to -1 by kill(). Tests therefore treat pid > 0
    // as "the child holds the lock".
    pid_t pid = -1;
    // The parent blocks on the pipe until the child has tried to take the lock, so the lock is
    // settled before the constructor returns. Any answer but 'y' kills the child.
    explicit LockHolder(const std::string& folder) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        // Only the child runs this branch. If fork fails it returns -1, the parent's read then
        // gets end-of-file, and kill() does nothing.
        if (pid == 0) {
            close(fds[0]);
            InstanceLock lock;
            char said = lock.acquire(folder) == State::Held ? 'y' : 'n';
            // _exit leaves the child without running the parent's atexit handlers or static
            // destructors.
            if (write(fds[1], &said, 1) != 1) _exit(1);
            // The child never returns, so its lock lasts until a signal ends the process.
            for (;;) pause();
        }
        // With its own write end closed, the parent's read returns 0 instead of hanging if the
        // child dies before writing.
        close(fds[1]);
        char said = 0;
        if (read(fds[0], &said, 1) != 1 || said != 'y') kill();
        close(fds[0]);
    }
    // SIGKILL is followed by waitpid, so the child has been reaped before the test goes on.
    // Calling it a second time does nothing.
    void kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    // Even a failed ASSERT leaves no child running.
    ~LockHolder() { kill(); }
};

TEST(InstanceLock, AnotherProcessHoldsItUntilItIsKilled) {
    TempAppData data;
    std::string folder = appDataDir();
    LockHolder holder(folder);
    ASSERT_GT(holder.pid, 0) << "the child could not take the lock";
    InstanceLock mine;
    EXPECT_EQ(mine.acquire(folder), State::HeldByAnother);
    EXPECT_FALSE(mine.held());
    holder.kill();  // kill -9: the kernel drops the lock, nothing stale is left
    EXPECT_EQ(mine.acquire(folder), State::Held);
    EXPECT_TRUE(mine.held());
    // The lock file is still there after the holder died, yet it did not stop the new acquire.
    EXPECT_TRUE(data.exists("zelkland.lock"));
}

// Two InstanceLock objects in one process exclude each other just as two processes do.
TEST(InstanceLock, ASecondLockInTheSameProcessIsRefusedUntilTheFirstIsReleased) {
    TempAppData data;
    std::string folder = appDataDir();
    InstanceLock first, second;
    ASSERT_EQ(first.acquire(folder), State::Held);
    EXPECT_EQ(second.acquire(folder), State::HeldByAnother);
    first.release();
    EXPECT_EQ(second.acquire(folder), State::Held);
}

TEST(InstanceLock, OtherFoldersHaveTheirOwnLock) {
    TempAppData a;
    std::string folderA = appDataDir();
    TempAppData b;
    std::string folderB = appDataDir();
    // Each TempAppData made its own folder, which appDataDir returned right after.
    ASSERT_NE(folderA, folderB);
    InstanceLock first, second;
    EXPECT_EQ(first.acquire(folderA), State::Held);
    EXPECT_EQ(second.acquire(folderB), State::Held);
}

// A folder that does not exist gives Unavailable rather than HeldByAnother, and nothing counts as
// held.
TEST(InstanceLock, AFolderThatCannotHoldTheLockFileIsUnavailable) {
    InstanceLock lock;
    EXPECT_EQ(lock.acquire("/nonexistent-zelk-folder/"), State::Unavailable);
    EXPECT_FALSE(lock.held());
}

// A folder or a link in the lock file's place: every game locks the folder
// itself, so two games still never share it.
TEST(InstanceLock, AnOddLockFileStillLetsOnlyOneGameUseTheFolder) {
    // Each case gets a fresh folder with the odd entry already in the lock file's place before the
    // child starts. int(odd) in the messages names the failing case.
    enum class Odd { Folder, LinkToFile, DanglingLink };
    for (Odd odd : {Odd::Folder, Odd::LinkToFile, Odd::DanglingLink}) {
        TempAppData data;
        std::string folder = appDataDir();
        std::string lockPath = folder + "zelkland.lock";
        if (odd == Odd::Folder) std::filesystem::create_directory(lockPath);
        if (odd == Odd::LinkToFile) {
            data.write("elsewhere.txt", "");
            std::filesystem::create_symlink(folder + "elsewhere.txt", lockPath);
        }
        if (odd == Odd::DanglingLink) std::filesystem::create_symlink(folder + "nothing", lockPath);
        LockHolder running(folder);
        ASSERT_GT(running.pid, 0) << int(odd);
        InstanceLock late;
        EXPECT_EQ(late.acquire(folder), State::HeldByAnother) << int(odd);
        running.kill();
        EXPECT_EQ(late.acquire(folder), State::Held) << int(odd);
        EXPECT_TRUE(late.heldOnFolder()) << int(odd);
    }
}

// A FIFO named like the hand-over list, with or without a reader (which
// may go away at any moment): the late start is neither blocked nor killed
// by a broken pipe; it gets false (and then installs the files itself).
TEST(HandOver, AFifoInPlaceOfTheListIsNeverWritten) {
    TempAppData data;
    std::string folder = appDataDir();
    std::string list = folder + "mods_installed.txt";
    ASSERT_EQ(mkfifo(list.c_str(), 0644), 0);
    // handOverFiles returns false at once, without waiting for a reader.
    EXPECT_FALSE(handOverFiles(folder, {"/x/a.zelkmod"}));  // no reader: no wait either
    // A non-blocking open for reading succeeds with no writer, and this reader is what would let a
    // writer open the FIFO.
    int reader = open(list.c_str(), O_RDONLY | O_NONBLOCK);  // a reader that may go at any moment
    ASSERT_GE(reader, 0);
    pid_t child = fork();
    // The hand-over runs in a child, so a hang or a broken-pipe signal ends only that process.
    // Exit code 0 means it returned false.
    if (child == 0) _exit(handOverFiles(folder, {"/x/a.zelkmod"}) ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    char got = 0;
    // A read of zero or less means no byte reached the FIFO.
    EXPECT_LE(read(reader, &got, 1), 0) << "the list went into the FIFO";
    close(reader);
    // A signal such as SIGPIPE would leave WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A lone run keeps the lock and writes no list. When another game holds the lock, an empty list
// still returns false, while real paths are appended one per line, with the space kept.
TEST(InstanceLock, FilesAreHandedOverOnlyWhenAnotherGameRuns) {
    TempAppData data;
    std::string folder = appDataDir();
    {
        InstanceLock alone;
        EXPECT_FALSE(handOverToRunningGame(alone, folder, {"/x/a.zelkmod"}));
        EXPECT_TRUE(alone.held());  // this run is the game
    }
    EXPECT_FALSE(data.exists("mods_installed.txt"));
    LockHolder running(folder);
    ASSERT_GT(running.pid, 0);
    InstanceLock late;
    EXPECT_FALSE(handOverToRunningGame(late, folder, {}));  // no files: a game starts as usual
    EXPECT_TRUE(handOverToRunningGame(late, folder, {"/x/a.zelkmod", "/y/b c.zip"}));
    EXPECT_EQ(data.read("mods_installed.txt"), "/x/a.zelkmod\n/y/b c.zip\n");
}

TEST(HandOver, AppendsOneLineAPathAndSkipsPathsWithLineBreaks) {
    TempAppData data;
    std::string folder = appDataDir();
    data.write("mods_installed.txt", "/earlier.zelkmod\n");
    // The line-feed path and the empty path are dropped. The earlier line and the non-ASCII path
    // are kept.
    EXPECT_TRUE(handOverFiles(folder, {"/a.zelkmod", "/bad\nname.zip", "", "/ünï cödé.txt"}));
    EXPECT_EQ(data.read("mods_installed.txt"), "/earlier.zelkmod\n/a.zelkmod\n/ünï cödé.txt\n");
    // A carriage return also disqualifies a path, and a list left with nothing to write returns
    // false.
    EXPECT_FALSE(handOverFiles(folder, {"/only\rbad"}));
}

// Eight threads each hand over a pair fifty times. Lines are 1+200+8 = 209 and 1+300+4 = 305
// characters, so any other length is a torn write, and 800 lines must come out.
TEST(HandOver, ConcurrentHandOversNeverInterleave) {
    TempAppData data;
    std::string folder = appDataDir();
    const int writers = 8, rounds = 50;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([&, w] {
            std::string a = "/" + std::string(200, char('a' + w)) + ".zelkmod";
            std::string b = "/" + std::string(300, char('A' + w)) + ".zip";
            for (int r = 0; r < rounds; ++r) handOverFiles(folder, {a, b});
        });
    }
    for (auto& t : threads) t.join();
    std::istringstream lines(data.read("mods_installed.txt"));
    std::string line, previous;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        ASSERT_TRUE(line.size() == 209 || line.size() == 305) << "a torn line: " << line.size();
        if (line.size() == 305) {
            // A pair's second path follows its first at once.
            ASSERT_EQ(previous.size(), 209u);
            // Writer w uses 'a'+w for its first path and 'A'+w for its second, so both lines of a
            // pair come from the same thread.
            EXPECT_EQ(char(previous[1] - 'a' + 'A'), line[1]);
        }
        previous = line;
    }
    EXPECT_EQ(count, writers * rounds * 2);
}

TEST(HandOver, TheRunningGameQueuesTheHandedOverFiles) {
    TempAppData data;
    // The list is written before the GameState exists, and one poll at this frame time queues its
    // single path.
    ASSERT_TRUE(handOverFiles(appDataDir(), {"/packs/Moon Jump.zelkmod"}));
    GameState gs;
    gs.dt = 0.6f;
    pollInboxFiles(gs);
    ASSERT_EQ(gs.pendingModFiles.size(), 1u);
    EXPECT_EQ(gs.pendingModFiles[0], "/packs/Moon Jump.zelkmod");
}

TEST(HandOver, CommandLineFilesBecomeAbsolute) {
    std::string cwd = std::filesystem::current_path().string();
    char prog[] = "zelkland", rel[] = "packs/a b.zelkmod", abs[] = "/x/y.zip", empty[] = "";
    char* argv[] = {prog, rel, abs, empty};
    // argv[0] and the empty argument are skipped. The relative path gets the working directory in
    // front of it and the absolute one is kept as it is.
    std::vector<std::string> files = absoluteArguments(4, argv);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], cwd + "/packs/a b.zelkmod");
    EXPECT_EQ(files[1], "/x/y.zip");
}

}  // namespace
