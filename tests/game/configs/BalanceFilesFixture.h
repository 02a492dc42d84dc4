/*
 * Loads the JSON files below the balance folder into a map before a test and hands them to the
 * loader through a reader function, so that tests work on the copies and leave the disk alone.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/BalanceLoader.h"

// The shipped balance files held in memory, so that a test can break one of them.
class BalanceFilesFixture : public ::testing::Test {
protected:
    static std::filesystem::path AssetsDir() {
        return Velto::Runeclash::Data::BalanceLoader::ResolveAssetsDir(
            std::filesystem::path(RUNECLASH_SOURCE_DIR) / "assets");
    }

    void SetUp() override {
        const std::filesystem::path dir = AssetsDir();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "balance")) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                // Binary mode keeps the bytes exactly as stored, line ends included.
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                // Keys are relative to the assets folder with forward slashes on every platform,
                // the form in which the root file is looked up below.
                _files[std::filesystem::relative(entry.path(), dir).generic_string()] = text.str();
            }
        }
        ASSERT_TRUE(_files.count(Velto::Runeclash::Data::BalanceLoader::kRootFile));
    }

    Velto::Runeclash::Data::BalanceFileReader Reader() const {
        // The lambda owns a copy of the map, so edit _files before calling Reader; later edits do
        // not reach it.
        return [files = _files](const std::string& path) {
            const auto found = files.find(path);
            if (found == files.end()) {
                throw Velto::Runeclash::Data::BalanceLoadError(path, "(file)", path, "cannot be read");
            }
            return found->second;
        };
    }

    std::map<std::string, std::string> _files;
};
