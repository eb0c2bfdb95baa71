#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A 16-bit mono PCM WAV file image of the samples (little-endian).
std::string wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate = 44100);

// Writes that image to path; false when the file cannot be written.
bool writeWavFile(const std::string& path, const std::vector<std::int16_t>& samples,
                  int sampleRate = 44100);
