// The numerology rows that the program carries agree with its constant verdicts and score as documented.
#include "core/app/DataFolder.h"
#include "core/app/EmbeddedData.h"
#include "core/db/NameDatabase.h"
#include "core/numerology/LuckLevel.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace seldora;

namespace {

class ReferenceTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new test::TempDir;
        EnsureDataFiles(s_dir->path(), EmbeddedDatabaseImage(), EmbeddedSurnameIndexPage());
        s_db = new NameDatabase;
        ASSERT_TRUE(s_db->open(s_dir->path() / kDatabaseFileName));
        s_tables = new NumerologyTables(*s_db);
    }
    static void TearDownTestSuite() {
        delete s_tables;
        delete s_db;
        delete s_dir;
    }
    static test::TempDir* s_dir;
    static NameDatabase* s_db;
    static NumerologyTables* s_tables;
};
test::TempDir* ReferenceTablesTest::s_dir = nullptr;
NameDatabase* ReferenceTablesTest::s_db = nullptr;
NumerologyTables* ReferenceTablesTest::s_tables = nullptr;

} // namespace

TEST_F(ReferenceTablesTest, EveryNumberHasItsTextsAndTheConstantVerdict) {
    for (int n = 1; n <= 81; ++n) {
        EXPECT_EQ(N81Text(*s_tables, n, "jx"), LuckLevelText(LuckLevelOf(n))) << n;
        const std::string yy = NumberSummary(*s_tables, n);
        EXPECT_EQ(yy.rfind("（", 0), 0u) << n << ": a name in full-width brackets first";
        EXPECT_FALSE(N81Text(*s_tables, n, "as").empty()) << n;
        EXPECT_FALSE(N81Text(*s_tables, n, "content").empty()) << n;
    }
    EXPECT_EQ(NumberSummary(*s_tables, 1), "（太极之数）太极之数，万物开泰，生发无穷，利禄亨通。");
    EXPECT_EQ(NumberSummary(*s_tables, 2), "（两仪之数）两仪之数，混沌未开，进退保守，志望难达。");
    for (int n : {0, 82}) EXPECT_EQ(N81Text(*s_tables, n, "yy"), "") << n;
}

TEST_F(ReferenceTablesTest, EveryConfigurationOnceWithTheDocumentedVerdicts) {
    // The accepted configurations of the numerology filter are exactly those judged 吉 or 平.
    const std::string accepted = "土木木,土木火,土火木,土火火,土火土,土火金,土土火,土土土,土土金,土金土,土金金,金土木,"
                                 "金土火,金土土,金土金,金金土,金水金,水木木,水木火,水木土,木木木,木木火,木木土,木火木,"
                                 "木火火,木火土,木土火,木水木,木水水,火木木,火木火,火木土,火火木,火火火,火土木,火土火,"
                                 "火土土,水金土,水金金,";
    std::map<std::string, int> counts;
    std::set<std::string> good;
    for (int h = 0; h < 5; ++h)
        for (int p = 0; p < 5; ++p)
            for (int e = 0; e < 5; ++e) {
                const std::string title =
                    std::string(ElementOfClass(h)) + std::string(ElementOfClass(p)) + std::string(ElementOfClass(e));
                const std::string jx = s_tables->talents(title).jx;
                ++counts[jx];
                if (jx == "吉" || jx == "平") good.insert(title);
                EXPECT_FALSE(s_tables->talents(title).content.empty()) << title;
            }
    EXPECT_EQ(counts, (std::map<std::string, int>{{"吉", 26}, {"平", 13}, {"凶", 86}}));
    std::set<std::string> expected;
    for (size_t start = 0, comma; (comma = accepted.find(',', start)) != std::string::npos; start = comma + 1)
        expected.insert(accepted.substr(start, comma - start));
    EXPECT_EQ(good, expected);
}

TEST_F(ReferenceTablesTest, DocumentedNames) {
    EXPECT_EQ(ThreeTalentsOf(*s_tables, ComputeFiveGrids("张三", "张")).record.jx, "平");
    EXPECT_EQ(NameScore(*s_tables, "张三", "张"), 69);
    EXPECT_EQ(ComputeFiveGrids("欧阳明", "欧阳"), (FiveGrids{true, 32, 25, 9, 16, 40}));
}
