/*
 * Checks the song table against fixed expectations: the order, names and timing of its eighteen
 * songs, the tokens and voice layout of every song, the note strings the repetition rules expand
 * to, how zones and track constants index the table, and the length and range of rendered loops.
 * Every test reads the same table through songTable or findSong, so renaming, reordering or adding
 * a song breaks several tests at once. The timing rows and the zone checks both depend on table
 * indices matching this order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/songs.h"
#include "audio/tracks.h"
#include "game/cast/zones.h"

namespace {

// In every row the loop equals 64 steps of that song: 9450 × 64 = 604800, 11211 × 64 = 717504.
struct SongTiming {
    const char* name;
    int step;
    int loop;
};

// Name, step and loop of every song, in table order.
const SongTiming kTimings[] = {
    {"paradise_valley", 9450, 604800},  {"virtual_factory", 9450, 604800},
    {"oceans_grace", 11211, 717504},    {"molten_summit", 8480, 542720},
    {"starlight_heights", 10335, 661440}, {"crimson_canyon", 10022, 641408},
    {"scarlet_circuit", 9187, 587968},  {"frozen_depths", 12027, 769728},
    {"toxic_mire", 10022, 641408},      {"shadow_citadel", 8820, 564480},
    {"drowning", 6615, 423360},         {"special_zone", 8820, 564480},
    {"hidden_temple", 13781, 881984},   {"mysterious_form", 8018, 513152},
    {"mini_boss", 7782, 498048},        {"boss_lt", 8820, 564480},
    {"final_boss", 7782, 498048},       {"doomsday", 8268, 529152},
};

}  // namespace

// Rows are compared by index, so the table must keep exactly this order as well as these names.
TEST(SongTable, EighteenSongsWithTheirStepAndLoopLengths) {
    const auto& table = songTable();
    ASSERT_EQ(table.size(), std::size(kTimings));
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kTimings[i].name);
        EXPECT_EQ(table[i].name, kTimings[i].name);
        // Steps come from the tempo alone, so two songs with equal steps here share a tempo.
        EXPECT_EQ(stepSamples(table[i].song.tempo), kTimings[i].step);
        EXPECT_EQ(loopSamples(table[i].song), kTimings[i].loop);
    }
}

// Drum voices may hold only kick, snare, hat or rest; other voices only a hold, a rest or a note
// above 20 Hz. Because noteFrequency gives 0 for malformed tokens, a misspelt note fails here.
TEST(SongTable, EveryVoiceHas64StepsOfValidTokens) {
    const std::set<std::string> drumTokens = {"k", "s", "h", "."};
    for (const NamedSong& s : songTable()) {
        for (const SongVoice& v : s.song.voices) {
            SCOPED_TRACE(s.name);
            // Bar marks are not counted, so 64 is the number of steps, not of words.
            const auto tokens = noteTokens(v.notes);
            EXPECT_EQ(tokens.size(), 64u);
            for (const std::string& t : tokens) {
                if (v.waveform == Waveform::Drums)
                    EXPECT_TRUE(drumTokens.count(t)) << t;
                else
                    EXPECT_TRUE(t == "-" || t == "." || noteFrequency(t) > 20.0) << t;
            }
        }
    }
}

// The expected order is melody, chords, bass, drums; two songs have no chord voice, so index 1 is
// removed and their bass moves to index 1.
TEST(SongTable, VoicesComeAsMelodyChordsBassDrums) {
    for (const NamedSong& s : songTable()) {
        SCOPED_TRACE(s.name);
        const bool noChords = s.name == "drowning" || s.name == "mini_boss";
        std::vector<Waveform> expected = {Waveform::Square, Waveform::Square, Waveform::Triangle,
                                          Waveform::Drums};
        if (noChords) expected.erase(expected.begin() + 1);
        std::vector<Waveform> got;
        for (const SongVoice& v : s.song.voices) got.push_back(v.waveform);
        EXPECT_EQ(got, expected);
    }
}

// The expected strings are the expanded results, compared exactly, including the single spaces and
// the trailing space after each repeated half.
TEST(SongTable, RepetitionRulesBuildTheNoteStrings) {
    const Song& pv = *findSong("paradise_valley");
    const std::string chords =
        "C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | "
        "G3 B3 D4 B3 G3 B3 D4 B3 |";
    // The chord part is four bars written twice.
    EXPECT_EQ(pv.voices[1].notes, chords + " " + chords + " ");
    EXPECT_EQ(pv.voices[3].notes,
              "k . h . s . h . | k . h k s . h . | k . h . s . h . | k . h k s . h . | "
              "k . h . s . h . | k . h k s . h . | k . h . s . h . | k . s . s s s s |");
    EXPECT_EQ(pv.voices[0].notes,
              "E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - C5 - | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - G5 - | "
              "E5 - G5 - C6 - D6 E6 | E6 - D6 C6 A5 - C6 - | A5 - C6 - F5 - A5 C6 | B5 - - - G5 - - - |");
    const Song& vf = *findSong("virtual_factory");
    std::string drums;
    // Seven identical drum bars, then a fill bar.
    for (int i = 0; i < 7; ++i) drums += "k h s h k h s h | ";
    EXPECT_EQ(vf.voices[3].notes, drums + "k h s h k s s s |");
    // The drowning bass is written out in two halves.
    const Song& dr = *findSong("drowning");
    EXPECT_EQ(dr.voices[1].notes,
              "C3 C2 C3 C2 C3 C2 C3 C2 | C#3 C#2 C#3 C#2 C#3 C#2 C#3 C#2 | D3 D2 D3 D2 D3 D2 D3 D2 | "
              "D#3 D#2 D#3 D#2 D#3 D#2 D#3 D#2 | E3 E2 E3 E2 E3 E2 E3 E2 | F3 F2 F3 F2 F3 F2 F3 F2 | "
              "F#3 F#2 F#3 F#2 F#3 F#2 F#3 F#2 | G3 G2 G3 G2 G3 G2 G3 G2 |");
    // Volumes are compared with exact float equality, so they must match these float literals
    // exactly.
    EXPECT_EQ(dr.voices[1].volume, 0.35f);
    EXPECT_EQ(findSong("final_boss")->voices[2].volume, 0.4f);
    // An unknown name gives a null pointer rather than a song.
    EXPECT_EQ(findSong("nothing"), nullptr);
}

// Each world and zone goes through zoneTrack to a table entry whose name must equal that zone's
// id. The named track constants must point at their songs too.
TEST(SongTable, ZoneSongsFollowTheZoneTableAndTrackNumbers) {
    const auto& table = songTable();
    for (int w = 0; w < kWorldCount; ++w)
        for (int z = 0; z < kZonesPerWorld; ++z)
            EXPECT_EQ(table[zoneTrack(w, z)].name, zoneAt(w, z).id);
    EXPECT_EQ(table[kDrowningTrack].name, "drowning");
    EXPECT_EQ(table[kSpecialZoneTrack].name, "special_zone");
    EXPECT_EQ(table[kHiddenTempleTrack].name, "hidden_temple");
    EXPECT_EQ(table[kMysteriousFormTrack].name, "mysterious_form");
    EXPECT_EQ(table[kMiniBossTrack].name, "mini_boss");
    EXPECT_EQ(table[kBossLtTrack].name, "boss_lt");
    EXPECT_EQ(table[kFinalBossTrack].name, "final_boss");
    EXPECT_EQ(table[kDoomsdayTrack].name, "doomsday");
    // The test requires out-of-range arguments to land on the same track as world 1, zone 0.
    EXPECT_EQ(zoneTrack(7, -3), zoneTrack(1, 0));
}

// Length must equal loopSamples, at least one sample must pass 3000 so the loop is not near
// silence, and every sample must stay within the ±32000 clip level.
TEST(SongTable, RenderedLoopsHaveTheirLengthAndStayInRange) {
    for (const char* name : {"virtual_factory", "drowning"}) {
        const Song& song = *findSong(name);
        const auto s = renderSong(song);
        EXPECT_EQ(static_cast<std::int64_t>(s.size()), loopSamples(song)) << name;
        EXPECT_TRUE(std::any_of(s.begin(), s.end(), [](std::int16_t v) { return v > 3000; })) << name;
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v >= -32000 && v <= 32000; }));
    }
}
