/*
 * Picks the assets folder by trying sources from the most explicit to the least, returning the
 * first that applies. Only the folder derived from the executable is checked for a balance; the
 * others are returned as they are.
 */
#include "game/Core/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

#include "game/Configs/BalanceLoader.h"

std::filesystem::path AssetsFolder::Locate(const std::filesystem::path& given,
                                           const std::filesystem::path& fromExecutable) {
    return Locate(given, fromExecutable, ExecutableFolder());
}

std::filesystem::path AssetsFolder::Locate(const std::filesystem::path& given,
                                           const std::filesystem::path& fromExecutable,
                                           const std::filesystem::path& executableFolder) {
    if (!given.empty()) {
        return given;
    }
    // A variable that is set but empty counts as unset.
    if (const char* variable = std::getenv(kVariable); variable != nullptr && *variable != '\0') {
        return variable;
    }
    if (!executableFolder.empty() && !fromExecutable.empty()) {
        const std::filesystem::path beside = (executableFolder / fromExecutable).lexically_normal();
        if (HoldsBalance(beside)) {
            return beside;
        }
    }
    return "assets";
}

std::filesystem::path AssetsFolder::ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path makes Locate skip the executable step and fall back to "assets".
    return error ? std::filesystem::path() : self.parent_path();
}

bool AssetsFolder::HoldsBalance(const std::filesystem::path& folder) {
    std::error_code error;
    // The error-code overload turns a missing or unreadable path into false instead of an
    // exception.
    return std::filesystem::is_regular_file(folder / Velto::Runeclash::Data::BalanceLoader::kRootFile, error);
}
