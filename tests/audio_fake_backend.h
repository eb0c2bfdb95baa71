#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/device/backend.h"

// Records every call the game makes to the sound device, as short lines:
// "start 3 sound", "stop 18 file", "volume 3 sound 70", "effect 0 70",
// "open 18 PATH", "samples 3 604800", "effect-load 0 5293".
struct FakeAudioBackend final : AudioBackend {
    std::vector<std::string>& log;
    std::set<std::string> unopenable;  // paths whose file does not open as music
    std::map<int, SampleLoop> loops;   // the loop each track's sound plays, as handed over

    explicit FakeAudioBackend(std::vector<std::string>& sink) : log(sink) {}

    bool loadEffect(int effect, const std::vector<std::int16_t>& samples) override {
        log.push_back("effect-load " + std::to_string(effect) + " " + std::to_string(samples.size()));
        return !samples.empty();
    }
    void playEffect(int effect, float volume) override {
        log.push_back("effect " + std::to_string(effect) + " " + num(volume));
    }
    bool openMusicFile(int track, const std::string& path) override {
        log.push_back("open " + std::to_string(track) + " " + path);
        return unopenable.count(path) == 0;
    }
    bool loadMusicLoop(int track, SampleLoop loop) override {
        log.push_back("samples " + std::to_string(track) + " " + std::to_string(loop ? loop->size() : 0));
        const bool ok = loop && !loop->empty();
        loops[track] = ok ? std::move(loop) : nullptr;
        return ok;
    }
    void startMusic(int track, bool fromFile) override { log.push_back("start " + where(track, fromFile)); }
    void stopMusic(int track, bool fromFile) override { log.push_back("stop " + where(track, fromFile)); }
    void setMusicVolume(int track, bool fromFile, float volume) override {
        log.push_back("volume " + where(track, fromFile) + " " + num(volume));
    }

private:
    static std::string where(int track, bool fromFile) {
        return std::to_string(track) + (fromFile ? " file" : " sound");
    }
    static std::string num(float v) { return std::to_string(static_cast<int>(v)); }
};
