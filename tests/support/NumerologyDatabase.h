#pragma once
// A name database with the program's tables and a handful of N81 and SC rows chosen by each test.
#include "core/db/NameDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace seldora::test {

struct N81Row {
    std::string num, yy, jx, as, content;
};
struct ScRow {
    std::string title, jx, yy = "yy", content = "content";
};

inline void CreateNumerologyDatabase(const std::filesystem::path& file, const std::vector<N81Row>& numbers,
                                     const std::vector<ScRow>& talents) {
    SqliteConnection raw;
    ASSERT_TRUE(raw.open(file, true));
    ASSERT_TRUE(raw.executeScript(NameDatabaseSchema()));
    SqliteTransaction transaction(raw);
    for (const auto& r : numbers)
        ASSERT_TRUE(raw.execute(R"(INSERT INTO N81(num, yy, jx, "as", content) VALUES (?,?,?,?,?))",
                                {r.num, r.yy, r.jx, r.as, r.content}));
    for (const auto& r : talents)
        ASSERT_TRUE(raw.execute("INSERT INTO SC VALUES (?,?,?,?,?,?,?,?,?,?,?)",
                                {r.title, r.yy, r.jx, r.content, r.title + "基础", "吉", r.title + "成功", "平",
                                 r.title + "人际", "凶", r.title + "性格"}));
    ASSERT_TRUE(transaction.commit());
}

} // namespace seldora::test
