#pragma once

#include <filesystem>

// Where the executables find the balance: the folder given on the command line, else $RUNECLASH_ASSETS,
// else the source tree's assets/ found from the executable's own place (so a build runs from any folder),
// else ./assets.
class AssetsFolder {
public:
    static constexpr const char* kVariable = "RUNECLASH_ASSETS";

    // fromExecutable: the assets folder relative to the executable's folder, as the build knows it.
    static std::filesystem::path Locate(const std::filesystem::path& given,
                                        const std::filesystem::path& fromExecutable);
    // As Locate, with the executable's folder given (Locate reads /proc/self/exe).
    static std::filesystem::path Locate(const std::filesystem::path& given,
                                        const std::filesystem::path& fromExecutable,
                                        const std::filesystem::path& executableFolder);
    // The running executable's folder; empty where the system does not say.
    static std::filesystem::path ExecutableFolder();
    // Whether the folder holds a balance to load.
    static bool HoldsBalance(const std::filesystem::path& folder);
};
