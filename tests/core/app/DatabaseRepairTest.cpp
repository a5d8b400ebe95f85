// A damaged database: found out at start (cut off) or by a statement or the page check (broken pages),
// and replaced by a fresh one that keeps every row of the user's tables that can still be read.
#include "core/app/DataFolder.h"
#include "core/app/DatabaseRepair.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/text/PackedBlob.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iostream>
#include <map>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

constexpr int kPageSize = 1024;

// A fresh database file of the program's schema: reference rows first, as the shipped file has them.
std::string FreshImage(const test::TempDir& dir) {
    const fs::path file = dir / "image.db";
    {
        SqliteConnection db;
        EXPECT_TRUE(db.open(file, true));
        db.executeScript("PRAGMA page_size=" + std::to_string(kPageSize) + ";");
        EXPECT_TRUE(db.executeScript(NameDatabaseSchema()));
        SqliteTransaction t(db);
        for (int i = 0; i < 3000; ++i)
            db.execute("INSERT INTO 字典(zi, jijie) VALUES (?, ?)", {"字" + std::to_string(i), std::string(200, 'j')});
        EXPECT_TRUE(t.commit());
    }
    return PackBlob(*ReadFileBytes(file));
}

struct UserRows {
    int names = 0, favourites = 0, origins = 0, excluded = 0;
};

// The user's database: the image with names, favourites, name sources and excluded characters added.
UserRows AddUserRows(const fs::path& database) {
    UserRows rows{2000, 40, 30, 5};
    SqliteConnection db;
    EXPECT_TRUE(db.open(database));
    SqliteTransaction t(db);
    for (int i = 0; i < rows.names; ++i)
        db.execute("INSERT INTO 生成名字(名字, 姓氏, 模式, 评分) VALUES (?, '李', '经典', ?)",
                   {"李" + std::to_string(i), int64_t{60 + i % 40}});
    for (int i = 0; i < rows.favourites; ++i)
        db.execute("INSERT INTO 自选列表(名字, 文件名) VALUES (?, ?)", {"张" + std::to_string(i), std::to_string(i) + ".htm"});
    for (int i = 0; i < rows.origins; ++i)
        db.execute("INSERT INTO 名字出处(名字, 汉字, 诗名) VALUES (?, '明', '静夜思')", {"李" + std::to_string(i)});
    for (int i = 0; i < rows.excluded; ++i) db.execute("INSERT INTO 排除汉字(汉字, 姓氏) VALUES ('死', '李')");
    EXPECT_TRUE(t.commit());
    return rows;
}

int PageCount(const fs::path& file) { return static_cast<int>(fs::file_size(file) / kPageSize); }

void Overwrite(const fs::path& file, int firstPage, int lastPage) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    for (int page = firstPage; page <= lastPage; ++page) {
        f.seekp(static_cast<std::streamoff>(page - 1) * kPageSize);
        f << std::string(kPageSize, '\xA5');
    }
}

// The rows of `table` in `file` that a lookup by id still gives: what a repair can save at most.
std::map<int64_t, std::string> ReadableRows(const fs::path& file, const std::string& table, int64_t highest) {
    // SQLite refuses a file shorter than its header says unless the schema may be written; only reads follow.
    std::map<int64_t, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, ("SELECT quote(名字) FROM " + table + " WHERE rowid = ?").c_str(), -1, &stmt, nullptr);
        for (int64_t id = 1; stmt && id <= highest; ++id) {
            sqlite3_reset(stmt);
            sqlite3_bind_int64(stmt, 1, id);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                rows[id] = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

std::map<int64_t, std::string> AllRows(const fs::path& file, const std::string& table) {
    std::map<int64_t, std::string> rows;
    SqliteConnection db;
    EXPECT_TRUE(db.open(file));
    for (const auto& row : db.query("SELECT rowid, quote(名字) FROM " + table).rows) rows[std::stoll(row[0])] = row[1];
    return rows;
}

class DatabaseRepairTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_image = FreshImage(m_dir);
        m_in.roots = {m_dir / "root"};
        m_in.markerDir = m_dir / "program";
        m_in.databaseImage = m_image;
        m_in.surnameIndexPage = "<html></html>";
        ASSERT_FALSE(PrepareDataFolder(m_in).dataDir.empty());
        m_rows = AddUserRows(database());
        m_imagePages = static_cast<int>(UnpackBlob(m_image).size() / kPageSize);
    }
    fs::path database() const { return DataDirOf(m_dir / "root") / kDatabaseFileName; }
    // A copy of the damaged file, to count what can still be read from it.
    fs::path keepCopy() {
        const fs::path copy = m_dir / "damaged-copy.db";
        fs::copy_file(database(), copy, fs::copy_options::overwrite_existing);
        return copy;
    }

    test::TempDir m_dir;
    std::string m_image;
    StartupInputs m_in;
    UserRows m_rows;
    int m_imagePages = 0;
};

} // namespace

TEST_F(DatabaseRepairTest, ATruncatedFileIsFoundAtStartAndItsReadableRowsAreSaved) {
    const uintmax_t full = fs::file_size(database());
    EXPECT_FALSE(DatabaseFileTruncated(database()));
    // Cut off in the middle of the user's names: the names on the pages that stay are readable.
    const uintmax_t cut = (static_cast<uintmax_t>(m_imagePages) * kPageSize + full) / 2;
    fs::resize_file(database(), cut);
    EXPECT_TRUE(DatabaseFileTruncated(database()));
    const fs::path copy = keepCopy();

    const StartupOutcome out = PrepareDataFolder(m_in);
    ASSERT_TRUE(out.databaseProblem.empty()) << out.databaseProblem;
    ASSERT_FALSE(out.databaseRepair.empty());
    const auto readable = ReadableRows(copy, "生成名字", m_rows.names);
    const auto saved = AllRows(database(), "生成名字");
    EXPECT_EQ(saved, readable) << "every readable row, each with its own id, and nothing else";
    EXPECT_GT(saved.size(), 0u);
    EXPECT_LT(saved.size(), static_cast<size_t>(m_rows.names));
    EXPECT_NE(out.databaseRepair.find("生成名字 " + std::to_string(saved.size()) + " 条"), std::string::npos)
        << out.databaseRepair;
    // The damaged file is kept, named in the message; the fresh one is whole and takes new names.
    const size_t at = out.databaseRepair.find(DataDirOf(m_dir / "root").string());
    ASSERT_NE(at, std::string::npos);
    const fs::path aside = out.databaseRepair.substr(at);
    EXPECT_EQ(fs::file_size(aside), cut);
    NameDatabase db;
    ASSERT_TRUE(db.open(database()));
    EXPECT_TRUE(db.quickCheck());
    EXPECT_TRUE(db.storeNameRecord({"李新", "李", "经典", "", "", "", "", "", 80}));
    EXPECT_EQ(db.query("SELECT count(*) FROM 字典").field(0, size_t{0}), "3000");
    std::cout << "[ figures  ] " << "truncated: saved " << saved.size() << " of " << readable.size() << " readable, "
                     << m_rows.names << " stored\n";
}

TEST_F(DatabaseRepairTest, BrokenPagesAreFoundByTheCheckOrAStatementAndRepaired) {
    const int pages = PageCount(database());
    struct Case {
        const char* what;
        int first, last;    // pages overwritten with garbage
        bool allUserRowsKept; // the garbage hit reference pages only
    };
    // The reference rows fill pages 2 .. m_imagePages; the user's rows come after them.
    const Case cases[] = {
        {"reference pages", 40, m_imagePages / 2, true},
        {"pages of the user's names", m_imagePages + (pages - m_imagePages) / 3,
         m_imagePages + (pages - m_imagePages) / 2, false},
        {"everything after the header page", 2, pages, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileAtomically(database(), UnpackBlob(m_image)));
        m_rows = AddUserRows(database());
        Overwrite(database(), c.first, c.last);
        EXPECT_FALSE(DatabaseFileTruncated(database())) << "the size is right: only the pages say it";
        const fs::path copy = keepCopy();
        {
            NameDatabase db;
            if (db.open(database())) {
                EXPECT_FALSE(db.quickCheck());
                db.query("SELECT count(*) FROM 字典 WHERE jijie LIKE '%x%'");
                db.namesOfSurname("李");
                EXPECT_TRUE(db.damaged()) << "a statement that meets a broken page marks the file";
            }
        }
        const DatabaseRepairOutcome repaired = RepairDatabase(database(), m_image);
        ASSERT_TRUE(repaired.error.empty()) << repaired.error;
        ASSERT_EQ(repaired.saved.size(), UserTables().size());
        const auto readable = ReadableRows(copy, "生成名字", m_rows.names);
        EXPECT_EQ(AllRows(database(), "生成名字"), readable);
        EXPECT_EQ(repaired.saved[0].saved, static_cast<int>(readable.size()));
        if (c.allUserRowsKept) {
            EXPECT_EQ(repaired.saved[0].saved, m_rows.names);
            EXPECT_EQ(repaired.saved[1].saved, m_rows.favourites);
            EXPECT_EQ(repaired.saved[2].saved, m_rows.origins);
            EXPECT_EQ(repaired.saved[3].saved, m_rows.excluded);
        }
        EXPECT_TRUE(fs::exists(repaired.movedTo));
        NameDatabase fresh;
        ASSERT_TRUE(fresh.open(database()));
        EXPECT_TRUE(fresh.quickCheck());
        const std::string message = RepairMessage(repaired);
        EXPECT_NE(message.find(repaired.movedTo.string()), std::string::npos);
        EXPECT_NE(message.find("自选列表 " + std::to_string(repaired.saved[1].saved) + " 条"), std::string::npos);
        std::cout << "[ figures  ] " << c.what << ": saved " << repaired.saved[0].saved << " of " << readable.size()
                         << " readable, " << m_rows.names << " stored\n";
    }
}

TEST(SqliteErrors, EveryFailureReadsInChineseWithSqlitesOwnText) {
    EXPECT_EQ(SqliteErrorText(13, "database or disk is full"), "磁盘空间不足，数据库无法写入（database or disk is full）");
    EXPECT_EQ(SqliteErrorText(5, "database is locked"), "数据库正被另一个程序使用，请稍后再试（database is locked）");
    EXPECT_EQ(SqliteErrorText(10 | (3 << 8), "disk I/O error"), "读写数据库文件时出错（disk I/O error）");
    for (int code = 1; code < 30; ++code) {
        const std::string text = SqliteErrorText(code, "x");
        EXPECT_GE(static_cast<unsigned char>(text[0]), 0xE0u) << code << " " << text;
    }
}
