// The real sound device path: run with ALSOFT_DRIVERS=null (as the test
// runner sets it) it plays into nothing; with no device at all the game
// must stay silent and quiet.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/game_state.h"
#include "app/sound.h"
#include "audio/device/loop_stream.h"
#include "audio/effects.h"
#include "audio/packed_loop.h"
#include "audio/songs.h"
#include "audio/wav.h"

namespace fs = std::filesystem;

namespace {

// A null-output device, unless the environment already chose a driver.
bool nullDevice() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    return audioDeviceAvailable();
}

std::string tempFile(const std::string& name) {
    return (fs::temp_directory_path() / ("zelk_audio_dev_" + std::to_string(getpid()) + "_" + name)).string();
}

}  // namespace

TEST(AudioDevice, RealBackendPlaysAndRefusesBadInputQuietly) {
    if (!nullDevice()) GTEST_SKIP() << "no audio device, not even the null one";
    std::unique_ptr<AudioBackend> b = openDeviceBackend();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->loadEffect(0, buildEffect(effectTable()[0].tones)));
    EXPECT_FALSE(b->loadEffect(1, {}));
    EXPECT_FALSE(b->loadEffect(-1, {1, 2, 3}));
    EXPECT_FALSE(b->loadEffect(100000, {1, 2, 3}));
    b->playEffect(0, 70.f);
    b->playEffect(0, 500.f);  // restarts, volume clamped
    b->playEffect(1, 70.f);   // never loaded: nothing
    b->playEffect(-5, 70.f);

    const SampleLoop loop = std::make_shared<const PackedLoop>(PackedLoop::pack(std::vector<std::int16_t>(44100, 1000)));
    EXPECT_TRUE(b->loadMusicLoop(0, loop));
    EXPECT_EQ(loop.use_count(), 2);  // the stream plays this very loop
    EXPECT_FALSE(b->loadMusicLoop(1, std::make_shared<const PackedLoop>()));
    EXPECT_FALSE(b->loadMusicLoop(4, nullptr));
    b->setMusicVolume(0, false, 40.f);
    b->startMusic(0, false);
    b->startMusic(1, false);  // silent track
    b->startMusic(0, true);   // no file open
    b->stopMusic(0, false);

    const std::string missing = tempFile("missing.ogg"), junk = tempFile("junk.ogg"), wav = tempFile("tone.wav");
    std::ofstream(junk) << "this is not an ogg file";
    ASSERT_TRUE(writeWavFile(wav, std::vector<std::int16_t>(22050, 500)));
    EXPECT_FALSE(b->openMusicFile(2, missing));
    EXPECT_FALSE(b->openMusicFile(2, junk));
    EXPECT_FALSE(b->openMusicFile(2, fs::temp_directory_path().string()));
    EXPECT_TRUE(b->openMusicFile(3, wav));
    b->startMusic(3, true);
    b->setMusicVolume(3, true, 55.f);
    b->startMusic(3, true);
    b->stopMusic(3, true);
    b->startMusic(2, true);  // failed open: nothing
    b.reset();
    fs::remove(junk);
    fs::remove(wav);
}

TEST(AudioDevice, GameStartupWithTheDeviceRunsThroughScreens) {
    if (!nullDevice()) GTEST_SKIP() << "no audio device, not even the null one";
    GameState gs;
    buildAudio(gs, true);
    ASSERT_NE(gs.audio.backend, nullptr);
    EXPECT_TRUE(gs.audio.tracks[0].hasSound);  // the title's song, ready for the first frame
    EXPECT_FALSE(gs.audio.tracks[kSpecialZoneTrack].hasSound);
    const std::string wav = tempFile("mod.wav");
    ASSERT_TRUE(writeWavFile(wav, std::vector<std::int16_t>(4410, 300)));
    for (Screen s : {Screen::Title, Screen::Playing, Screen::MessageCard, Screen::Playing, Screen::SpecialStage}) {
        gs.screen = s;
        updateMusic(gs);
        playEffect(gs, "jump");
    }
    EXPECT_TRUE(gs.audio.tracks[kSpecialZoneTrack].hasSound);  // rendered when it was first wanted
    applyModMusic(gs, wav);
    EXPECT_TRUE(gs.audio.modMusicReady);
    gs.screen = Screen::Playing;
    updateMusic(gs);
    EXPECT_EQ(gs.audio.currentTrack, kModTrack);
    gs.musicVolume = 20;
    updateMusic(gs);
    applyModMusic(gs, "");
    updateMusic(gs);
    EXPECT_EQ(gs.audio.currentTrack, zoneTrack(0, 0));
    fs::remove(wav);
}

namespace {

using Samples = std::vector<std::int16_t>;

const Samples& titleSong() {
    static const Samples song = renderSong(songTable()[0].song);
    return song;
}

// A stretch of the title song as a loop of its own: real music, with every
// kind of packed block. Short ones come from where it is loud, so that a
// seam cannot hide in silence; the longest is the whole song.
Samples songStretch(std::size_t length) {
    const Samples& song = titleSong();
    length = std::min(length, song.size());
    const std::size_t from = std::min<std::size_t>(30011, song.size() - length);
    return Samples(song.begin() + static_cast<std::ptrdiff_t>(from),
                   song.begin() + static_cast<std::ptrdiff_t>(from + length));
}

SampleLoop packed(const Samples& samples) { return std::make_shared<const PackedLoop>(PackedLoop::pack(samples)); }

// Chunks from the stream until at least `count` samples were handed over.
Samples listen(LoopStream& stream, std::size_t count) {
    Samples heard;
    while (heard.size() < count) {
        const sf::SoundStream::Chunk chunk = stream.nextChunk();
        if (chunk.sampleCount == 0 || chunk.sampleCount > LoopStream::kChunkSamples) {
            ADD_FAILURE() << "a chunk of " << chunk.sampleCount << " samples";
            break;
        }
        heard.insert(heard.end(), chunk.samples, chunk.samples + chunk.sampleCount);
    }
    return heard;
}

}  // namespace

// What the stream hands the device, chunk after chunk, is the loop over and
// over: the sample after the last is the first, whatever the loop's length
// against the chunk size and the packed blocks.
TEST(AudioDevice, LoopStreamRepeatsTheLoopWithoutASeam) {
    if (!nullDevice()) GTEST_SKIP() << "no audio device, not even the null one";
    const std::size_t block = PackedLoop::kBlockSamples;
    for (std::size_t length : {std::size_t(1), std::size_t(3), block + 1, LoopStream::kChunkSamples,
                               LoopStream::kChunkSamples + 1, std::size_t(50001), titleSong().size()}) {
        SCOPED_TRACE(length);
        const Samples raw = songStretch(length);
        ASSERT_NE(raw.front(), 0);
        LoopStream stream(packed(raw));
        const Samples heard = listen(stream, 2 * raw.size() + 7);
        for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], raw[i % raw.size()]) << "sample " << i;
        stream.stop();  // back to the start, as every new start of the track is
        EXPECT_EQ(stream.position(), 0u);
        EXPECT_EQ(listen(stream, 1)[0], raw[0]);
    }
}

// A seek lands on the sample of that time (wrapped into the loop), and the
// stream goes on from there through the loop's end to its start.
TEST(AudioDevice, LoopStreamSeeksWithinTheLoop) {
    if (!nullDevice()) GTEST_SKIP() << "no audio device, not even the null one";
    const Samples raw = songStretch(50001);
    LoopStream stream(packed(raw));
    struct Seek {
        sf::Time to;
        std::size_t at;
    };
    for (const Seek& seek :
         {Seek{sf::seconds(0.5f), 22050}, Seek{sf::milliseconds(1), 44}, Seek{sf::seconds(1.5f), 66150 % 50001}}) {
        SCOPED_TRACE(seek.at);
        stream.setPlayingOffset(seek.to);
        EXPECT_EQ(stream.position(), seek.at);
        const Samples heard = listen(stream, raw.size() + 5);
        for (std::size_t i = 0; i < heard.size(); ++i)
            ASSERT_EQ(heard[i], raw[(seek.at + i) % raw.size()]) << "sample " << i;
    }
}

// Played on the device, the stream never runs out and stops when asked.
TEST(AudioDevice, LoopStreamKeepsPlayingUntilStopped) {
    if (!nullDevice()) GTEST_SKIP() << "no audio device, not even the null one";
    LoopStream stream(packed(songStretch(500)));  // far shorter than a chunk
    stream.play();
    sf::sleep(sf::milliseconds(120));
    EXPECT_EQ(stream.getStatus(), sf::SoundSource::Playing);
    stream.stop();
    EXPECT_EQ(stream.getStatus(), sf::SoundSource::Stopped);
    EXPECT_EQ(stream.position(), 0u);
}

namespace {

// The game's side of the check below, run in a fresh process that sees no
// usable driver: start-up, music and effects, then exit 0.
[[noreturn]] void runWithoutDevice() {
    GameState gs;
    buildAudio(gs, true);
    if (gs.audio.backend) _exit(3);
    for (Screen s : {Screen::Title, Screen::Playing, Screen::MessageCard}) {
        gs.screen = s;
        updateMusic(gs);
        playEffect(gs, "gem");
    }
    applyModMusic(gs, "/no/such/music.ogg");
    _exit(0);
}

}  // namespace

// Runs this very test again in a new process (the sound library reads its
// driver choice once per process) with a driver that does not exist, and
// collects what it writes on the error stream.
TEST(AudioDevice, WithoutAnyDeviceTheGameIsSilentWithOneWarning) {
    if (std::getenv("ZELK_AUDIO_NO_DEVICE_RUN")) runWithoutDevice();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], 2);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        setenv("ALSOFT_DRIVERS", "no_such_driver", 1);
        setenv("ZELK_AUDIO_NO_DEVICE_RUN", "1", 1);
        execl("/proc/self/exe", "zelk_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string err;
    char buf[512];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) err.append(buf, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("No audio device"), std::string::npos) << err;
}
