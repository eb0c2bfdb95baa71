#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The note-string synthesiser: a Song is a tempo and a few voices of text
// tokens; renderSong turns it into exactly one loop of 16-bit mono samples.

constexpr int kSampleRate = 44100;

// 0 Square (25 % pulse), 1 Triangle, 2 Drums. Any value other than 0 and 2
// sounds as Triangle.
enum class Waveform : std::int32_t { Square = 0, Triangle = 1, Drums = 2 };

struct SongVoice {
    Waveform waveform = Waveform::Square;
    float volume = 0.f;  // linear gain of every sample the voice produces
    std::string notes;
};

struct Song {
    float tempo = 120.f;  // beats per minute; one step is an eighth note
    std::vector<SongVoice> voices;
};

// Longest loop renderSong will make (ten minutes); anything longer renders
// nothing rather than exhausting memory.
constexpr std::int64_t kMaxLoopSamples = std::int64_t(kSampleRate) * 600;

// Splits a notes string at whitespace and drops the bar marks "|".
std::vector<std::string> noteTokens(const std::string& notes);

// Samples per step: 60 / tempo * 0.5 * 44100 in single precision, truncated.
// 0 for a tempo that is not positive, not finite or too slow to fit.
int stepSamples(float tempo);

// Frequency of a tonal token ("A4", "Bb3", "C#5"); 0 for every token that
// sounds no note of its own (rests, holds, malformed notes).
double noteFrequency(const std::string& token);

// Samples of one loop: the largest step count times the step length.
std::int64_t loopSamples(const Song& song);

std::vector<std::int16_t> renderSong(const Song& song);
