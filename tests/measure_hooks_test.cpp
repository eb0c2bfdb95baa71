// The hooks the start-up benchmark measures the game with, without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_state.h"
#include "app/measure_hooks.h"
#include "app/sound.h"
#include "audio_fake_backend.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path tempPath(const std::string& name) {
    return fs::temp_directory_path() / ("zelk_hooks_" + std::to_string(getpid()) + "_" + name);
}

}  // namespace

// The report's first line is the whole time since the process started; the
// steps follow in order, the time before the clock first, and add up to it.
TEST(StartupClockTest, ReportsTheWholeAndEachStepInOrder) {
    StartupClock clock;
    clock.step("window and GL context");
    clock.step("first display");
    std::istringstream report(clock.report());
    double total = -1.0;
    report >> total;
    EXPECT_GT(total, 0.0);  // this process started before the clock
    std::vector<std::string> names;
    double sum = 0.0;
    std::string line;
    std::getline(report, line);  // the rest of the first line
    while (std::getline(report, line)) {
        const std::size_t blank = line.rfind(' ');
        ASSERT_NE(blank, std::string::npos) << line;
        names.push_back(line.substr(0, blank));
        sum += std::stod(line.substr(blank + 1));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"program start", "window and GL context", "first display"}));
    EXPECT_NEAR(sum, total, 0.5);
}

TEST(StartupClockTest, WholeFilesAppearAtOnce) {
    const fs::path path = tempPath("whole.txt");
    EXPECT_TRUE(writeWholeFile(path.string(), "123.4\nfont 1.0\n"));
    EXPECT_EQ(readAll(path), "123.4\nfont 1.0\n");
    EXPECT_FALSE(fs::exists(path.string() + ".partial"));
    EXPECT_FALSE(writeWholeFile((tempPath("no_such_folder") / "x.txt").string(), "x"));
    fs::remove(path);
}

// One song a frame, each started the way the music selection starts a
// track (rendered on its first start), then the file says how many played.
TEST(SongTourTest, PlaysEverySongOnceAFrameThenSaysSo) {
    std::vector<std::string> log;
    GameState gs;
    buildAudio(gs, std::make_unique<FakeAudioBackend>(log));
    const fs::path done = tempPath("songs.txt");
    SongTour tour(done.string());
    for (int frame = 0; frame < kSongTrackCount; ++frame) {
        ASSERT_TRUE(tour.running());
        log.clear();
        tour.afterUpdate(gs);
        EXPECT_EQ(gs.audio.currentTrack, frame);
        EXPECT_EQ(log.back(), "start " + std::to_string(frame) + " sound");
        EXPECT_FALSE(fs::exists(done));
    }
    tour.afterUpdate(gs);
    EXPECT_FALSE(tour.running());
    EXPECT_EQ(readAll(done), "songs 18\n");
    for (int track = 0; track < kSongTrackCount; ++track) EXPECT_NE(gs.audio.tracks[track].loop, nullptr) << track;
    log.clear();
    tour.afterUpdate(gs);  // finished: nothing more
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(SongTour().running());  // without a file there is no tour
    fs::remove(done);
}
