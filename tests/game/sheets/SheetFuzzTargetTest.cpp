// The sheet fuzz target built into the debug tree and run over its seed corpus, so that it keeps compiling
// and its seeds keep passing without the fuzz build.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/fuzz_sheets.cpp"

TEST(SheetFuzzTargetTest, SeedCorpusRunsClean) {
    const std::filesystem::path corpus = std::filesystem::path(RUNECLASH_SOURCE_DIR) / "fuzz/corpus/sheets";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                  0)
            << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
    const char junk[] = "\x02{\"rows\": [[\"1\"], [\"\", {}], [null]]}";
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(junk), sizeof junk - 1), 0);
}
