/*
 * Checks which folder the game takes its assets from. A temporary tree is built with one assets
 * folder that holds a balance file and one that does not, then a table of inputs goes through the
 * lookup, which tries its sources in order and falls back to the relative folder "assets". Each
 * row sets the environment variable through a guard object, so no row sees the value of the row
 * before.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/Core/AssetsFolder.h"
#include "support/TempFolder.h"

namespace {

// Sets or clears RUNECLASH_ASSETS for one case and puts the old value back.
class AssetsVariable {
public:
    explicit AssetsVariable(const char* value) {
        // The old value is copied into a string because a later setenv or unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(AssetsFolder::kVariable)) {
            _old = old;
        }
        if (value != nullptr) {
            setenv(AssetsFolder::kVariable, value, 1);
        } else {
            unsetenv(AssetsFolder::kVariable);
        }
    }
    ~AssetsVariable() {
        if (_old) {
            setenv(AssetsFolder::kVariable, _old->c_str(), 1);
        } else {
            unsetenv(AssetsFolder::kVariable);
        }
    }

private:
    std::optional<std::string> _old;
};

TEST(AssetsFolderTest, TheGivenFolderThenTheVariableThenTheTreeBesideTheExecutableThenTheWorkingFolder) {
    // bin/ stands for the executable's folder; tree/assets holds a balance, empty/assets does not.
    TempFolder root;
    std::filesystem::create_directories(root.Path() / "bin");
    std::filesystem::create_directories(root.Path() / "tree/assets/balance");
    std::filesystem::create_directories(root.Path() / "empty/assets");
    TempFolder::Write(root.Path() / "tree/assets/balance/game_balance.json", "{}");
    const std::filesystem::path bin = root.Path() / "bin";

    struct Case {
        const char* given;
        const char* variable;
        const char* fromExecutable;
        std::filesystem::path expected;
    };
    // An empty variable counts like an unset one, so rows three and four expect the same tree. A
    // folder without a balance is passed over: "../empty/assets" exists beside bin, yet the result
    // is "assets".
    const Case cases[] = {
        {"/given", "/from-variable", "../tree/assets", "/given"},
        {"", "/from-variable", "../tree/assets", "/from-variable"},
        {"", nullptr, "../tree/assets", root.Path() / "tree/assets"},
        {"", "", "../tree/assets", root.Path() / "tree/assets"},
        {"", nullptr, "../empty/assets", "assets"},
        {"", nullptr, "", "assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given) + " | " + (c.variable ? c.variable : "(unset)") + " | " +
                     c.fromExecutable);
        AssetsVariable variable(c.variable);
        EXPECT_EQ(AssetsFolder::Locate(c.given, c.fromExecutable, bin), c.expected);
    }
    AssetsVariable unset(nullptr);
    // With no executable folder the relative path has no base, so even the good tree is not found.
    EXPECT_EQ(AssetsFolder::Locate("", "../tree/assets", ""), "assets");  // the system did not say
}

TEST(AssetsFolderTest, TheExecutablesFolderHoldsTheRunningProgram) {
    const std::filesystem::path folder = AssetsFolder::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(std::filesystem::exists(folder / "test_game_startup"));
    EXPECT_TRUE(AssetsFolder::HoldsBalance(RUNECLASH_SOURCE_DIR "/assets"));
}

}  // namespace
