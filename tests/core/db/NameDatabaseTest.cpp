#include "core/db/NameDatabase.h"
#include "support/NumerologyDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace seldora;

namespace {

// A database file with the program's schema, as the first start unpacks it.
class NameDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", {}, {});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }
    NameRecord Record(std::string name, std::string surname, std::string mode, int score) {
        return {name, surname, mode, "x x ", "火-金-土", "7-3-4", "11-3-4", "12,14,4,2,14", score};
    }
    test::TempDir m_dir;
    NameDatabase m_db;
};

} // namespace

TEST_F(NameDatabaseTest, HasEveryTable) {
    auto names = m_db.tableNames();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{"N81",      "SC",       "字典",     "名字出处", "排除汉字", "生成名字",
                                      "自选列表", "姓氏起源", "诗词",     "出处索引", "出处诗序"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// A name's classical sources read a few poems by their number, name after name in a list of thousands: a
// read that scans the 80,000 poems made each name take milliseconds.
TEST_F(NameDatabaseTest, LookupsByKeyUseAnIndex) {
    for (const char* sql : {"SELECT 诗句 FROM 诗词 WHERE ID = 7", "SELECT 诗 FROM 出处诗序 WHERE 序 = 7",
                            "SELECT 位置 FROM 出处索引 WHERE 字 = '明'", "SELECT 汉字 FROM 名字出处 WHERE 名字 = '李明'"}) {
        const QueryResult plan = m_db.query(std::string("EXPLAIN QUERY PLAN ") + sql);
        ASSERT_FALSE(plan.rows.empty()) << sql;
        EXPECT_EQ(plan.rows.front().back().rfind("SEARCH", 0), 0u) << sql << ": " << plan.rows.front().back();
    }
}

TEST_F(NameDatabaseTest, StoresAFullNameOnceWhateverItsSurnameOrMode) {
    EXPECT_TRUE(m_db.storeNameRecord(Record("张三", "张", "经典", 69)));
    EXPECT_FALSE(m_db.storeNameRecord(Record("张三", "张", "高分", 90)));
    EXPECT_FALSE(m_db.storeNameRecord(Record("张三", "李", "明星", 10)));
    EXPECT_TRUE(m_db.storeNameRecord(Record("张四", "张", "高分", 90)));
    EXPECT_EQ(m_db.countNames(), 2);
    auto names = m_db.namesOfSurname("张");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], Record("张四", "张", "高分", 90)) << "best score first, every field kept";
    EXPECT_EQ(names[1].mode, "经典");
    EXPECT_EQ(m_db.namesOfSurname("张", "高分").size(), 1u);
    EXPECT_TRUE(m_db.hasName("张三"));
    EXPECT_FALSE(m_db.hasName("张五"));
}

TEST_F(NameDatabaseTest, QuotesInValuesAreStoredAsText) {
    EXPECT_TRUE(m_db.storeNameRecord(Record("O'Neil'); DROP TABLE 生成名字;--", "O'", "经典", 1)));
    EXPECT_EQ(m_db.namesOfSurname("O'").size(), 1u);
    EXPECT_EQ(m_db.tableNames().size(), 11u);
}

TEST_F(NameDatabaseTest, DeletingOneSurnameKeepsTheOthers) {
    m_db.storeNameRecord(Record("张三", "张", "经典", 69));
    m_db.storeNameRecord(Record("张四", "张", "经典", 60));
    m_db.storeNameRecord(Record("李四", "李", "经典", 70));
    EXPECT_EQ(m_db.deleteNamesOfSurname("张"), 2);
    EXPECT_TRUE(m_db.namesOfSurname("张").empty());
    EXPECT_EQ(m_db.namesOfSurname("李").size(), 1u);
}

TEST_F(NameDatabaseTest, NamesComeInStoringOrderOrByScoreWithTiesInStoringOrder) {
    for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{
             {"张甲", 80}, {"张乙", 95}, {"张丙", 80}, {"张丁", 95}, {"张戊", 70}}) {
        m_db.storeNameRecord(Record(name, "张", "高分", score));
    }
    auto names = [](const std::vector<NameRecord>& records) {
        std::vector<std::string> out;
        for (const auto& r : records) out.push_back(r.name);
        return out;
    };
    EXPECT_EQ(names(m_db.namesOfSurname("张", "", NameDatabase::Order::Stored)),
              (std::vector<std::string>{"张甲", "张乙", "张丙", "张丁", "张戊"}));
    EXPECT_EQ(names(m_db.namesOfSurname("张", "高分", NameDatabase::Order::ByScore)),
              (std::vector<std::string>{"张乙", "张丁", "张甲", "张丙", "张戊"}));
}

TEST_F(NameDatabaseTest, AFailedDeletionIsNotReportedAsDone) {
    m_db.storeNameRecord(Record("张三", "张", "经典", 69));
    m_db.close();
    EXPECT_EQ(m_db.deleteNamesOfSurname("张"), std::nullopt);
}

TEST_F(NameDatabaseTest, MissingRowsAndBadStatementsGiveEmptyResults) {
    QueryResult r = m_db.query("SELECT * FROM N81 WHERE num = ?", {std::string("82")});
    EXPECT_EQ(r.rowCount(), 0u);
    EXPECT_EQ(r.field(0, "yy"), "");
    EXPECT_EQ(m_db.query("SELECT * FROM 不存在").rowCount(), 0u);
    EXPECT_FALSE(m_db.execute("DELETE FROM 不存在"));
}

TEST(NameDatabaseOpen, RefusesMissingEmptyOrForeignFiles) {
    test::TempDir dir;
    NameDatabase db;
    EXPECT_FALSE(db.open(dir / "missing.dll"));
    test::WriteText(dir / "empty.dll", "");
    EXPECT_FALSE(db.open(dir / "empty.dll"));
    test::WriteText(dir / "text.dll", "this is not a database at all, just some text bytes........");
    EXPECT_FALSE(db.open(dir / "text.dll"));
    EXPECT_FALSE(db.isOpen());
}
