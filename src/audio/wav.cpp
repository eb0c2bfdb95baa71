/*
 * Builds the byte image of a 16-bit mono PCM WAV file from signed samples and can write it to
 * disk. wavFileBytes writes the 44-byte RIFF header (RIFF size, fmt chunk, data chunk header) and
 * then the samples, with every number little-endian through put16 and put32. writeWavFile only
 * opens the file, writes that image and reports whether the stream is still good.
 */
#include "audio/wav.h"

#include <fstream>

namespace {

// Writes the lowest byte first, so the output is little-endian whatever the host byte order is.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: the other 36 header bytes plus the data.
    // For example, 1000 samples give 2000 data bytes and a size of 2036.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);                           // format chunk size
    put16(out, 1);                            // PCM
    put16(out, 1);                            // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
    put16(out, 2);                            // bytes per frame
    put16(out, 16);                           // bits per sample
    out += "data";
    put32(out, dataBytes);
    // Casting to unsigned keeps the two's-complement bit pattern, so a sample of -1 is written as
    // the bytes FF FF.
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool writeWavFile(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string bytes = wavFileBytes(samples, sampleRate);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream state after close covers both the write and the close, so a failed write or flush
    // returns false.
    return static_cast<bool>(file);
}
