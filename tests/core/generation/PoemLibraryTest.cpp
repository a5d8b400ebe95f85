#include "core/db/NameDatabase.h"
#include "core/generation/PoemLibrary.h"
#include "support/NumerologyDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

class PoemLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::CreateNumerologyDatabase(m_dir / "newdata.dll", {}, {});
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
        const std::vector<std::vector<std::string>> poems = {
            {"唐", "李白", "静夜思", "床前明月光，疑是地上霜。\r\n举头望明月，低头思故乡。"},
            {"宋", "晏殊", "清平乐", "红笺小字，说尽平生意。"},
            {"唐", "王维", "相思", "红豆生南国，春来发几枝。"},
            {"唐", "李白", "清平乐", "禁庭春昼，莺羽披新绣。"},
            {"宋", "黄庭坚", "清平乐", "春归何处？寂寞无行路。"},
            {"唐", "王维", "山居秋暝", "空山新雨后，天气晚来秋。"},
            {"先秦", "诗经", "关雎", "关关雎鸠，在河之洲。"},
            {"宋", "李白", "100%_纯", "百分之百。"},
        };
        int id = 0;
        for (const auto& p : poems)
            ASSERT_TRUE(m_db.execute("INSERT INTO 诗词(ID, 朝代, 诗人, 诗名, 诗句) VALUES (?,?,?,?,?)",
                                     {int64_t{++id}, p[0], p[1], p[2], p[3]}));
    }

    test::TempDir m_dir;
    NameDatabase m_db;
};

} // namespace

TEST_F(PoemLibraryTest, PoetsOfADynastyOnceEachInTableOrder) {
    PoemLibrary library(m_db);
    EXPECT_EQ(library.poetsOf("唐"), (std::vector<std::string>{"李白", "王维"}));
    EXPECT_EQ(library.poetsOf("宋"), (std::vector<std::string>{"晏殊", "黄庭坚", "李白"}));
    // "全部": every poet of the table once, 李白 of two dynasties included.
    EXPECT_EQ(library.poetsOf("全部"), (std::vector<std::string>{"李白", "晏殊", "王维", "黄庭坚", "诗经"}));
    EXPECT_TRUE(library.poetsOf("隋").empty());
    // No exact dynasty: the dynasties that contain the text.
    EXPECT_EQ(library.poetsOf("秦"), std::vector<std::string>{"诗经"});
    // The user's "%" and "_" match only themselves.
    EXPECT_TRUE(library.poetsOf("%").empty());
    EXPECT_TRUE(library.poetsOf("_").empty());
}

TEST_F(PoemLibraryTest, TitlesOfAPoetWithTheLooserFallback) {
    PoemLibrary library(m_db);
    EXPECT_EQ(library.titlesOf("李白"), (std::vector<std::string>{"静夜思", "清平乐", "100%_纯"}));
    EXPECT_EQ(library.titlesOf("王"), (std::vector<std::string>{"相思", "山居秋暝"}));
    EXPECT_TRUE(library.titlesOf("%").empty());
    EXPECT_TRUE(library.titlesOf("杜甫").empty());
}

TEST_F(PoemLibraryTest, APoemByPoetAndTitleThenByTitleStartAndPartOfThePoet) {
    PoemLibrary library(m_db);
    struct Case {
        const char* poet;
        const char* title;
        const char* foundPoet; // "" when nothing is found
        const char* foundTitle;
    };
    const Case cases[] = {
        {"李白", "清平乐", "李白", "清平乐"},     // a title many poets share: that poet's poem
        {"黄庭坚", "清平乐", "黄庭坚", "清平乐"},
        {"李", "静夜", "李白", "静夜思"},         // title begins with, poet contains
        {"", "山居", "王维", "山居秋暝"},
        {"李白", "100%", "李白", "100%_纯"},
        {"李白", "1_0", "", ""},                  // "_" is no wildcard
        {"李白", "%", "", ""},
        {"杜甫", "静夜思", "", ""},
    };
    for (const Case& c : cases) {
        const auto poem = library.poem(c.poet, c.title);
        EXPECT_EQ(poem ? poem->poet : "", c.foundPoet) << c.poet << " " << c.title;
        EXPECT_EQ(poem ? poem->title : "", c.foundTitle) << c.poet << " " << c.title;
    }
    const auto quiet = library.poem("李白", "静夜思");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->dynasty, "唐");
    EXPECT_EQ(quiet->text, "床前明月光，疑是地上霜。\r\n举头望明月，低头思故乡。");
}
