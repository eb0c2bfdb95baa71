/*
 * Holds the game's songs as note text and looks them up by name. Two string helpers assemble each
 * voice from bar patterns. buildSongs adds the songs one call at a time in table order, songTable
 * builds that table once and keeps it for the rest of the run, and findSong scans it by name. A
 * voice is a waveform, a linear volume and a notes string that the synthesiser splits at
 * whitespace into one token per step; the bar marks "|" are dropped and take no step. Nothing here
 * makes sound: renderSong turns a Song into samples.
 */
#include "audio/songs.h"

namespace {

// A voice written as two four-bar halves.
std::string halves(const std::string& first, const std::string& second) {
    // The blank between the halves keeps the first half's last token from fusing with the second
    // half's first. Without it, "... |" + "E5 ..." would give the token "|E5", which is neither a
    // bar mark nor a note, so it would take a silent step and the E5 would be lost. Example:
    // paradise_valley's lead has eight steps in each of its four bars per half, 32 + 32 = 64
    // steps.
    return first + " " + second;
}

// The pattern and a blank, `times` times over, then the fill (if any).
std::string repeated(const std::string& pattern, int times, const std::string& fill = "") {
    std::string out;
    // Each copy gets a trailing blank for the same reason as in halves. A times of zero or less
    // adds no copies and leaves only the fill. Example: virtual_factory's drums are one eight-step
    // bar seven times plus a one-bar fill, 8 × 8 = 64 steps, matching its other voices.
    for (int i = 0; i < times; ++i) out += pattern + " ";
    // With the default empty fill the result ends in a blank, which the tokeniser skips, so it
    // adds no step.
    return out + fill;
}

// Each song is one add call, and its position in the vector is the order of the calls. Inserting,
// removing or reordering a call therefore shifts the position of every later song. loopSamples
// takes the voice with the most tokens as the loop length, so a voice with more steps than the
// rest lengthens the whole loop. A voice with fewer steps sounds nothing once its tokens run out,
// apart from the tail of its last note or hit.
std::vector<NamedSong> buildSongs() {
    std::vector<NamedSong> songs;
    // The vector is captured by reference, so the songs land in call order. The name is turned
    // into a std::string, and the voice list, taken by value, is moved into the Song rather than
    // copied again.
    auto add = [&songs](const char* name, float tempo, std::vector<SongVoice> voices) {
        // Tempo is beats per minute and one step is an eighth note. At 140 a step is 60 / 140 ×
        // 0.5 ≈ 0.214 s, about 9450 samples at 44100 Hz, so a 64-step song loops in about 13.7 s.
        // A tempo that is zero, negative or too slow gives a step of 0, and renderSong then
        // returns no samples. Voice volumes are gains summed into one mix that is clamped to -1…1,
        // so raising them can clip; paradise_valley's four already add up to 1.08.
        songs.push_back({name, Song{tempo, std::move(voices)}});
    };
    // paradise_valley
    add("paradise_valley", 140.f, {
        {Waveform::Square, 0.16f, halves(
             "E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - C5 - | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - G5 - |",
             "E5 - G5 - C6 - D6 E6 | E6 - D6 C6 A5 - C6 - | A5 - C6 - F5 - A5 C6 | B5 - - - G5 - - - |")},
        {Waveform::Square, 0.07f, repeated("C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 | G3 B3 D4 B3 G3 B3 D4 B3 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("C3 . C3 G2 . C3 G2 . | A2 . A2 E2 . A2 E2 . | F2 . F2 C3 . F2 C3 . | G2 . G2 D3 . G2 B2 . |", 2)},
        {Waveform::Drums, 0.5f, repeated("k . h . s . h . | k . h k s . h . | k . h . s . h . | k . h k s . h . |", 1,
             "k . h . s . h . | k . h k s . h . | k . h . s . h . | k . s . s s s s |")},
    });
    // virtual_factory
    add("virtual_factory", 140.f, {
        {Waveform::Square, 0.14f, halves(
             "A5 - - E5 A5 - C6 B5 | A5 - - - F5 - A5 - | G5 - - E5 G5 - C6 D6 | B5 - - - G5 - D5 - |",
             "E6 - D6 C6 B5 - A5 - | C6 - A5 - F5 - A5 C6 | E6 - D6 - C6 - G5 - | B5 - - - D6 - B5 - |")},
        {Waveform::Square, 0.06f, repeated("A3 C4 E4 A4 E4 C4 A3 C4 | F3 A3 C4 F4 C4 A3 F3 A3 | C4 E4 G4 C5 G4 E4 C4 E4 | G3 B3 D4 G4 D4 B3 G3 B3 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | C2 C3 C2 C3 C2 C3 C2 C3 | G1 G2 G1 G2 G1 G2 G1 G2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k h s h |", 7,
             "k h s h k s s s |")},
    });
    // oceans_grace
    add("oceans_grace", 118.f, {
        {Waveform::Square, 0.13f, halves(
             "D5 - F5 - A5 - G5 F5 | E5 - - - C5 - - - | D5 - Bb4 - D5 - G5 - | A5 - - - - - . . |",
             "F5 - A5 - D6 - C6 Bb5 | A5 - G5 - F5 - E5 - | D5 - F5 - Bb5 - A5 G5 | C#5 - - - A4 - - - |")},
        {Waveform::Square, 0.05f, repeated("D4 F4 A4 F4 D4 F4 A4 F4 | C4 E4 G4 E4 C4 E4 G4 E4 | G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 | A3 C#4 E4 C#4 A3 C#4 E4 C#4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("D2 . . D2 A2 . D2 . | C2 . . C2 G2 . C2 . | G1 . . G1 D2 . G1 . | A1 . . A1 E2 . A1 . |", 2)},
        {Waveform::Drums, 0.35f, repeated("k . . h s . h . |", 7,
             "k . s . s s s s |")},
    });
    // molten_summit
    add("molten_summit", 156.f, {
        {Waveform::Square, 0.14f, halves(
             "E5 - E5 G5 - E5 B5 - | A5 - G5 - F#5 - E5 - | C5 - C5 E5 - C5 G5 - | B4 - - - D#5 - F#5 - |",
             "E5 - G5 - B5 - E6 - | C6 - B5 - A5 - E5 - | G5 - C6 - E6 - C6 G5 | F#5 - - - D#5 - B4 - |")},
        {Waveform::Square, 0.05f, repeated("E4 G4 B4 G4 E4 G4 B4 G4 | A3 C4 E4 C4 A3 C4 E4 C4 | C4 E4 G4 E4 C4 E4 G4 E4 | B3 D#4 F#4 D#4 B3 D#4 F#4 D#4 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("E2 E2 E3 E2 E2 E3 E2 E3 | A1 A1 A2 A1 A1 A2 A1 A2 | C2 C2 C3 C2 C2 C3 C2 C3 | B1 B1 B2 B1 B1 B2 B1 B2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k k s h |", 7,
             "k s k s s s s s |")},
    });
    // starlight_heights
    add("starlight_heights", 128.f, {
        {Waveform::Square, 0.14f, halves(
             "A5 - C6 - F6 - E6 C6 | D6 - - C6 A5 - F5 - | D6 - F6 - Bb5 - A5 G5 | G5 - - - C6 - - - |",
             "F6 - E6 - C6 - A5 - | D6 - C6 - A5 - F5 - | Bb5 - D6 - F6 - D6 Bb5 | C6 - - - - - . . |")},
        {Waveform::Square, 0.05f, repeated("F4 A4 C5 A4 F4 A4 C5 A4 | D4 F4 A4 F4 D4 F4 A4 F4 | Bb3 D4 F4 D4 Bb3 D4 F4 D4 | C4 E4 G4 E4 C4 E4 G4 E4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("F2 . F2 C3 . F2 C3 . | D2 . D2 A2 . D2 A2 . | Bb1 . Bb1 F2 . Bb1 F2 . | C2 . C2 G2 . C2 E2 . |", 2)},
        {Waveform::Drums, 0.4f, repeated("k . h . s . h h |", 7,
             "k . h . s s s s |")},
    });
    // crimson_canyon
    add("crimson_canyon", 132.f, {
        {Waveform::Square, 0.15f, halves(
             "A4 - C5 - E5 - D5 C5 | B4 - - - G4 - B4 - | C5 - A4 - F4 - A4 C5 | B4 - - - G#4 - E4 - |",
             "E5 - A5 - G5 - E5 - | D5 - G5 - B5 - D6 - | C6 - A5 - F5 - C5 - | E5 - - - - - . . |")},
        {Waveform::Square, 0.06f, repeated("A3 E4 A4 E4 A3 E4 A4 E4 | G3 D4 G4 D4 G3 D4 G4 D4 | F3 C4 F4 C4 F3 C4 F4 C4 | E3 B3 E4 G#4 E3 B3 E4 G#4 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("A2 . . A2 E2 . A2 . | G2 . . G2 D2 . G2 . | F2 . . F2 C2 . F2 . | E2 . . E2 B1 . E2 . |", 2)},
        {Waveform::Drums, 0.45f, repeated("k . h k s . h . |", 7,
             "k . s . s . s s |")},
    });
    // scarlet_circuit
    add("scarlet_circuit", 144.f, {
        {Waveform::Square, 0.14f, halves(
             "C5 - - G4 C5 - Eb5 D5 | C5 - - - Ab4 - C5 - | Bb4 - - G4 Bb4 - Eb5 F5 | D5 - - - Bb4 - F4 - |",
             "G5 - F5 Eb5 D5 - C5 - | Eb5 - C5 - Ab4 - C5 Eb5 | G5 - F5 - Eb5 - Bb4 - | D5 - - - F5 - D5 - |")},
        {Waveform::Square, 0.06f, repeated("C4 Eb4 G4 C5 G4 Eb4 C4 Eb4 | Ab3 C4 Eb4 Ab4 Eb4 C4 Ab3 C4 | Eb4 G4 Bb4 Eb5 Bb4 G4 Eb4 G4 | Bb3 D4 F4 Bb4 F4 D4 Bb3 D4 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("C2 C3 C2 C3 C2 C3 C2 C3 | Ab1 Ab2 Ab1 Ab2 Ab1 Ab2 Ab1 Ab2 | Eb2 Eb3 Eb2 Eb3 Eb2 Eb3 Eb2 Eb3 | Bb1 Bb2 Bb1 Bb2 Bb1 Bb2 Bb1 Bb2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k k s h |", 7,
             "k s s s k s s s |")},
    });
    // frozen_depths
    add("frozen_depths", 110.f, {
        {Waveform::Square, 0.12f, halves(
             "F#5 - - - B5 - - - | D6 - - B5 G5 - - - | A5 - F#5 - D5 - - - | E5 - - - - - . . |",
             "B5 - - - D6 - C#6 B5 | G5 - - - B5 - D6 - | F#6 - E6 - D6 - A5 - | C#6 - - - A5 - - - |")},
        {Waveform::Square, 0.05f, repeated("B3 D4 F#4 B4 F#4 D4 B3 D4 | G3 B3 D4 G4 D4 B3 G3 B3 | D4 F#4 A4 D5 A4 F#4 D4 F#4 | A3 C#4 E4 A4 E4 C#4 A3 C#4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("B1 . . . F#2 . . . | G1 . . . D2 . . . | D2 . . . A2 . . . | A1 . . . E2 . . . |", 2)},
        {Waveform::Drums, 0.3f, repeated("k . . . h . . . | k . . h s . . . |", 4)},
    });
    // toxic_mire
    add("toxic_mire", 132.f, {
        {Waveform::Square, 0.14f, halves(
             "G4 - Bb4 - D5 - Bb4 G4 | Eb5 - - D5 Bb4 - G4 - | C5 - Eb5 - G5 - F5 Eb5 | D5 - - - F#4 - A4 - |",
             "G5 - F5 - D5 - Bb4 - | G5 - Eb5 - Bb4 - G4 - | C5 - D5 - Eb5 - G5 - | F#5 - - - D5 - . . |")},
        {Waveform::Square, 0.05f, repeated("G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 | Eb3 G3 Bb3 G3 Eb3 G3 Bb3 G3 | C3 Eb3 G3 Eb3 C3 Eb3 G3 Eb3 | D3 F#3 A3 F#3 D3 F#3 A3 F#3 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("G1 . G2 . G1 G1 G2 . | Eb1 . Eb2 . Eb1 Eb1 Eb2 . | C2 . C3 . C2 C2 C3 . | D2 . D3 . D2 D2 D3 . |", 2)},
        {Waveform::Drums, 0.45f, repeated("k . h s . k h . |", 7,
             "k . s . s s s s |")},
    });
    // shadow_citadel
    add("shadow_citadel", 150.f, {
        {Waveform::Square, 0.14f, halves(
             "E5 - B4 - E5 - G5 F#5 | E5 - - - C5 - E5 - | A5 - G5 - F#5 - E5 - | D#5 - - - B4 - - - |",
             "E5 - G5 - B5 - E6 - | C6 - B5 - G5 - E5 - | A5 - C6 - B5 - A5 - | B5 - - - D#5 - F#5 - |")},
        {Waveform::Square, 0.05f, repeated("E4 G4 B4 G4 E4 G4 B4 G4 | C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | B3 D#4 F#4 D#4 B3 D#4 F#4 D#4 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("E2 E2 B2 E2 E2 B2 E2 B2 | C2 C2 G2 C2 C2 G2 C2 G2 | A1 A1 E2 A1 A1 E2 A1 E2 | B1 B1 F#2 B1 B1 F#2 B1 F#2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k h s k |", 7,
             "k s k s s s s s |")},
    });
    // drowning
    add("drowning", 200.f, {
        {Waveform::Square, 0.15f, halves(
             "C5 . C5 . C5 . C5 . | C#5 . C#5 . C#5 . C#5 . | D5 . D5 . D5 . D5 . | D#5 . D#5 . D#5 . D#5 . |",
             "E5 . E5 . E5 . E5 . | F5 . F5 . F5 . F5 . | F#5 . F#5 . F#5 . F#5 . | G5 G5 G5 G5 G5 G5 G5 G5 |")},
        {Waveform::Triangle, 0.35f, halves(
             "C3 C2 C3 C2 C3 C2 C3 C2 | C#3 C#2 C#3 C#2 C#3 C#2 C#3 C#2 | D3 D2 D3 D2 D3 D2 D3 D2 | D#3 D#2 D#3 D#2 D#3 D#2 D#3 D#2 |",
             "E3 E2 E3 E2 E3 E2 E3 E2 | F3 F2 F3 F2 F3 F2 F3 F2 | F#3 F#2 F#3 F#2 F#3 F#2 F#3 F#2 | G3 G2 G3 G2 G3 G2 G3 G2 |")},
        {Waveform::Drums, 0.45f, repeated("k h k h k h k h |", 8)},
    });
    // special_zone
    add("special_zone", 150.f, {
        {Waveform::Square, 0.15f, halves(
             "B5 - D6 - G6 - F#6 - | E6 - - D6 B5 - G5 - | C6 - E6 - G6 - E6 C6 | D6 - - - A5 - F#5 - |",
             "B5 - D6 - G6 - A6 B6 | G6 - E6 - B5 - E6 - | C6 - E6 G6 C6 - E6 - | D6 - - - - - . . |")},
        {Waveform::Square, 0.06f, repeated("G4 B4 D5 B4 G4 B4 D5 B4 | E4 G4 B4 G4 E4 G4 B4 G4 | C4 E4 G4 E4 C4 E4 G4 E4 | D4 F#4 A4 F#4 D4 F#4 A4 F#4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("G2 . G2 . D3 . G2 . | E2 . E2 . B2 . E2 . | C3 . C3 . G2 . C3 . | D3 . D3 . A2 . F#2 . |", 2)},
        {Waveform::Drums, 0.45f, repeated("k . h h s . h . |", 7,
             "k . s s s s s s |")},
    });
    // hidden_temple
    add("hidden_temple", 96.f, {
        {Waveform::Square, 0.12f, halves(
             "D5 - - - A4 - - - | C5 - D5 - E5 - - - | F5 - E5 - D5 - C5 - | A4 - - - - - . . |",
             "D5 - F5 - A5 - - - | G5 - F5 - E5 - - - | F5 - E5 - C5 - D5 - | D5 - - - - - . . |")},
        {Waveform::Square, 0.05f, repeated("D4 F4 A4 F4 D4 F4 A4 F4 | C4 E4 G4 E4 C4 E4 G4 E4 | Bb3 D4 F4 D4 Bb3 D4 F4 D4 | A3 C#4 E4 C#4 A3 C#4 E4 C#4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("D2 - - - D2 - - - | C2 - - - C2 - - - | Bb1 - - - Bb1 - - - | A1 - - - A1 - - - |", 2)},
        {Waveform::Drums, 0.35f, repeated("k . . . h . . . | k . . . h . h . |", 4)},
    });
    // mysterious_form
    add("mysterious_form", 165.f, {
        {Waveform::Square, 0.15f, halves(
             "E5 - G#5 - B5 - E6 - | D#6 - C#6 - B5 - G#5 - | A5 - C#6 - E6 - C#6 A5 | B5 - D#6 - F#6 - - - |",
             "G#5 - B5 - E6 - F#6 G#6 | F#6 - E6 - C#6 - B5 - | A5 - E6 - A6 - G#6 F#6 | G#6 - - - B5 - D#6 - |")},
        {Waveform::Square, 0.06f, repeated("E4 G#4 B4 G#4 E4 G#4 B4 G#4 | C#4 E4 G#4 E4 C#4 E4 G#4 E4 | A3 C#4 E4 C#4 A3 C#4 E4 C#4 | B3 D#4 F#4 D#4 B3 D#4 F#4 D#4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("E2 E3 E2 E3 E2 E3 E2 E3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3 | A1 A2 A1 A2 A1 A2 A1 A2 | B1 B2 B1 B2 B1 B2 B1 B2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k h s h |", 7,
             "k s s s s s s s |")},
    });
    // mini_boss
    add("mini_boss", 170.f, {
        {Waveform::Square, 0.15f, halves(
             "A4 C5 E5 A5 G5 E5 C5 E5 | A4 C5 E5 A5 B5 A5 G5 E5 | F4 A4 C5 F5 E5 C5 A4 C5 | E4 G#4 B4 E5 D5 B4 G#4 B4 |",
             "A5 - - E5 A5 - C6 - | B5 - A5 - G#5 - E5 - | F5 - - C5 F5 - A5 - | G#5 - - - B5 - E6 - |")},
        {Waveform::Triangle, 0.35f, repeated("A2 A3 A2 A3 A2 A3 A2 A3 | A2 A3 A2 A3 A2 A3 A2 A3 | F2 F3 F2 F3 F2 F3 F2 F3 | E2 E3 E2 E3 E2 E3 E2 E3 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k k s h |", 7,
             "k s k s s s s s |")},
    });
    // boss_lt
    add("boss_lt", 150.f, {
        {Waveform::Square, 0.16f, halves(
             "D5 - - A4 D5 - F5 - | E5 - D5 - Bb4 - - - | C5 - E5 - G5 - F5 E5 | C#5 - - - A4 - - - |",
             "F5 - - D5 F5 - A5 - | G5 - F5 - D5 - C5 - | E5 - G5 - C6 - Bb5 G5 | A5 - - - C#5 - E5 - |")},
        {Waveform::Square, 0.07f, repeated("D4 - . D4 - . D4 . | Bb3 - . Bb3 - . Bb3 . | C4 - . C4 - . C4 . | A3 - . A3 - . C#4 E4 |", 2)},
        {Waveform::Triangle, 0.35f, repeated("D2 . D2 D3 . D2 C3 D3 | Bb1 . Bb1 Bb2 . Bb1 A2 Bb2 | C2 . C2 C3 . C2 Bb2 C3 | A1 . A1 A2 . A1 C#2 E2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k . s . k k s . |", 7,
             "k k s k s s s s |")},
    });
    // final_boss
    add("final_boss", 170.f, {
        {Waveform::Square, 0.15f, halves(
             "D5 - D5 F5 A5 - G5 F5 | E5 - C5 - E5 G5 - E5 | F5 - D5 - Bb4 - D5 F5 | E5 - - - C#5 - A4 - |",
             "D6 - C6 - A5 - F5 - | G5 - Bb5 - D6 - C6 Bb5 | A5 - F5 - D5 - F5 A5 | C#6 - - - E6 - - - |")},
        {Waveform::Square, 0.06f, repeated("D4 F4 A4 D5 A4 F4 D4 F4 | C4 E4 G4 C5 G4 E4 C4 E4 | Bb3 D4 F4 Bb4 F4 D4 Bb3 D4 | A3 C#4 E4 A4 E4 C#4 A3 C#4 |", 2)},
        {Waveform::Triangle, 0.4f, repeated("D2 D2 D3 D2 D2 D3 D2 D3 | C2 C2 C3 C2 C2 C3 C2 C3 | Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb2 | A1 A1 A2 A1 A1 A2 A1 A2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k k s h |", 6,
             "k s k s k s s s | k k s s s s s s |")},
    });
    // doomsday
    add("doomsday", 160.f, {
        {Waveform::Square, 0.14f, halves(
             "C5 - Eb5 - G5 - C6 - | Bb5 - Ab5 - G5 - Eb5 - | F5 - Ab5 - C6 - F6 - | Eb6 - D6 - C6 - B5 - |",
             "C6 - G5 - Eb5 - G5 - | Ab5 - - - G5 - F5 - | Eb5 - F5 - G5 - Ab5 - | B5 - - - D6 - G5 - |")},
        {Waveform::Square, 0.05f, repeated("C4 Eb4 G4 Eb4 C4 Eb4 G4 Eb4 | Ab3 C4 Eb4 C4 Ab3 C4 Eb4 C4 | F3 Ab3 C4 Ab3 F3 Ab3 C4 Ab3 | G3 B3 D4 B3 G3 B3 D4 B3 |", 2)},
        {Waveform::Triangle, 0.38f, repeated("C2 C3 C2 C3 C2 C3 C2 C3 | Ab1 Ab2 Ab1 Ab2 Ab1 Ab2 Ab1 Ab2 | F1 F2 F1 F2 F1 F2 F1 F2 | G1 G2 G1 G2 G1 G2 G1 G2 |", 2)},
        {Waveform::Drums, 0.5f, repeated("k h s h k k s h |", 7,
             "k s k s s s s s |")},
    });
    // Returned by value; songTable keeps the result as its one lasting copy.
    return songs;
}

}  // namespace

const std::vector<NamedSong>& songTable() {
    // A function-local static is built on the first call only, and the language makes that
    // construction happen once even if several threads reach it together. Every later call returns
    // the same vector, so the reference and any pointer into it stay valid until static objects
    // are destroyed at exit.
    static const std::vector<NamedSong> table = buildSongs();
    return table;
}

// The result points into the static table rather than at a copy, so it stays valid as long as the
// table does, and callers must not free it.
const Song* findSong(const std::string& name) {
    // A linear scan with exact, case-sensitive comparison over the eighteen entries. If two
    // entries ever shared a name, the first one added would always win.
    for (const NamedSong& s : songTable())
        if (s.name == name) return &s.song;
    // An unknown name, including a misspelt or differently cased one, gives null, so callers must
    // check the result before using it.
    return nullptr;
}
