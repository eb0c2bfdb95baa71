#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// Points APPDATA at a fresh folder for one tool run, so player files written
// on the way (achievements, the save at a goal) never touch the player's own.
// The folder is removed at the end of the run.
class ScratchAppData {
public:
    explicit ScratchAppData(const std::string& command) {
        std::string pattern = "/tmp/zelktool-" + command + "-XXXXXX";
        if (mkdtemp(pattern.data())) {
            dir_ = pattern;
            setenv("APPDATA", dir_.c_str(), 1);
        }
    }
    ~ScratchAppData() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    ScratchAppData(const ScratchAppData&) = delete;
    ScratchAppData& operator=(const ScratchAppData&) = delete;

private:
    std::string dir_;
};
