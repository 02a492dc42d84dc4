// Feeds arbitrary bytes to the balance loader as one balance file, the other files being the shipped
// ones. The first byte picks the file. A load may fail with BalanceLoadError; anything else (a crash, a
// sanitizer report, another exception) is a bug. A balance that loads is also looked up at many levels.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <system_error>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/BalanceLoader.h"

namespace {

using Velto::Runeclash::Data::BalanceLoader;
using Velto::Runeclash::Data::BalanceLoadError;

std::filesystem::path AssetsDir() {
    // Two parent steps lead from this source file past its folder to the directory that holds
    // `assets`.
    const std::filesystem::path besideSource =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "assets";
    return BalanceLoader::ResolveAssetsDir(besideSource);
}

// Read from disk once, on the first call, and kept for the whole run, so later inputs cost no file
// access.
const std::map<std::string, std::string>& ShippedFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> result;
        const std::filesystem::path dir = AssetsDir();
        std::error_code error;
        // With the error code a missing folder does not throw; it leaves the map empty, which the
        // check below turns into an abort with a message.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "balance", error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                // Keys are relative to the assets folder and use forward slashes, such as
                // "balance/name.json", because the loader's reader looks files up by that path.
                result[std::filesystem::relative(entry.path(), dir).generic_string()] = text.str();
            }
        }
        if (result.empty()) {
            std::fprintf(stderr, "fuzz_balance: no balance files under %s; set RUNECLASH_ASSETS\n",
                         (dir / "balance").c_str());
            std::abort();
        }
        return result;
    }();
    return files;
}

// Calls the lookups with levels from -1 upwards, to exercise values below the start of the tables
// as well as high ones. Results are dropped; what matters is that the calls return.
void LookUpEverything(const Velto::Runeclash::Data::GameBalance& balance) {
    for (const auto& die : balance.DiceIds) {
        for (const auto& config : die.DiceConfigs) {
            for (int level = -1; level <= 16; ++level) {
                (void)config->GetDiceStatsByLvl(level);
                (void)config->IsDiceUpgradable(level);
                (void)config->GetBestUnlockUnitsIndex(level);
                for (int face = 0; face < config->SideCount; ++face) {
                    (void)config->GetSpawnCount(level, face);
                    const auto* unit = config->GetUnitBySide(level, face);
                    if (unit == nullptr) {
                        std::abort();  // the loader lets no face without its unit through
                    }
                    (void)config->GetUnitStatsDiffByLvl(unit->Id, level);
                }
            }
        }
    }
    for (int level = -1; level <= 40; ++level) {
        (void)balance.PlayerTower->GetConfigByGameLavel(level);
        (void)balance.Environment->GetConfigByGameLevel(level);
        (void)balance.BattleExpLevels->GetByBattleLvl(level);
    }
    for (const auto& level : balance.Levels) {
        for (const auto& wave : level.EnemiesWaves) {
            for (const auto& entry : wave.Propirties) {
                // Every wave entry of a loaded balance must name a known unit, so a miss is made a
                // crash the fuzzer records.
                if (balance.FindUnitTemplate(entry.UnitPrefab) == nullptr) {
                    std::abort();
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto& shipped = ShippedFiles();
    auto chosen = shipped.begin();
    // The map is sorted by key, so a given byte picks the same file on each run over the same set.
    // With three files, byte 7 gives 7 % 3 = 1, the second one.
    std::advance(chosen, data[0] % shipped.size());
    const std::string target = chosen->first;
    // A one-byte input leaves this empty, which tests an empty file.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Stands in for disk reads: the chosen path gets the fuzzed text and the other paths their
    // shipped content.
    BalanceLoader loader([&](const std::string& path) -> std::string {
        if (path == target) {
            return text;
        }
        const auto found = shipped.find(path);
        if (found == shipped.end()) {
            // Thrown as the loader's own error type, so a request for an unknown path counts as a
            // reported failure and not as a finding.
            throw BalanceLoadError(path, "(file)", path, "cannot be read");
        }
        return found->second;
    });
    try {
        LookUpEverything(*loader.Load());
    } catch (const BalanceLoadError&) {
        // A broken file is reported; that is the loader doing its job.
    }
    return 0;
}
