/*
 * Tests how music is chosen and played through FakeAudioBackend, which records each device call as
 * a line of text. selectMusic is checked as a pure function over MusicSituation values built with
 * small helpers. The MusicTest fixture marks every track loaded and compares the calls one
 * updateMusic frame makes. The AudioStartup tests go through buildAudio to check that songs render
 * or files open only when first played, and that a device opened late with openAudioDevice catches
 * up on the music and effects wanted meanwhile. Real files in a TempDir matter because missing
 * paths and folders never reach the backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/game_state.h"
#include "app/screen_table.h"
#include "app/sound.h"
#include "audio/songs.h"
#include "audio_fake_backend.h"

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

namespace {

// The rule comes from the screen table's row. onCourse is true only for Screen::Playing, so
// DebugFly cases get their row's rule without the course flag.
MusicSituation on(Screen screen) {
    MusicSituation s;
    s.rule = screenRow(screen).music;
    s.onCourse = screen == Screen::Playing;
    return s;
}

// Default air of 30 is well above the drowning line at 12 that the cases below probe from both
// sides.
MusicSituation play(int world, int zone, int round, float air = 30.f, Screen screen = Screen::Playing) {
    MusicSituation s = on(screen);
    s.world = world;
    s.zone = zone;
    s.round = round;
    s.air = air;
    return s;
}

// Works on a copy and returns it, so calls can be nested to stack several changes on one
// situation.
template <class Fn>
MusicSituation with(MusicSituation s, Fn&& change) {
    change(s);
    return s;
}

// In phase 8 the restart flag alone decides between the final boss track and the doomsday track.
MusicSituation doomsday(int phase, bool restartIsFight = false) {
    return with(on(Screen::DoomsdayZone), [&](MusicSituation& s) {
        s.doomsdayPhase = phase;
        s.doomsdayRestartIsFight = restartIsFight;
    });
}

// Reusable changes to pass to with().
auto modOn = [](MusicSituation& s) { s.modMusicReady = true; };
auto formOn = [](MusicSituation& s) { s.mysteriousForm = true; };
auto beaten = [](MusicSituation& s) { s.bossBeaten = true; };

struct Case {
    const char* what;
    MusicSituation situation;
    // The track already playing. Only rules that keep the current music, such as act select, read
    // it.
    int current;
    int expected;
};

// A temporary folder that is removed again.
struct TempDir {
    fs::path path;
    // The name joins gtest's random seed and this object's address, so two TempDirs in one test,
    // or in parallel runs, do not collide.
    TempDir() {
        path = fs::temp_directory_path() / ("zelk_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name, const std::string& content = "not really music") const {
        // Parent folders are created first, so nested names like "mymod/music.ogg" work. The
        // content is never decoded by the fake backend.
        fs::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << content;
        return (path / name).string();
    }
};

}  // namespace

TEST(MusicSelection, SituationsChooseTheirTrack) {
    // From these cases: air below 12 on course overrides everything; a round 2 plays the mini
    // boss; a round 3 plays the boss track, or the final boss in the fifth zone. The form outranks
    // zone music and a beaten boss. Mod music replaces only plain zone music. An out-of-range
    // world and zone come back as zone (1, 0).
    const Case cases[] = {
        {"title", on(Screen::Title), kNoTrack, zoneTrack(0, 0)},
        {"options", on(Screen::Options), 7, zoneTrack(0, 0)},
        {"extras", on(Screen::Extras), kNoTrack, zoneTrack(0, 0)},
        {"achievements", on(Screen::Achievements), kNoTrack, zoneTrack(0, 0)},
        {"save slots", on(Screen::SaveSlots), kNoTrack, zoneTrack(0, 0)},
        {"new game", on(Screen::NewGame), kNoTrack, zoneTrack(0, 0)},
        {"mods", with(on(Screen::Mods), modOn), kNoTrack, zoneTrack(0, 0)},
        {"multiplayer", on(Screen::Multiplayer), kNoTrack, zoneTrack(0, 0)},
        {"act select keeps", on(Screen::ActSelect), kMiniBossTrack, kMiniBossTrack},
        {"act select keeps silence", on(Screen::ActSelect), kNoTrack, kNoTrack},
        {"maker", with(on(Screen::Maker), [](MusicSituation& s) { s.makerWorld = 1, s.makerTheme = 3; }),
         kNoTrack, zoneTrack(1, 3)},
        {"message card", play(0, 2, 1, 30.f, Screen::MessageCard), 3, kNoTrack},
        {"true zelk", on(Screen::TrueZelk), 3, kNoTrack},
        {"special stage", with(on(Screen::SpecialStage), modOn), kNoTrack, kSpecialZoneTrack},
        {"hidden temple", on(Screen::HiddenTemple), kNoTrack, kHiddenTempleTrack},
        {"doomsday 0", doomsday(0), kNoTrack, kDoomsdayTrack},
        {"doomsday 1", doomsday(1), kNoTrack, kDoomsdayTrack},
        {"doomsday 2", doomsday(2), kNoTrack, kDoomsdayTrack},
        {"doomsday 3", doomsday(3), kNoTrack, kHiddenTempleTrack},
        {"doomsday 4", doomsday(4), kNoTrack, kHiddenTempleTrack},
        {"doomsday 5", doomsday(5), kNoTrack, kHiddenTempleTrack},
        {"doomsday 6", doomsday(6), kNoTrack, kFinalBossTrack},
        {"doomsday 7", doomsday(7), kNoTrack, kSpecialZoneTrack},
        {"doomsday 8 before the fight", doomsday(8, true), kNoTrack, kFinalBossTrack},
        {"doomsday 8 before the flight", doomsday(8, false), kNoTrack, kDoomsdayTrack},
        {"act 1", play(1, 2, 1), kNoTrack, zoneTrack(1, 2)},
        {"drowning", play(1, 2, 1, 11.9f), kNoTrack, kDrowningTrack},
        {"air 12 is not drowning", play(1, 2, 1, 12.f), kNoTrack, zoneTrack(1, 2)},
        {"drowning in a boss round", play(0, 2, 3, 11.9f), kNoTrack, kDrowningTrack},
        {"boss round at air 12", play(0, 2, 3, 12.f), kNoTrack, kBossLtTrack},
        {"final boss in the fifth zone", play(1, 4, 3), kNoTrack, kFinalBossTrack},
        {"mini boss", play(0, 4, 2), kNoTrack, kMiniBossTrack},
        {"boss beaten", with(play(0, 1, 3), beaten), kNoTrack, zoneTrack(0, 1)},
        {"debug flight never drowns", play(0, 2, 1, 3.f, Screen::DebugFly), kNoTrack, zoneTrack(0, 2)},
        {"debug flight boss", play(0, 2, 2, 3.f, Screen::DebugFly), kNoTrack, kMiniBossTrack},
        {"form", with(play(0, 1, 1), formOn), kNoTrack, kMysteriousFormTrack},
        {"boss before form", with(play(0, 1, 2), formOn), kNoTrack, kMiniBossTrack},
        {"form after a beaten boss", with(with(play(0, 1, 3), formOn), beaten), kNoTrack, kMysteriousFormTrack},
        {"mod music", with(play(1, 0, 1), modOn), kNoTrack, kModTrack},
        {"mod music in debug flight", with(play(1, 0, 1, 30.f, Screen::DebugFly), modOn), kNoTrack, kModTrack},
        {"boss before mod", with(play(1, 0, 2), modOn), kModTrack, kMiniBossTrack},
        {"form before mod", with(with(play(1, 0, 1), modOn), formOn), kModTrack, kMysteriousFormTrack},
        {"drowning before mod", with(play(1, 0, 1, 5.f), modOn), kModTrack, kDrowningTrack},
        {"out-of-range zone", play(9, -2, 1), kNoTrack, zoneTrack(1, 0)},
    };
    // selectMusic is called with each case's situation and current track, and its result must
    // match the case's expected track.
    for (const Case& c : cases) EXPECT_EQ(selectMusic(c.situation, c.current), c.expected) << c.what;
}

class MusicTest : public ::testing::Test {
protected:
    Log log;
    FakeAudioBackend* fake = nullptr;
    GameState gs;

    // Every song track as if rendered (without rendering) and every effect loaded.
    void SetUp() override {
        // The fixture keeps a raw pointer to the fake so tests can still add unopenable paths
        // after gs owns it.
        auto backend = std::make_unique<FakeAudioBackend>(log);
        fake = backend.get();
        gs.audio = AudioState{};
        gs.audio.backend = std::move(backend);
        // Slot equals index, so the track numbers in the log are the track indices.
        for (int i = 0; i < kTrackCount; ++i) gs.audio.tracks[i].slot = i;
        // Marking every track loaded keeps frames from issuing loading calls; only start, stop and
        // volume lines appear.
        for (int i = 0; i < kTrackCount; ++i) gs.audio.tracks[i].loaded = true;
        // Only song tracks have sound; the mod track plays only once a file is opened.
        for (int i = 0; i < kSongTrackCount; ++i) gs.audio.tracks[i].hasSound = true;
        gs.audio.effectLoaded.fill(true);
        // With the applied volume already equal to the setting, the first frame sends no volume
        // lines.
        gs.audio.appliedMusicVolume = gs.musicVolume;
    }

    Log frame() {
        // Clearing first makes the result hold only this frame's calls.
        log.clear();
        updateMusic(gs);
        return log;
    }

    void playing(int world, int zone, int round, float air = 30.f) {
        gs.screen = Screen::Playing;
        gs.world.round.world = world;
        gs.world.round.zone = zone;
        gs.world.round.round = round;
        gs.world.round.air = air;
    }
};

TEST_F(MusicTest, MessageCardStopsTheMusicAndPlayRestartsIt) {
    playing(0, 1, 1);
    EXPECT_EQ(frame(), Log{"start 1 sound"});
    EXPECT_EQ(frame(), Log{});  // a playing track keeps its place
    gs.screen = Screen::MessageCard;
    // Leaving the track also sets currentTrack to kNoTrack, so returning to play sends a fresh
    // start rather than nothing.
    EXPECT_EQ(frame(), Log{"stop 1 sound"});
    EXPECT_EQ(gs.audio.currentTrack, kNoTrack);
    EXPECT_EQ(frame(), Log{});
    gs.screen = Screen::Playing;
    EXPECT_EQ(frame(), Log{"start 1 sound"});
}

TEST_F(MusicTest, ActSelectFromThePauseMenuKeepsTheRoundMusic) {
    playing(1, 3, 2);
    gs.paused = true;
    // Zone (1, 3), round 2, is the mini boss round: track 14. Pausing does not stop it.
    EXPECT_EQ(frame(), Log{"start 14 sound"});
    gs.screen = Screen::ActSelect;
    // Act select keeps whatever is playing, so neither leaving to it nor coming back changes the
    // track.
    EXPECT_EQ(frame(), Log{});
    gs.screen = Screen::Playing;
    EXPECT_EQ(frame(), Log{});
    EXPECT_EQ(gs.audio.currentTrack, kMiniBossTrack);
}

TEST_F(MusicTest, MenusAndTheFirstZoneShareOneUnbrokenTrack) {
    gs.screen = Screen::Title;
    // Title, save slots and zone (0, 0) all select track 0, so moving between them never restarts
    // it.
    EXPECT_EQ(frame(), Log{"start 0 sound"});
    gs.screen = Screen::SaveSlots;
    EXPECT_EQ(frame(), Log{});
    playing(0, 0, 1);
    EXPECT_EQ(frame(), Log{});
}

TEST_F(MusicTest, DrowningCountdownInterruptsABossRound) {
    playing(0, 2, 3, 12.f);
    EXPECT_EQ(frame(), Log{"start 15 sound"});
    gs.world.round.air = 11.9f;
    // At 11.9 the drowning track replaces the boss track; at 30 air the boss track returns,
    // started again from a stop.
    EXPECT_EQ(frame(), (Log{"stop 15 sound", "start 10 sound"}));
    gs.world.round.air = 30.f;
    EXPECT_EQ(frame(), (Log{"stop 10 sound", "start 15 sound"}));
}

TEST_F(MusicTest, ModMusicReplacesZoneMusicButNotBossOrSpecialMusic) {
    TempDir dir;
    const std::string song = dir.file("mymod/music.ogg");
    log.clear();
    applyModMusic(gs, song);
    // Opening is immediate and also pushes the current music volume (70 here) to the file track,
    // before any frame.
    EXPECT_EQ(log, (Log{"open 18 " + song, "volume 18 file 70"}));
    EXPECT_TRUE(gs.audio.modMusicReady);
    playing(0, 3, 1);
    EXPECT_EQ(frame(), Log{"start 18 file"});
    gs.world.round.round = 2;
    // Round 2 brings the mini boss track, which outranks mod music; the special stage and title
    // then have their own tracks.
    EXPECT_EQ(frame(), (Log{"stop 18 file", "start 14 sound"}));
    gs.screen = Screen::SpecialStage;
    EXPECT_EQ(frame(), (Log{"stop 14 sound", "start 11 sound"}));
    gs.screen = Screen::Title;
    EXPECT_EQ(frame(), (Log{"stop 11 sound", "start 0 sound"}));
}

TEST_F(MusicTest, SwitchingModMusicOffStopsItAtOnce) {
    TempDir dir;
    applyModMusic(gs, dir.file("a.ogg"));
    playing(1, 1, 1);
    EXPECT_EQ(frame(), Log{"start 18 file"});
    log.clear();
    applyModMusic(gs, "");
    // An empty path stops the mod track at once and clears currentTrack. The next frame therefore
    // starts zone (1, 1), slot 6, fresh.
    EXPECT_EQ(log, Log{"stop 18 file"});
    EXPECT_FALSE(gs.audio.modMusicReady);
    EXPECT_EQ(gs.audio.currentTrack, kNoTrack);
    EXPECT_EQ(frame(), Log{"start 6 sound"});
}

TEST_F(MusicTest, ChangingTheModMusicRestartsWithTheNewFile) {
    TempDir dir;
    const std::string first = dir.file("a.ogg"), second = dir.file("b.ogg");
    applyModMusic(gs, first);
    playing(0, 0, 1);
    frame();
    log.clear();
    applyModMusic(gs, second);
    // The old file is stopped before the new one opens. Since nothing is then playing, the next
    // frame starts track 18 again.
    EXPECT_EQ(log, (Log{"stop 18 file", "open 18 " + second, "volume 18 file 70"}));
    EXPECT_EQ(frame(), Log{"start 18 file"});
}

TEST_F(MusicTest, TheModsSetTheirMusicPathAndTheNextFrameOpensIt) {
    TempDir dir;
    const std::string song = dir.file("m.ogg");
    playing(0, 2, 1);
    EXPECT_EQ(frame(), Log{"start 2 sound"});
    gs.audio.modMusicPath = song;
    // A path set straight in the state is opened on the next frame, which then switches from the
    // zone track to the file in the same frame.
    EXPECT_EQ(frame(), (Log{"open 18 " + song, "volume 18 file 70", "stop 2 sound", "start 18 file"}));
    EXPECT_EQ(frame(), Log{});  // the same path again changes nothing
    gs.audio.modMusicPath = "";
    EXPECT_EQ(frame(), (Log{"stop 18 file", "start 2 sound"}));
    // A file that will not open is tried once, not every frame.
    fake->unopenable.insert(song);
    gs.audio.modMusicPath = song;
    // The failed path is remembered, so later frames do not try to open it again.
    EXPECT_EQ(frame(), Log{"open 18 " + song});
    EXPECT_EQ(frame(), Log{});
}

TEST_F(MusicTest, UnusableModMusicLeavesTheZoneTracksInCharge) {
    TempDir dir;
    const std::string bad = dir.file("bad.ogg");
    fake->unopenable.insert(bad);
    applyModMusic(gs, bad);
    EXPECT_FALSE(gs.audio.modMusicReady);
    log.clear();
    // Neither a missing file nor a folder named like one reaches the device.
    applyModMusic(gs, (dir.path / "missing.ogg").string());
    fs::create_directories(dir.path / "folder.ogg");
    applyModMusic(gs, (dir.path / "folder.ogg").string());
    // A missing path and a folder ending in .ogg are both turned away before the backend, so not
    // even an open line is logged.
    EXPECT_EQ(log, Log{});
    EXPECT_FALSE(gs.audio.modMusicReady);
    playing(0, 3, 1);
    // Zone (0, 3) plays its own track.
    EXPECT_EQ(frame(), Log{"start 3 sound"});
}

TEST_F(MusicTest, MusicVolumeReachesEveryTrackAndTheReadyModTrack) {
    gs.audio.tracks[4].fileInUse = true;
    gs.audio.tracks[5].hasSound = false;  // a silent track is left alone
    gs.musicVolume = 40;
    gs.screen = Screen::ActSelect;  // nothing to start
    const Log changed = frame();
    // Each track with sound or an open file gets one volume line, 17 here. Track 5 has neither and
    // is skipped; track 4 is set through its file.
    EXPECT_EQ(changed.size(), 17u);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), "volume 4 file 40"), 1);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), "volume 17 sound 40"), 1);
    EXPECT_EQ(frame(), Log{});  // unchanged volume: nothing to do

    TempDir dir;
    applyModMusic(gs, dir.file("m.ogg"));
    gs.musicVolume = 250;  // out of range: clamped
    const Log clamped = frame();
    // The ready mod track adds an eighteenth line, and 250 is clamped to 100 everywhere.
    EXPECT_EQ(clamped.size(), 18u);
    EXPECT_EQ(std::count(clamped.begin(), clamped.end(), "volume 18 file 100"), 1);
    EXPECT_EQ(std::count(clamped.begin(), clamped.end(), "volume 0 sound 100"), 1);
}

TEST_F(MusicTest, EffectsPlayByNameAtTheSoundVolume) {
    gs.soundVolume = 70;
    playEffect(gs, "jump");
    playEffect(gs, "clear");
    gs.soundVolume = 1;
    playEffect(gs, "gem");
    gs.soundVolume = 0;
    playEffect(gs, "jump");
    gs.soundVolume = 300;
    playEffect(gs, "stone");
    playEffect(gs, "no such effect");
    gs.audio.effectLoaded[effectIndex("hurt")] = false;
    playEffect(gs, "hurt");
    // Volume 0 sends nothing, 300 is clamped to 100, and an unknown name or unloaded effect is
    // skipped. The indices follow the table order.
    EXPECT_EQ(log, (Log{"effect 0 70", "effect 14 70", "effect 3 1", "effect 10 100"}));
}

TEST_F(MusicTest, SituationIsReadFromTheGameState) {
    playing(1, 4, 3, 7.5f);
    gs.world.progress.world = 1;
    gs.audio.modMusicReady = true;
    const MusicSituation s = musicSituationOf(gs);
    EXPECT_EQ(s.rule, MusicRule::Play);
    EXPECT_TRUE(s.onCourse);
    EXPECT_EQ(s.world, 1);
    EXPECT_EQ(s.zone, 4);
    EXPECT_EQ(s.round, 3);
    EXPECT_EQ(s.air, 7.5f);
    EXPECT_TRUE(s.modMusicReady);
    // makerWorld is taken from progress.world, not from the round.
    EXPECT_EQ(s.makerWorld, 1);
    EXPECT_FALSE(s.bossBeaten);
    EXPECT_FALSE(s.mysteriousForm);

    gs.world.round.bossBeaten = true;
    EXPECT_TRUE(musicSituationOf(gs).bossBeaten);
    // A charge time above zero already counts as the form, and so does an active divine form.
    gs.world.round.form.chargeTime = 0.3f;  // transforming: the form's music starts at once
    EXPECT_TRUE(musicSituationOf(gs).mysteriousForm);
    gs.world.round.form.chargeTime = 0.f;
    gs.world.round.form.active = true;
    gs.world.round.form.divine = true;  // the Divine Form keeps the music it started with
    EXPECT_TRUE(musicSituationOf(gs).mysteriousForm);
}

TEST(AudioWithoutBackend, EverythingIsSilentAndSafe) {
    GameState gs;
    buildAudio(gs, false);
    EXPECT_EQ(gs.audio.backend, nullptr);
    gs.screen = Screen::Playing;
    updateMusic(gs);
    // Without a backend the choice is still made and recorded; only the device calls are skipped.
    EXPECT_EQ(gs.audio.currentTrack, zoneTrack(0, 0));
    playEffect(gs, "jump");
    applyModMusic(gs, "/definitely/not/here.ogg");
    EXPECT_FALSE(gs.audio.modMusicReady);
    setMusicVolume(gs);
    gs.screen = Screen::TrueZelk;
    updateMusic(gs);
    // The TrueZelk screen selects no track at all.
    EXPECT_EQ(gs.audio.currentTrack, kNoTrack);
}

namespace {

// rfind from position 0 only matches at the start, so this is a prefix test.
bool startsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

long countStarting(const Log& log, const std::string& prefix) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return startsWith(l, prefix); });
}

}  // namespace

TEST(AudioStartup, OnlyTheTitleMusicIsReadyBeforeTheFirstFrame) {
    Log log;
    GameState gs;
    gs.screen = Screen::Title;
    buildAudio(gs, std::make_unique<FakeAudioBackend>(log));
    // At start-up only the title's song is handed over; 604800 is the sample count of its loop in
    // this log.
    EXPECT_EQ(countStarting(log, "samples "), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "samples 0 604800"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "volume 0 sound 70"), 1);
    // Every effect buffer is built at once, unlike the songs.
    EXPECT_EQ(countStarting(log, "effect-load "), kEffectCount);  // effects are all built
    EXPECT_TRUE(gs.audio.tracks[0].hasSound);
    for (int i = 1; i < kTrackCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gs.audio.tracks[i].loop, nullptr);
        EXPECT_FALSE(gs.audio.tracks[i].hasSound || gs.audio.tracks[i].fileInUse);
    }
    // The first frame starts it, as before, with nothing left to render.
    log.clear();
    updateMusic(gs);
    EXPECT_EQ(log, Log{"start 0 sound"});
}

TEST(AudioStartup, EachTrackOpensItsFileOrRendersItsSongWhenFirstPlayed) {
    TempDir dir;
    dir.file("music/virtual_factory.ogg");
    dir.file("music/drowning.ogg");
    fs::create_directories(dir.path / "music/oceans_grace.ogg");  // a folder, not a file
    const fs::path before = fs::current_path();
    // Relative paths like music/virtual_factory.ogg resolve against the working folder, so the
    // test runs inside the temp folder and restores it right after the switches, before any check.
    fs::current_path(dir.path);
    Log log;
    auto backend = std::make_unique<FakeAudioBackend>(log);
    backend->unopenable.insert("music/drowning.ogg");
    GameState gs;
    buildAudio(gs, std::move(backend));
    EXPECT_EQ(countStarting(log, "open "), 0);  // none of those files is looked at yet
    for (int track = 0; track < kTrackCount; ++track) switchMusic(gs.audio, track);
    fs::current_path(before);

    auto has = [&log](const std::string& line) { return std::count(log.begin(), log.end(), line) == 1; };
    EXPECT_TRUE(has("samples 0 604800"));
    EXPECT_TRUE(has("open 1 music/virtual_factory.ogg"));
    EXPECT_EQ(countStarting(log, "samples 1 "), 0);
    // An existing file that fails to open falls back to rendering its song. The folder made for
    // track 2 is never opened, and track 2 renders instead.
    EXPECT_TRUE(has("open 10 music/drowning.ogg"));  // opens badly: the song plays instead
    EXPECT_TRUE(has("samples 10 423360"));
    EXPECT_TRUE(has("samples 12 881984"));
    EXPECT_TRUE(has("samples 2 717504"));
    EXPECT_EQ(countStarting(log, "open 2 "), 0);
    EXPECT_TRUE(has("effect-load 0 5293"));
    EXPECT_TRUE(has("effect-load 14 33517"));
    EXPECT_TRUE(has("volume 1 file 70"));
    EXPECT_TRUE(has("volume 10 sound 70"));
    EXPECT_TRUE(has("start 1 file"));
    EXPECT_TRUE(has("start 10 sound"));
    EXPECT_EQ(countStarting(log, "start 18 "), 0);  // no mod music was opened
    EXPECT_TRUE(gs.audio.tracks[1].fileInUse);
    EXPECT_EQ(gs.audio.tracks[1].loop, nullptr);
    EXPECT_FALSE(gs.audio.tracks[10].fileInUse);
    EXPECT_TRUE(gs.audio.tracks[10].hasSound);
    EXPECT_TRUE(std::all_of(gs.audio.effectLoaded.begin(), gs.audio.effectLoaded.end(), [](bool b) { return b; }));
    // One samples line per song track except track 1, which plays its file.
    EXPECT_EQ(countStarting(log, "samples"), 17);
}

// The loop each track hands over on first use unpacks to what rendering
// makes (and the audio checksums hold), and the sound plays the track's own
// copy of it.
TEST(AudioStartup, EverySongRenderedOnFirstUseEqualsItsRendering) {
    Log log;
    auto backend = std::make_unique<FakeAudioBackend>(log);
    FakeAudioBackend* fake = backend.get();
    GameState gs;
    buildAudio(gs, std::move(backend));
    for (int track = 0; track < kSongTrackCount; ++track) {
        SCOPED_TRACE(songTable()[track].name);
        switchMusic(gs.audio, track);
        const SampleLoop& loop = gs.audio.tracks[track].loop;
        ASSERT_NE(loop, nullptr);
        // The fake holds the very loop object the track keeps, so sound and track share one
        // rendering.
        EXPECT_EQ(fake->loops[track].get(), loop.get());
        EXPECT_TRUE(loop->unpack() == renderSong(songTable()[track].song));
    }
}

TEST(AudioStartup, SwitchingAmongThreeSongsRendersEachOnce) {
    Log log;
    GameState gs;
    buildAudio(gs, std::make_unique<FakeAudioBackend>(log));
    const int songs[] = {zoneTrack(0, 0), kMiniBossTrack, zoneTrack(1, 2)};
    std::map<int, const PackedLoop*> first;
    for (int round = 0; round < 3; ++round)
        for (int track : songs) {
            switchMusic(gs.audio, track);
            const auto* loop = gs.audio.tracks[track].loop.get();
            if (round == 0) first[track] = loop;
            // Switching away and back keeps the loop: each song is rendered and handed over once,
            // yet started each time.
            EXPECT_EQ(loop, first[track]) << track;  // the same loop, kept
            switchMusic(gs.audio, kNoTrack);
        }
    for (int track : songs) {
        SCOPED_TRACE(track);
        EXPECT_EQ(countStarting(log, "samples " + std::to_string(track) + " "), 1);
        EXPECT_EQ(countStarting(log, "start " + std::to_string(track) + " sound"), 3);
    }
    EXPECT_EQ(countStarting(log, "samples "), 3);
}

TEST(AudioStartup, ASongFirstPlayedLateGetsTheCurrentMusicVolume) {
    Log log;
    GameState gs;
    buildAudio(gs, std::make_unique<FakeAudioBackend>(log));
    gs.musicVolume = 35;
    gs.screen = Screen::SpecialStage;
    log.clear();
    updateMusic(gs);
    // The title track already has sound and gets the new volume. Track 11 is rendered on first use
    // and gets its volume before it starts.
    EXPECT_EQ(log, (Log{"volume 0 sound 35", "samples 11 564480", "volume 11 sound 35", "start 11 sound"}));
}

// The game's own start: nothing is heard before the first frame, so the
// device opens right after it. Nothing is rendered before then; the song of
// the music chosen meanwhile is rendered as the device opens and starts, and
// the effects asked for meanwhile play once the device is there.
TEST(AudioStartup, TheDeviceOpensAfterTheFirstFrameAndCatchesUp) {
    // Built without a device and waiting for one: the first frame chooses track 0 but renders
    // nothing, and effects are held until the device opens.
    Log log;
    auto backend = std::make_unique<FakeAudioBackend>(log);
    FakeAudioBackend* fake = backend.get();
    GameState gs;
    gs.screen = Screen::Title;
    buildAudio(gs, false);
    awaitAudioDevice(gs);
    updateMusic(gs);  // the first frame
    EXPECT_EQ(gs.audio.currentTrack, zoneTrack(0, 0));
    for (int i = 0; i < kTrackCount; ++i) EXPECT_EQ(gs.audio.tracks[i].loop, nullptr) << i;
    playEffect(gs, "gem");
    playEffect(gs, "no such effect");
    gs.soundVolume = 0;
    // Effects silenced by volume 0 and unknown names are dropped, not queued.
    playEffect(gs, "jump");  // silenced by the volume, not kept for later
    gs.soundVolume = 70;
    EXPECT_TRUE(log.empty());

    openAudioDevice(gs, std::move(backend));
    ASSERT_GE(log.size(), static_cast<std::size_t>(kEffectCount));
    // On opening, all effects are loaded first, in index order. Then comes the chosen song, its
    // volume, its start, and finally the held gem effect.
    for (int i = 0; i < kEffectCount; ++i) EXPECT_EQ(log[i].rfind("effect-load " + std::to_string(i) + " ", 0), 0u);
    const Log rest(log.begin() + kEffectCount, log.end());
    EXPECT_EQ(rest, (Log{"samples 0 604800", "volume 0 sound 70", "start 0 sound", "effect 3 70"}));
    const MusicTrack& title = gs.audio.tracks[0];
    ASSERT_NE(title.loop, nullptr);
    EXPECT_EQ(fake->loops[0].get(), title.loop.get());
    EXPECT_TRUE(title.loop->unpack() == renderSong(songTable()[0].song));

    log.clear();
    // A second call is ignored: the first backend stays, and the next frame and effect go to it.
    openAudioDevice(gs, nullptr);  // once only
    updateMusic(gs);
    playEffect(gs, "gem");
    EXPECT_EQ(log, Log{"effect 3 70"});
    EXPECT_NE(gs.audio.backend, nullptr);
}

// Only the song of the screen the game starts on is rendered as the device opens.
TEST(AudioStartup, TheDeviceRendersOnlyTheFirstScreensSong) {
    const struct {
        Screen screen;
        int track;
    } cases[] = {{Screen::Title, 0}, {Screen::SpecialStage, 11}};
    for (const auto& c : cases) {
        Log log;
        GameState gs;
        gs.screen = c.screen;
        buildAudio(gs, false);
        awaitAudioDevice(gs);
        updateMusic(gs);
        openAudioDevice(gs, std::make_unique<FakeAudioBackend>(log));
        for (int i = 0; i < kTrackCount; ++i)
            EXPECT_EQ(gs.audio.tracks[i].loop != nullptr, i == c.track) << "track " << i;
        EXPECT_EQ(countStarting(log, "samples "), 1);
    }
}

TEST(AudioStartup, AwaitedDeviceStillPlaysMusicFilesAndTheModsMusic) {
    TempDir dir;
    dir.file("music/paradise_valley.ogg");
    const std::string modSong = dir.file("mymod/music.ogg");
    const fs::path before = fs::current_path();
    fs::current_path(dir.path);
    Log log;
    GameState gs;
    gs.screen = Screen::Title;
    gs.audio.modMusicPath = modSong;  // the mods were read before the sound
    buildAudio(gs, false);
    awaitAudioDevice(gs);
    updateMusic(gs);
    // Opening the mod file needs the device, so it waits until openAudioDevice.
    EXPECT_FALSE(gs.audio.modMusicReady);  // nothing opens without the device
    openAudioDevice(gs, std::make_unique<FakeAudioBackend>(log));
    fs::current_path(before);
    auto has = [&log](const std::string& line) { return std::count(log.begin(), log.end(), line) == 1; };
    EXPECT_TRUE(has("open 18 " + modSong));
    EXPECT_TRUE(gs.audio.modMusicReady);
    EXPECT_TRUE(has("open 0 music/paradise_valley.ogg"));
    EXPECT_TRUE(has("start 0 file"));
    // Track 0's file exists here, so it is opened instead of rendered, and no samples are handed
    // over.
    EXPECT_EQ(countStarting(log, "samples "), 0);
}

// The mods are read before the sound is built; their music must survive it.
TEST(AudioStartup, TheModsMusicSetBeforeTheSoundIsKept) {
    TempDir dir;
    const std::string song = dir.file("m.ogg");
    Log log;
    GameState gs;
    gs.audio.modMusicPath = song;
    buildAudio(gs, std::make_unique<FakeAudioBackend>(log));
    log.clear();
    gs.screen = Screen::Playing;
    updateMusic(gs);
    // buildAudio keeps a path set before it, and the first frame opens, sets the volume and starts
    // the file.
    EXPECT_EQ(log, (Log{"open 18 " + song, "volume 18 file 70", "start 18 file"}));
}

TEST(AudioStartup, TrackMusicPaths) {
    EXPECT_EQ(trackMusicPath(0), "music/paradise_valley.ogg");
    EXPECT_EQ(trackMusicPath(zoneTrack(1, 4)), "music/shadow_citadel.ogg");
    EXPECT_EQ(trackMusicPath(kDrowningTrack), "music/drowning.ogg");
    EXPECT_EQ(trackMusicPath(kDoomsdayTrack), "music/doomsday.ogg");
    EXPECT_EQ(trackMusicPath(kModTrack), "");
    // The mod track and an out-of-range track have no music file path.
    EXPECT_EQ(trackMusicPath(-1), "");
}

TEST(MusicTrackTest, ASongWithoutStepsLeavesASilentTrack) {
    Log log;
    FakeAudioBackend fake(log);
    MusicTrack track;
    track.slot = 3;
    // A pattern with no steps renders an empty loop.
    const Song empty{140.f, {{Waveform::Square, 0.3f, " | "}}};
    track.assign("", &empty);
    track.load(&fake);
    track.load(&fake);  // tried once
    // load runs once: the second call logs nothing, and the empty loop leaves the track loaded but
    // silent.
    EXPECT_EQ(log, Log{"samples 3 0"});
    EXPECT_TRUE(track.loaded);
    EXPECT_FALSE(track.hasSound);
    EXPECT_FALSE(track.fileInUse);
    EXPECT_EQ(track.loop, nullptr);
    track.play(&fake);
    track.setVolume(&fake, 50.f);
    track.stop(&fake);
    // play, setVolume and stop on a silent track send nothing to the device.
    EXPECT_EQ(log.size(), 1u);
}
