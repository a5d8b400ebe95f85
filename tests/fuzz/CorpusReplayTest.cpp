// Every file of the seed corpus, and every input a fuzzer once crashed on, through its entry point as the
// ordinary build compiles it.
#include "FuzzEntries.h"
#include "core/app/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using seldora::fuzz::FuzzEntries;

namespace {

const fs::path kCorpus = fs::path(SELDORA_SOURCE_DIR) / "tests/fuzz/corpus";

} // namespace

TEST(CorpusReplay, EveryEntryHasSeedsAndEveryFolderAnEntry) {
    std::set<std::string> names;
    for (const auto& entry : FuzzEntries()) {
        names.insert(entry.name);
        EXPECT_TRUE(fs::is_directory(kCorpus / entry.name)) << entry.name;
        EXPECT_FALSE(fs::is_empty(kCorpus / entry.name)) << entry.name;
    }
    for (const auto& folder : fs::directory_iterator(kCorpus))
        EXPECT_TRUE(names.count(folder.path().filename().string())) << folder.path();
}

TEST(CorpusReplay, EveryInputRunsThroughItsEntry) {
    for (const auto& entry : FuzzEntries()) {
        if (!fs::is_directory(kCorpus / entry.name)) continue;
        for (const auto& file : fs::directory_iterator(kCorpus / entry.name)) {
            SCOPED_TRACE(file.path().string());
            entry.run(seldora::ReadFileBytes(file.path()).value());
        }
    }
}
