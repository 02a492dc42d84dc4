// Loading the shipped balance: from the assets folder as the game and the simulator do, and from texts
// already in memory (the parse and the checks without the file reads).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/BalanceLoader.h"

namespace {

using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::BalanceLoadError;

// Times the same loader with two sources behind it, so the difference between the two results
// shows roughly what reading the files costs.
const std::filesystem::path kAssets = RUNECLASH_SOURCE_DIR "/assets";

void BM_BalanceLoadFromFolder(benchmark::State& state) {
    const BalanceLoader loader(BalanceLoader::DirectoryReader(kAssets));
    for (auto _ : state) {
        auto balance = loader.Load();
        // Keeps the compiler from dropping the load as unused. Freeing the balance at the end of
        // each turn is part of the measured time.
        benchmark::DoNotOptimize(balance.get());
    }
}
BENCHMARK(BM_BalanceLoadFromFolder)->Unit(benchmark::kMillisecond);

void BM_BalanceLoadFromMemory(benchmark::State& state) {
    std::map<std::string, std::string> files;
    // Runs before the timed loop, so these reads are not measured.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / "balance")) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            // Keys are relative to the assets folder with forward slashes, such as
            // "balance/x.json", because the reader below looks up the loader's path unchanged.
            files[std::filesystem::relative(entry.path(), kAssets).generic_string()] = text.str();
        }
    }
    // Holds files by reference, so the map must outlive the loader.
    const BalanceLoader loader([&files](const std::string& path) {
        const auto found = files.find(path);
        if (found == files.end()) {
            throw BalanceLoadError(path, "(file)", path, "cannot be read");
        }
        return found->second;
    });
    for (auto _ : state) {
        auto balance = loader.Load();
        benchmark::DoNotOptimize(balance.get());
    }
}
BENCHMARK(BM_BalanceLoadFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
