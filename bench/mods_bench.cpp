#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mods/mod_install.h"
#include "mods/mod_list.h"
#include "platform/files.h"
#include "unpack/unpack.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zelk-mods-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

const char* kModScript =
    "on jump:\n"
    "  add jumps 1\n"
    "  if jumps % 10 == 0 and gems > 3:\n"
    "    say \"Ten more jumps!\"\n"
    "    heal 1\n"
    "on gem:\n"
    "  add score gems * 2 + random(1, 10)\n"
    "every 2:\n"
    "  if score > 100:\n"
    "    set score 0\n";

// 200 installed mods: half single text files, half folders with a mod file,
// a course and a script. A third of them are switched on.
void BM_ScanMods200(benchmark::State& state) {
    TempFolder temp;
    const std::string appData = temp.path().string() + "/";
    const fs::path mods = modsFolder(appData);
    std::string enabled;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Mod " + std::to_string(i);
        const std::string keys = "name: " + name + "\ndescription: number " + std::to_string(i) +
                                 "\ngravity: 0.8\nspeed: 1.2\njump: 1.1\ncolor: 200 100 50\nrainbow: 1\n";
        if (i % 2 == 0) {
            writeText(mods / ("single" + std::to_string(i) + ".txt"), keys);
        } else {
            const fs::path folder = mods / ("folder" + std::to_string(i));
            writeText(folder / "mod.txt", keys);
            writeText(folder / "script.zelk", kModScript);
            writeText(folder / "course.txt", "0\n");
        }
        if (i % 3 == 0) enabled += name + "\n";
    }
    writeText(enabledModsFile(appData), enabled);
    if (scanMods(appData).size() != 200) {
        state.SkipWithError("the scan does not find the 200 mods");
        return;
    }
    for (auto _ : state) {
        ModList list = scanMods(appData);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ScanMods200)->Unit(benchmark::kMillisecond);

// A 5 MB pack of 500 files (a mod file and 499 pictures of 10,000 bytes
// that deflate cannot shrink, as packed pictures and music are).
bool writeBigPack(const fs::path& folder, const fs::path& pack, std::string& why) {
    const fs::path source = folder / "source";
    writeText(source / "mod.txt", "name: Big Pack\nspeed: 1.5\n");
    std::uint32_t seed = 12345;
    for (int i = 1; i < 500; ++i) {
        std::string bytes(10000, ' ');
        for (char& c : bytes) {
            seed = seed * 1664525u + 1013904223u;
            c = char(seed >> 24);
        }
        writeText(source / ("part" + std::to_string(i / 100)) / ("picture" + std::to_string(i) + ".png"), bytes);
    }
    return writeModPack(source, pack, why);
}

// The pack installed into an empty mods folder each time.
void BM_InstallPack5MB(benchmark::State& state) {
    TempFolder temp;
    const fs::path pack = temp.path() / "Big Pack.zelkmod";
    const fs::path mods = temp.path() / "app" / "mods";
    std::string why;
    if (!writeBigPack(temp.path(), pack, why)) {
        state.SkipWithError(("cannot write the pack: " + why).c_str());
        return;
    }
    fs::create_directories(mods);
    for (auto _ : state) {
        fs::path installed = installModFile(pack, mods);
        if (installed.empty()) {
            state.SkipWithError("the pack was not installed");
            break;
        }
        state.PauseTiming();
        fs::remove_all(installed);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * 500 * 10000);
    state.counters["pack_kB"] = double(fs::file_size(pack)) / 1000.0;
}
BENCHMARK(BM_InstallPack5MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Processor seconds of this process and of its ended children.
double processorSeconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            total += double(t.tv_sec) + double(t.tv_usec) / 1e6;
    }
    return total;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The unpacking alone, in this process and by the worker process as the
// game does it, one after the other in every iteration so that both meet
// the same load on the machine: what the worker costs on top. The time is
// the worker's; the counters are medians in milliseconds, of real time
// and of processor time (this process's and the worker's together), which
// a busy machine stretches far less.
void BM_UnpackPack5MBWorkerAgainstInProcess(benchmark::State& state) {
    TempFolder temp;
    const fs::path pack = temp.path() / "Big Pack.zelkmod";
    const fs::path target = temp.path() / "target";
    std::string why;
    if (!writeBigPack(temp.path(), pack, why)) {
        state.SkipWithError(("cannot write the pack: " + why).c_str());
        return;
    }
    struct Took {
        double real = -1, processor = 0;
    };
    auto timed = [&](bool worker) {
        fs::remove_all(target);
        fs::create_directories(target);
        const double processorStart = processorSeconds();
        const auto start = std::chrono::steady_clock::now();
        bool ok = false;
        if (worker) {
            ok = unpackPack(pack, target, {}, why);
        } else if (int fd = openRegularFile(pack.string()); fd >= 0) {
            ok = unpackArchive(fd, target, PackLimits{}, why);
            close(fd);
        }
        Took took;
        if (ok) took.real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        took.processor = processorSeconds() - processorStart;
        return took;
    };
    std::vector<double> realHere, realThere, realExtra, processorHere, processorThere;
    for (auto _ : state) {
        const Took here = timed(false), there = timed(true);
        if (here.real < 0 || there.real < 0) {
            state.SkipWithError(("the pack was not unpacked: " + why).c_str());
            break;
        }
        state.SetIterationTime(there.real);
        realHere.push_back(here.real * 1000);
        realThere.push_back(there.real * 1000);
        realExtra.push_back((there.real - here.real) * 1000);
        processorHere.push_back(here.processor * 1000);
        processorThere.push_back(there.processor * 1000);
    }
    state.counters["in_process_ms"] = median(realHere);
    state.counters["worker_ms"] = median(realThere);
    state.counters["extra_ms"] = median(realExtra);
    state.counters["in_process_cpu_ms"] = median(processorHere);
    state.counters["worker_cpu_ms"] = median(processorThere);
}
BENCHMARK(BM_UnpackPack5MBWorkerAgainstInProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

}  // namespace
