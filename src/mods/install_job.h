#pragma once
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "mods/mod_setup.h"

// Installing files off the frame: a thread of its own copies the text mods
// and has each pack unpacked by its worker, while the game goes on drawing
// and looks once a frame whether it has ended. The thread touches nothing
// but the mods folder and its own fields.
class InstallJob {
public:
    InstallJob(std::vector<std::string> files, std::filesystem::path modsDir, PackUnpacking how = {});
    // Stops a job still running: its worker is killed, what it unpacked is
    // removed and the files not yet installed are left alone.
    ~InstallJob() = default;
    InstallJob(const InstallJob&) = delete;
    InstallJob& operator=(const InstallJob&) = delete;

    bool done() const { return done_.load(std::memory_order_acquire); }
    // What it installed; read only once done() is true.
    const InstalledFiles& result() const { return result_; }

private:
    InstalledFiles result_;
    std::atomic<bool> done_{false};
    std::jthread thread_;  // last: it starts once the fields above are made, and stops and joins first
};
