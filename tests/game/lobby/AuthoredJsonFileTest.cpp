/*
 * Writes small texts to a temporary directory and reads them back through AuthoredJsonFile,
 * checking that valid ones match the JSON library's own parse and that bad ones raise an error
 * naming the file.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Templates/AuthoredJsonFile.h"

namespace {

class AuthoredJsonFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the directories of this suite's tests apart, so one test's
        // TearDown cannot remove another's files.
        _dir = std::filesystem::temp_directory_path() /
               ("authored-json-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = _dir / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps the bytes exactly as given.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path _dir;
};

// The plain text a quick read takes, and the text only the library takes, give the library's value.
TEST_F(AuthoredJsonFileTest, ReadsPlainAndUnicodeTextsAlike) {
    // The second text holds the same letter as two raw UTF-8 bytes and as an escape; the third
    // opens with a byte order mark, which the library skips.
    const std::string texts[] = {
        "{\"title\": \"Settings\", \"size\": [900, 120.5], \"on\": true}",
        "{\"title\": \"caf\xc3\xa9 \\u00e9\", \"size\": [900, 120.5]}",
        "\xef\xbb\xbf{\"bom\": 1}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AuthoredJsonFile::Read(Write("layout.json", text)), nlohmann::json::parse(text));
    }
}

TEST_F(AuthoredJsonFileTest, RefusesAMissingFileAndATextThatIsNotJson) {
    const auto message = [](const std::filesystem::path& path) {
        try {
            (void)AuthoredJsonFile::Read(path);
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        // Returned when nothing was thrown, so an accepted text fails the comparison with a
        // readable value.
        return std::string("(read)");
    };
    const std::filesystem::path missing = _dir / "missing.json";
    EXPECT_EQ(message(missing), missing.string() + ": cannot be read");
    // A trailing comma, an empty file, two values in one file and a broken UTF-8 sequence.
    for (const char* text : {"{\"a\": 1,}", "", "[1] [2]", "{\"k\xc3\": 1"}) {
        SCOPED_TRACE(text);
        const std::filesystem::path broken = Write("broken.json", text);
        // Finding the prefix at position 0 means the message starts with it; the parser's own
        // wording after the bracket is left open.
        EXPECT_EQ(message(broken).rfind(broken.string() + ": not JSON (", 0), 0u) << message(broken);
    }
}

}  // namespace
