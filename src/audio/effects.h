#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Sound effects, synthesised from short lists of tones.

struct Tone {
    float start = 0.f;   // seconds from the start of the effect
    float length = 0.f;  // seconds
    float startFrequency = 0.f;
    float endFrequency = 0.f;  // swept linearly over the tone
    std::int32_t wave = 0;     // 0 square (half duty), 1 triangle, anything else noise
    float volume = 0.f;        // 0 to 1
};

struct EffectDef {
    std::string name;
    std::vector<Tone> tones;
};

// The fifteen effects in the order they are built.
const std::vector<EffectDef>& effectTable();
constexpr int kEffectCount = 15;

// Index of the named effect in the table, or -1.
int effectIndex(const std::string& name);

// The effect's 16-bit mono samples at 44100 Hz.
std::vector<std::int16_t> buildEffect(const std::vector<Tone>& tones);
