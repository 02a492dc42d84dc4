#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/Configs/GameBalance.h"

namespace Velto::Runeclash::Data {

// Gives the text of a balance file by its path relative to the assets folder
// ("balance/levels.json"); throws BalanceLoadError when the file cannot be read.
using BalanceFileReader = std::function<std::string(const std::string& relativePath)>;

// Reads the balance files into a GameBalance and checks every value. The first fault stops the load
// with a BalanceLoadError naming the file, the field and the value; nothing half-loaded is returned.
class BalanceLoader {
public:
    static constexpr const char* kRootFile = "balance/game_balance.json";
    static constexpr const char* kAssetsVariable = "RUNECLASH_ASSETS";

    explicit BalanceLoader(BalanceFileReader reader);

    std::shared_ptr<GameBalance> Load() const;

    // The game's one call: the assets folder from RUNECLASH_ASSETS when set, else `assetsDir`.
    static std::shared_ptr<GameBalance> LoadFromAssets(const std::filesystem::path& assetsDir = {});
    static std::filesystem::path ResolveAssetsDir(const std::filesystem::path& fallback);
    // Reads files below a folder.
    static BalanceFileReader DirectoryReader(std::filesystem::path assetsDir);

private:
    BalanceFileReader _reader;
};

}  // namespace Velto::Runeclash::Data
