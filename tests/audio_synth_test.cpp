/*
 * Tests the note grammar (splitting a note string into tokens and turning a note name into a
 * frequency), the step length taken from a tempo, and renderSong. The main reference is
 * plainRender, a slow sample-by-sample rendering of the same rules, and the fast renderer must
 * match it exactly. Other tests check single behaviours: holds, rests, drum hits that wrap around
 * the loop, clipping, the shared noise sequence and waveforms the renderer does not know.
 * measuredPitch and firstDifference only help to read results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "audio/songs.h"
#include "audio/synth.h"

namespace {

// Builds a song with a single voice, which most tests below use.
Song oneVoice(float tempo, Waveform wave, float volume, const std::string& notes) {
    return Song{tempo, {SongVoice{wave, volume, notes}}};
}

// The synthesiser written out sample by sample, as plainly as the rules read,
// with no shortcuts: the game's renderer must give exactly these samples.
std::vector<std::int16_t> plainRender(const Song& song) {
    // Samples per step are half a beat at 44100 Hz, computed in float and truncated: at 140 bpm,
    // 60/140 × 0.5 × 44100 = 9450.
    const int step = static_cast<int>(60.f / song.tempo * 0.5f * 44100.f);
    std::vector<std::vector<std::string>> voices;
    std::size_t steps = 0;
    for (const SongVoice& v : song.voices) {
        std::istringstream in(v.notes);
        std::vector<std::string> tokens;
        // Bar marks are dropped here, so a hold written after a bar mark still follows its note.
        for (std::string t; in >> t;)
            if (t != "|") tokens.push_back(t);
        steps = std::max(steps, tokens.size());
        voices.push_back(tokens);
    }
    // The loop is the longest voice's step count times the step. Shorter voices simply end,
    // leaving silence.
    const long long loop = static_cast<long long>(steps) * step;
    // Each addition is rounded back to float, so voices and hits must be added in the same order
    // as the renderer's for exact equality.
    std::vector<float> mix(loop, 0.f);
    // One linear congruential sequence, seeded once, serves every snare and hat of every voice in
    // turn. It gives 15 bits mapped onto −1 to 1, where 0 becomes −1 and 32767 becomes 1.
    std::uint32_t state = 12345;
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return ((state >> 16) & 0x7FFF) / 16383.5 - 1.0;
    };
    for (std::size_t v = 0; v < voices.size(); ++v) {
        const double vol = song.voices[v].volume;
        const bool drums = song.voices[v].waveform == Waveform::Drums;
        const bool square = song.voices[v].waveform == Waveform::Square;
        const auto& tokens = voices[v];
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string& tok = tokens[i];
            const long long at = static_cast<long long>(i) * step;
            if (drums) {
                double phase = 0.0;
                // Kick, snare and hat last 6615, 5292 and 1764 samples. Any other drum token,
                // rests included, has length 0 and adds nothing.
                const int len = tok == "k" ? 6615 : tok == "s" ? 5292 : tok == "h" ? 1764 : 0;
                for (int n = 0; n < len; ++n) {
                    const double t = n / 44100.0;
                    double value = 0.0;
                    if (tok == "k") {
                        // The kick's pitch glides from 130 Hz down toward 40 Hz; the phase is
                        // summed sample by sample, not taken as frequency times time.
                        phase += (90.0 * std::exp(-30.0 * t) + 40.0) / 44100.0;
                        value = std::sin(6.2832 * phase) * std::exp(-18.0 * t);
                    } else if (tok == "s") {
                        value = noise() * 0.7 * std::exp(-25.0 * t);
                    } else {
                        value = noise() * 0.35 * std::exp(-80.0 * t);
                    }
                    // The modulo folds a hit that runs past the loop end back to the start, and
                    // does so again for each pass if the hit is longer than the whole loop.
                    mix[(at + n) % loop] += value * vol;
                }
                continue;
            }
            // A note needs a capital A to G plus at least one more character. Hold tokens fail
            // this test, so they sound only through the note before them.
            if (tok.size() < 2 || tok[0] < 'A' || tok[0] > 'G') continue;
            // Semitones above C for A through G, so "B#3" lands on the same pitch as "C4".
            const int letters[] = {9, 11, 0, 2, 4, 5, 7};
            int semitone = letters[tok[0] - 'A'];
            std::size_t pos = 1;
            if (tok[1] == '#') semitone += 1, pos = 2;
            else if (tok[1] == 'b') semitone -= 1, pos = 2;
            // A sharp or flat with nothing after it, as in "C#", is skipped.
            if (pos >= tok.size()) continue;
            const int octave = std::atoi(tok.c_str() + pos);
            // Semitones from A4: "A4" gives 48 − 57 + 9 = 0, so 440 Hz.
            const double f = 440.0 * std::pow(2.0, (12 * octave - 57 + semitone) / 12.0);
            int holds = 0;
            while (i + 1 + holds < tokens.size() && tokens[i + 1 + holds] == "-") ++holds;
            const int len = (1 + holds) * step;
            const double d = len / 44100.0;
            for (int n = 0; n < len; ++n) {
                const double t = n / 44100.0;
                const double phase = std::fmod(t * f, 1.0);
                // The square wave is high for the first quarter of each cycle. Every waveform
                // other than square and drums takes the triangle branch.
                const double wave = square ? (phase < 0.25 ? 1.0 : -1.0) : std::fabs(phase - 0.5) * 4.0 - 1.0;
                // A 5 ms linear attack, a 30 ms release ending exactly at the note's end, and a
                // linear fade to 65 % across the note.
                const double env =
                    std::min(t / 0.005, 1.0) * std::min((d - t) / 0.03, 1.0) * (1.0 - 0.35 * t / d);
                mix[(at + n) % loop] += wave * env * vol;
            }
        }
    }
    std::vector<std::int16_t> out(loop);
    for (long long i = 0; i < loop; ++i)
        out[i] = static_cast<std::int16_t>(static_cast<int>(std::clamp(mix[i], -1.f, 1.f) * 32000.f));
    return out;
}

// Index and value of the first sample that differs, for a readable failure.
std::string firstDifference(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    // Returns an empty string on a match, so comparing it with "" prints the first mismatch when a
    // test fails.
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "sample " + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]);
    return "";
}

// Rising zero crossings per second over the middle of a long note.
double measuredPitch(const std::vector<std::int16_t>& s) {
    // Only the middle 80 % is used, which leaves out the attack and release. The pitch is the
    // count of whole cycles between the first and last rising crossing, divided by the time
    // between them.
    const std::size_t from = s.size() / 10, to = s.size() * 9 / 10;
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    return (crossings - 1) / ((last - first) / 44100.0);
}

}  // namespace

TEST(NoteGrammar, TokensDropBarMarksAndAnyWhitespace) {
    // Tabs and newlines separate tokens just as spaces do.
    EXPECT_EQ(noteTokens("C5 - |  -\t. |\n\nE5"), (std::vector<std::string>{"C5", "-", "-", ".", "E5"}));
    EXPECT_TRUE(noteTokens(" | |\t").empty());
    // Only a bare "|" is a bar mark.
    EXPECT_EQ(noteTokens("|| |x"), (std::vector<std::string>{"||", "|x"}));
}

TEST(NoteGrammar, FrequenciesOfNotesAndMalformedTokens) {
    EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440.0);
    EXPECT_NEAR(noteFrequency("C4"), 261.63, 0.01);
    EXPECT_DOUBLE_EQ(noteFrequency("Bb3"), noteFrequency("A#3"));
    EXPECT_DOUBLE_EQ(noteFrequency("B#3"), noteFrequency("C4"));
    EXPECT_DOUBLE_EQ(noteFrequency("Cb4"), noteFrequency("B3"));
    EXPECT_DOUBLE_EQ(noteFrequency("A5"), 880.0);
    // The octave is read the way atoi reads it.
    EXPECT_DOUBLE_EQ(noteFrequency("C4x"), noteFrequency("C4"));
    EXPECT_DOUBLE_EQ(noteFrequency("C+4"), noteFrequency("C4"));
    EXPECT_DOUBLE_EQ(noteFrequency("Cx"), noteFrequency("C0"));
    EXPECT_DOUBLE_EQ(noteFrequency("A#x"), noteFrequency("A#0"));
    // "C-1" is 12 × −1 − 57 = −69 semitones from A4, and 440 × 2^(−69/12) ≈ 8.18 Hz.
    EXPECT_NEAR(noteFrequency("C-1"), 8.18, 0.01);
    // Missing octaves, lower-case letters, letters past G, rests, holds and drum tokens all give
    // 0.
    for (const char* silent : {"C", "C#", "Cb", "c4", "H4", "-", ".", "|x", "k", "#4", ""})
        EXPECT_EQ(noteFrequency(silent), 0.0) << silent;
    // Octaves far beyond hearing neither overflow nor sound.
    EXPECT_EQ(noteFrequency("C99999999999999"), 0.0);
    EXPECT_EQ(noteFrequency("C-99999999999999"), 0.0);
}

// 118 bpm gives 11211.86 samples, truncated to 11211. Zero, negative, non-finite and absurd tempos
// give a step of 0.
TEST(Synth, StepLengthInSinglePrecision) {
    EXPECT_EQ(stepSamples(140.f), 9450);
    EXPECT_EQ(stepSamples(118.f), 11211);
    EXPECT_EQ(stepSamples(96.f), 13781);
    EXPECT_EQ(stepSamples(200.f), 6615);
    for (float bad : {0.f, -120.f, NAN, INFINITY, 1e9f, 1e-6f}) EXPECT_EQ(stepSamples(bad), 0) << bad;
}

// With no tokens or a zero step the loop has no samples.
TEST(Synth, SongsWithoutStepsRenderNothing) {
    EXPECT_TRUE(renderSong(Song{140.f, {}}).empty());
    EXPECT_TRUE(renderSong(oneVoice(140.f, Waveform::Square, 0.3f, "  |  | ")).empty());
    EXPECT_TRUE(renderSong(oneVoice(0.f, Waveform::Square, 0.3f, "A4 - - -")).empty());
    EXPECT_TRUE(renderSong(oneVoice(NAN, Waveform::Drums, 0.3f, "k s h")).empty());
}

// The second voice has six steps with its bar mark left out, so the loop is six steps long. The
// two notes fill only the first two steps.
TEST(Synth, LoopIsLongestVoiceAndShorterVoicesFallSilent) {
    Song song{140.f, {{Waveform::Square, 0.3f, "A4 A4"}, {Waveform::Triangle, 0.3f, ". . . . | . ."}}};
    const auto s = renderSong(song);
    ASSERT_EQ(s.size(), 6u * 9450);
    EXPECT_TRUE(std::all_of(s.begin() + 2 * 9450, s.end(), [](std::int16_t v) { return v == 0; }));
}

// At 60 bpm a step is 22050 samples, so the held note lasts 2 s, long enough to count its pitch.
TEST(Synth, A4SoundsAt440Hz) {
    const auto s = renderSong(oneVoice(60.f, Waveform::Triangle, 0.5f, "A4 - - -"));
    EXPECT_NEAR(measuredPitch(s), 440.0, 0.5);
}

TEST(Synth, EnharmonicSpellingsRenderTheSameSamples) {
    auto render = [](const char* note) {
        return renderSong(oneVoice(140.f, Waveform::Square, 0.3f, std::string(note) + " - ."));
    };
    EXPECT_EQ(render("Bb3"), render("A#3"));
    EXPECT_EQ(render("B#3"), render("C4"));
    EXPECT_EQ(render("Cb4"), render("B3"));
    EXPECT_NE(render("B3"), render("C4"));
}

TEST(Synth, HoldsLengthenTheNoteAcrossBarMarks) {
    const int step = 9450;
    const auto held = renderSong(oneVoice(140.f, Waveform::Square, 0.3f, "C5 - - ."));
    const auto threeSteps = renderSong(oneVoice(140.f, Waveform::Square, 0.3f, "C5 - -"));
    const auto acrossBar = renderSong(oneVoice(140.f, Waveform::Square, 0.3f, "C5 | - -"));
    ASSERT_EQ(held.size(), 4u * step);
    ASSERT_EQ(threeSteps.size(), 3u * step);
    // One note of three steps (released only at its very end), then a rest.
    EXPECT_TRUE(std::equal(threeSteps.begin(), threeSteps.end(), held.begin()));
    EXPECT_TRUE(std::all_of(held.begin() + 3 * step, held.end(), [](std::int16_t v) { return v == 0; }));
    // The middle of the third step still sounds, so the hold really lengthens the note.
    EXPECT_NE(held[2 * step + step / 2], 0);
    EXPECT_EQ(acrossBar, threeSteps);
    // Three separate notes restart their envelope at every step instead.
    EXPECT_NE(renderSong(oneVoice(140.f, Waveform::Square, 0.3f, "C5 C5 C5")), threeSteps);
}

TEST(Synth, HoldsAfterRestsAndSilentTokensStaySilent) {
    // A hold only lengthens a note, so holds after a rest, an incomplete note, an unknown token or
    // nothing at all stay silent.
    for (const char* notes : {". - -", "C - -", "x - -", "- - -"}) {
        const auto s = renderSong(oneVoice(140.f, Waveform::Square, 0.3f, notes));
        ASSERT_EQ(s.size(), 3u * 9450) << notes;
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; })) << notes;
    }
}

TEST(Synth, DrumHitOnTheLastStepWrapsIntoTheLoopStart) {
    // At 240 beats per minute a step (5512 samples) is shorter than a kick.
    const int step = stepSamples(240.f);
    ASSERT_LT(step, 6615);
    const auto wrapped = renderSong(oneVoice(240.f, Waveform::Drums, 0.5f, ". . . k"));
    const auto first = renderSong(oneVoice(240.f, Waveform::Drums, 0.5f, "k . . ."));
    const std::size_t loop = 4u * step;
    ASSERT_EQ(wrapped.size(), loop);
    // The wrapped song is the first one shifted by three steps, sample for sample, including the
    // kick tail that wraps past the loop end.
    for (std::size_t n = 0; n < loop; ++n)
        ASSERT_EQ(wrapped[(3u * step + n) % loop], first[n]) << n;
    EXPECT_NE(wrapped[100], 0);  // the kick's tail rings at the loop start
}

TEST(Synth, HitsLongerThanTheWholeLoopWrapAgainAndAgain) {
    Song song = oneVoice(140.f, Waveform::Drums, 0.5f, "k");
    // This tempo makes one step, and therefore the whole loop, shorter than a kick, so the kick
    // wraps over the loop several times.
    song.tempo = 60.f / (1000.f / 44100.f / 0.5f);  // a step of about 1000 samples
    const auto s = renderSong(song);
    ASSERT_FALSE(s.empty());
    ASSERT_LT(s.size(), 6615u);
    EXPECT_EQ(s, plainRender(song));
}

// Two voices at 0.8 peak at 1.6; the clamp holds them at exactly ±32000, and many samples sit
// there.
TEST(Synth, LoudVoicesClipAtExactly32000) {
    Song song{140.f, {{Waveform::Square, 0.8f, "A4 - - -"}, {Waveform::Square, 0.8f, "A4 - - -"}}};
    const auto s = renderSong(song);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 32000);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -32000);
    EXPECT_GT(std::count(s.begin(), s.end(), 32000), 1000);
}

TEST(Synth, NoiseIsSharedAcrossVoicesInRenderingOrder) {
    Song two{140.f, {{Waveform::Drums, 0.4f, "s . . ."}, {Waveform::Drums, 0.4f, ". . s ."}}};
    const auto a = renderSong(two);
    // Rendering restarts the noise from the same seed, so two renders give the same samples.
    EXPECT_EQ(a, renderSong(two));
    // The second voice's snare continues the sequence, so it is not a copy of the first.
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 5292, a.begin() + 2 * 9450));
    // Matching the plain rules shows the voices draw from one sequence in voice order.
    EXPECT_EQ(a, plainRender(two));
}

// The fast mixing loops give exactly the samples of the plain rules, on songs
// that cover square, triangle and every drum, slow and fast tempos and odd
// tokens.
TEST(Synth, RenderMatchesThePlainRulesSampleForSample) {
    // The made-up songs add a note with an octave of x, a hat token in a square voice, an unknown
    // drum token, waveform value 7 and a negative octave.
    std::vector<Song> songs = {
        *findSong("paradise_valley"), *findSong("drowning"), *findSong("hidden_temple"),
        Song{240.f,
             {{Waveform::Square, 0.3f, "C7 - B0 . Cx - h A#9 -"},
              {static_cast<Waveform>(7), 0.4f, "G2 - - - - - - - -"},
              {Waveform::Drums, 0.6f, "s h k x k s h h k"}}},
        Song{200.f, {{Waveform::Triangle, 0.25f, "C5"}, {Waveform::Square, 0.9f, "E5 G5 C-1 -"}}},
    };
    for (const Song& song : songs) {
        const auto fast = renderSong(song);
        EXPECT_EQ(firstDifference(fast, plainRender(song)), "") << "tempo " << song.tempo;
    }
}

// Waveform values outside the enum, 5 and −1 here, render exactly as triangle.
TEST(Synth, UnknownWaveformsSoundAsTriangle) {
    const auto tri = renderSong(oneVoice(140.f, Waveform::Triangle, 0.3f, "E4 - G4"));
    EXPECT_EQ(renderSong(oneVoice(140.f, static_cast<Waveform>(5), 0.3f, "E4 - G4")), tri);
    EXPECT_EQ(renderSong(oneVoice(140.f, static_cast<Waveform>(-1), 0.3f, "E4 - G4")), tri);
}
