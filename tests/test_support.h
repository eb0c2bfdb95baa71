/*
 * TempAppData swaps APPDATA for a temporary folder while a test runs, restores or clears the old
 * value afterwards, and deletes the folder. write, read and exists all work on names inside the
 * Zelkland subfolder that dir returns.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Points APPDATA at a fresh folder for the life of the object, so tests
// read and write their own player files.
class TempAppData {
public:
    TempAppData() {
        char pattern[] = "/tmp/zelk-test-XXXXXX";
        // mkdtemp replaces the six X characters in place, and root_ copies the resulting path.
        root_ = mkdtemp(pattern);
        const char* old = std::getenv("APPDATA");
        if (old) oldValue_ = old, hadOld_ = true;
        setenv("APPDATA", root_.c_str(), 1);
    }
    ~TempAppData() {
        if (hadOld_)
            setenv("APPDATA", oldValue_.c_str(), 1);
        else
            unsetenv("APPDATA");
        std::error_code ec;
        // Errors are collected in ec, so a failed removal does not throw from the destructor.
        std::filesystem::remove_all(root_, ec);
    }
    std::string dir() const { return root_ + "/Zelkland/"; }
    void write(const std::string& name, const std::string& text) const {
        // mkdtemp made only the root, so the Zelkland folder is created on first write.
        std::filesystem::create_directories(dir());
        std::ofstream(dir() + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir() + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir() + name); }

private:
    std::string root_;
    std::string oldValue_;
    bool hadOld_ = false;
};
