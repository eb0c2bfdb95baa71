// Player files as a hostile or unlucky machine leaves them: special files
// in their place, files that cannot be read, two games saving at once,
// links, leftovers of a killed run, counters at their limit and positions
// no float can fall from.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "app/inbox.h"
#include "app/play_events.h"
#include "app/saved_files.h"
#include "menus_fixture.h"
#include "platform/files.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Four kinds of non-regular entry a player file's name can point to.
enum class Odd { Fifo, Socket, DeviceLink, Folder };

// Puts a special file where a player file should be.
void makeOdd(const std::string& path, Odd kind) {
    // Clears whatever the previous kind left, so each kind can be created fresh.
    fs::remove_all(path);
    switch (kind) {
        case Odd::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
        case Odd::Socket: {
            int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // sun_path has a fixed size and the path must fit with room for its terminating zero.
            ASSERT_LT(path.size(), sizeof addr.sun_path);
            // addr was zero-initialised, so the copied path is already zero-terminated.
            std::copy(path.begin(), path.end(), addr.sun_path);
            ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            // The socket file stays on disk after close; only the entry is needed.
            close(fd);
            break;
        }
        // A link to /dev/zero would never reach end of file if read naively.
        case Odd::DeviceLink: fs::create_symlink("/dev/zero", path); break;
        case Odd::Folder: fs::create_directory(path); break;
    }
}

// Reads as someone who may not read the file: as root, for a moment, as
// "nobody" (a file of mode 000 is readable by root).
template <typename F>
auto asOtherUser(F&& f) {
    bool root = geteuid() == 0;
    if (root) EXPECT_EQ(seteuid(65534), 0);
    // The result is taken before the user is switched back. A void callback would not compile
    // here, so callers return a value.
    auto result = f();
    if (root) EXPECT_EQ(seteuid(0), 0);
    return result;
}

TEST(PlayerFiles, SpecialFilesReadAsMissingAndNeverBlock) {
    TempAppData app;
    fs::create_directories(app.dir());
    for (Odd kind : {Odd::Fifo, Odd::Socket, Odd::DeviceLink, Odd::Folder}) {
        std::string path = app.dir() + "settings.txt";
        makeOdd(path, kind);
        // Seeded with text so the test can see the reader empties it on failure.
        std::string text = "untouched";
        EXPECT_EQ(readPlayerFile(path, text, 4096), FileRead::Missing) << int(kind);
        EXPECT_EQ(text, "");
        Settings s = loadSettings();
        EXPECT_EQ(s.musicVolume, Settings{}.musicVolume);
        // Every slot file is replaced by the same kind before the slot checks.
        for (int slot = 0; slot < kSlotCount; ++slot) makeOdd(slotPath(slot), kind);
        EXPECT_FALSE(slotExists(0)) << "a FIFO or folder is no save";
        EXPECT_EQ(loadSlot(1).zone, 0);
        // Slots are removed so the next kind starts from an empty folder.
        for (int slot = 0; slot < kSlotCount; ++slot) fs::remove_all(slotPath(slot));
    }
}

TEST(PlayerFiles, AFileThatCannotBeReadIsNeverReplaced) {
    TempAppData app;
    app.write("save1.txt", "2360 135 0 1 1 7 127 3 1 5 12");
    app.write("achievements.txt", "4095 80");
    for (const char* name : {"save1.txt", "achievements.txt"}) chmod((app.dir() + name).c_str(), 0);
    // The folder and the one two levels up are opened to 0755 so the other user can reach the
    // file; only its own mode 000 stops the read.
    chmod(app.dir().c_str(), 0755);
    chmod(fs::path(app.dir()).parent_path().parent_path().c_str(), 0755);
    // The slot must count as present yet unreadable, so it is neither loaded nor overwritten.
    EXPECT_TRUE(asOtherUser([&] { return !slotReadable(0) && slotExists(0); }));
    EXPECT_FALSE(asOtherUser([&] { return writeFileAtomic(app.dir() + "achievements.txt", "0 0"); }));
    auto names = asOtherUser([] { return unreadablePlayerFiles(); });
    // The two names come back in this order.
    EXPECT_EQ(names, (std::vector<std::string>{"achievements.txt", "save1.txt"}));
    // The modes are restored only to compare the bytes, which must be as written.
    chmod((app.dir() + "save1.txt").c_str(), 0644);
    chmod((app.dir() + "achievements.txt").c_str(), 0644);
    EXPECT_EQ(app.read("save1.txt"), "2360 135 0 1 1 7 127 3 1 5 12");
    EXPECT_EQ(app.read("achievements.txt"), "4095 80");
}

TEST_F(MenuTest, PickingAnUnreadableSlotSaysSoAndLeavesItByteForByte) {
    app.write("save1.txt", "2360 135 0 1 1 7 127 3 1 5 12");
    chmod((app.dir() + "save1.txt").c_str(), 0);
    chmod(app.dir().c_str(), 0755);
    chmod(fs::path(app.dir()).parent_path().parent_path().c_str(), 0755);
    gs.screen = Screen::SaveSlots;
    frame();
    // The lambda returns 0 because asOtherUser stores the callback's result.
    asOtherUser([&] {
        click(gs.menus.slots.slots[0]);
        return 0;
    });
    EXPECT_EQ(gs.screen, Screen::SaveSlots);
    EXPECT_EQ(gs.status.title, "Can't read save1.txt - left as it is");
    chmod((app.dir() + "save1.txt").c_str(), 0644);
    EXPECT_EQ(app.read("save1.txt"), "2360 135 0 1 1 7 127 3 1 5 12");
}

TEST(PlayerFiles, TwoGamesSavingTheSameFileNeverLeaveItEmptyOrMixed) {
    TempAppData app;
    fs::create_directories(app.dir());
    const std::string path = app.dir() + "settings.txt";
    // The two contents differ in length and letter, so a torn or mixed write cannot match either.
    const std::string mine(3000, 'a'), theirs(2000, 'b');
    pid_t child = fork();
    if (child == 0) {
        // The child races the parent with 1000 writes of its own.
        for (int i = 0; i < 1000; ++i) writeFileAtomic(path, theirs);
        // _exit skips exit handlers and stream flushing inherited from the parent test process.
        _exit(0);
    }
    int bad = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(writeFileAtomic(path, mine));
        std::string now;
        readPlayerFile(path, now, 1 << 20);
        // Any read other than exactly one full content (empty, cut short or mixed) counts as bad.
        if (now != mine && now != theirs) ++bad;
    }
    int status = 0;
    // The child is reaped before the checks, so its last write is done.
    waitpid(child, &status, 0);
    EXPECT_EQ(bad, 0);
    std::string last = app.read("settings.txt");
    EXPECT_TRUE(last == mine || last == theirs);
    // Only settings.txt may remain; any temporary file from either process fails here.
    for (const auto& e : fs::directory_iterator(app.dir()))
        EXPECT_EQ(e.path().filename(), "settings.txt") << "a temporary file was left";
}

TEST(PlayerFiles, WritingThroughALinkWritesItsTargetAndLeftoversGoAtStart) {
    TempAppData app;
    fs::create_directories(app.dir() + "real");
    app.write("real/save.txt", "old");
    fs::create_symlink("real/save.txt", app.dir() + "save2.txt");
    ASSERT_TRUE(writeFileAtomic(app.dir() + "save2.txt", "new"));
    // The link itself survives; only its target is replaced.
    EXPECT_TRUE(fs::is_symlink(app.dir() + "save2.txt"));
    EXPECT_EQ(app.read("real/save.txt"), "new");

    // A link to anything but a regular file is never written through.
    fs::create_directories(app.dir() + "target");
    mkfifo((app.dir() + "target/fifo").c_str(), 0644);
    struct Link {
        const char* name;
        std::string to;
    };
    for (const Link& l : {Link{"to_device.txt", "/dev/null"}, Link{"to_fifo.txt", app.dir() + "target/fifo"},
                          Link{"to_folder.txt", app.dir() + "target"}, Link{"dangling.txt", app.dir() + "target/none"}}) {
        fs::create_symlink(l.to, app.dir() + l.name);
        // Each write must fail and leave the link as it was.
        EXPECT_FALSE(writeFileAtomic(app.dir() + l.name, "x")) << l.name;
        EXPECT_TRUE(fs::is_symlink(app.dir() + l.name)) << l.name;
    }
    // The targets must be unchanged: the device and the FIFO are still there, and the dangling
    // target was not created.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_fifo(app.dir() + "target/fifo"));
    EXPECT_FALSE(fs::exists(app.dir() + "target/none"));
    // Nothing named like a temporary file may appear beside /dev/null.
    for (const auto& e : fs::directory_iterator("/dev"))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();

    app.write("settings.txt.tmp-999999999-42", "half");  // no such process
    app.write("save1.txt.tmp", "half");
    // A leftover carrying this process's own pid is kept, since that process is still running.
    app.write("settings.txt.tmp-" + std::to_string(getpid()) + "-7", "mine, running");
    removeLeftoverTempFiles(app.dir());
    EXPECT_FALSE(app.exists("settings.txt.tmp-999999999-42"));
    EXPECT_FALSE(app.exists("save1.txt.tmp"));
    EXPECT_TRUE(app.exists("settings.txt.tmp-" + std::to_string(getpid()) + "-7"));
}

// A replacement is never readable by more users than the file it replaces:
// through a link to a private file of another owner (written as root), or
// to our own file of any mode; a new file gets the usual 644 (umask 022).
TEST(PlayerFiles, AReplacementKeepsTheOwnerAndModeOfTheFileItReplaces) {
    TempAppData app;
    // umask 022 makes a new file's mode predictable as 0644. The old mask is restored at the end.
    mode_t oldMask = umask(022);
    fs::create_directories(app.dir() + "private");
    struct Case {
        const char* name;
        mode_t mode;
        bool otherOwner;
    };
    for (const Case& c : {Case{"mine_600.txt", 0600, false}, Case{"mine_640.txt", 0640, false},
                          Case{"theirs_600.txt", 0600, true}, Case{"theirs_644.txt", 0644, true}}) {
        std::string target = app.dir() + "private/" + c.name;
        app.write(std::string("private/") + c.name, "old");
        ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
        // Only root can hand the target to another owner (uid and gid 65534).
        if (c.otherOwner && geteuid() == 0) ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        fs::create_symlink(target, app.dir() + c.name);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        bool written = writeFileAtomic(app.dir() + c.name, "new");
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0) << c.name;
        // Whether or not the write went through, the target's permission bits must equal the mode
        // it had.
        EXPECT_EQ(after.st_mode & 07777, c.mode) << c.name;
        if (!written) continue;  // not root: another's private file is left alone
        EXPECT_EQ(app.read(std::string("private/") + c.name), "new") << c.name;
        // A written target keeps its original owner and group.
        EXPECT_EQ(after.st_uid, before.st_uid) << c.name;
        EXPECT_EQ(after.st_gid, before.st_gid) << c.name;
    }
    ASSERT_TRUE(writeFileAtomic(app.dir() + "fresh.txt", "new"));
    struct stat fresh {};
    ASSERT_EQ(stat((app.dir() + "fresh.txt").c_str(), &fresh), 0);
    EXPECT_EQ(fresh.st_mode & 07777, mode_t(0644));
    umask(oldMask);
}

TEST_F(MenuTest, TheStompCountStopsAtItsLargestValue) {
    // One below the maximum, so adding 5 would overflow without a stop at INT_MAX.
    gs.achievements.stomps = INT_MAX - 1;
    gs.world.events.push_back(BadniksStomped{5});
    applyPlayEvents(gs);
    EXPECT_EQ(gs.achievements.stomps, INT_MAX);
    // The stomp count is the field after the first space of achievements.txt, and the saved value
    // must be the clamped one.
    EXPECT_EQ(app.read("achievements.txt").substr(app.read("achievements.txt").find(' ') + 1),
              std::to_string(INT_MAX));
}

TEST_F(MenuTest, ASavedPositionNoOneCanPlayFromStartsAtTheRoundStart) {
    struct Case {
        const char* position;
        bool atStart;
    };
    // "nan" fails to read: the slot's default position (100, 500) stays.
    for (Case c : {Case{"300 -3e9", true}, Case{"1e30 400", true}, Case{"-5000 300", true}, Case{"700 300", false},
                   Case{"nan 400", false}}) {
        // The rest of the slot is padded with its remaining fields.
        app.write("save1.txt", std::string(c.position) + " 0 0 1 0 0 0 0 0 0");
        gs.screen = Screen::SaveSlots;
        frame();
        click(gs.menus.slots.slots[0]);
        // The slot must load and start play even with a position no one can play from.
        ASSERT_EQ(gs.screen, Screen::Playing) << c.position;
        sf::Vector2f at = gs.world.player.body.position;
        if (c.atStart)
            EXPECT_EQ(at, gs.world.round.startPosition) << c.position;
        else
            EXPECT_EQ(at, std::string(c.position) == "nan 400" ? sf::Vector2f(100.f, 500.f) : sf::Vector2f(700.f, 300.f));
    }
    EXPECT_EQ(parseSlot("nan 400 0").playerX, SaveSlot{}.playerX) << "a value that fails keeps its default";
}

TEST(PlayerFiles, AFolderNamedLikeTheHandOverListIsLeftAlone) {
    TempAppData app;
    GameState gs;
    // A folder stands where the hand-over list would be read from.
    fs::create_directories(app.dir() + "mods_installed.txt");
    gs.dt = 0.5f;
    pollInboxFiles(gs);
    EXPECT_TRUE(fs::is_directory(app.dir() + "mods_installed.txt"));
    // The folder is not renamed to the reading name, and no mod file is queued.
    EXPECT_FALSE(app.exists("mods_installed.reading"));
    EXPECT_TRUE(gs.pendingModFiles.empty());
}

}  // namespace
