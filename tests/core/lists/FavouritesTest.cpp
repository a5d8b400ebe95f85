// Favourites: keys, frozen report files, the readalike names, deletions and the surname patterns.
#include "core/lists/Favourites.h"
#include "core/app/Files.h"
#include "core/chars/NamePinyin.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Gbk.h"
#include "support/NumerologyDatabase.h"

#include <gtest/gtest.h>

using namespace seldora;
namespace fs = std::filesystem;

namespace {

class FavouritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_dataDir);
        test::CreateNumerologyDatabase(m_dataDir / "newdata.dll", {}, {});
        ASSERT_TRUE(m_db.open(m_dataDir / "newdata.dll"));
    }
    FavouriteOutcome Add(const std::string& name, const std::string& surname = "张") {
        return AddFavourite(m_store, m_tables, m_dataDir, name, surname, "");
    }
    int Rows() { return std::stoi(m_db.query("SELECT count(*) FROM 自选列表").field(0, size_t{0})); }

    test::TempDir m_root;
    fs::path m_dataDir = m_root / "data";
    NameDatabase m_db;
    NumerologyTables m_tables{m_db};
    FavouriteStore m_store{m_db, m_dataDir};
};

} // namespace

TEST_F(FavouritesTest, AKeyIsTheNameAndItsSpacedPinyinAndTheReportIsFrozenUnderThePinyin) {
    const std::string pinyin = FullNamePinyin("张三丰", "张", true);
    ASSERT_EQ(pinyin, "zhāng sān fēng ");
    const FavouriteOutcome added = Add("张三丰");
    ASSERT_TRUE(added.ok) << added.error;
    EXPECT_EQ(added.key, "张三丰_zhāng sān fēng ");
    EXPECT_EQ(added.fileName, "zhāng sān fēng .htm");
    EXPECT_EQ(m_store.keys(), std::vector<std::string>{added.key});
    EXPECT_EQ(m_store.fileOf(added.key), added.fileName);
    EXPECT_EQ(m_db.query("SELECT 姓氏 FROM 自选列表").field(0, size_t{0}), "");
    // The frozen copy is the report of that moment, byte for byte.
    EXPECT_EQ(ReadFileBytes(m_store.pageOf(added.key)), ReadFileBytes(m_dataDir / "mzpf.htm"));
    EXPECT_EQ(m_store.pageOf(added.key), m_dataDir / "自选列表" / "zhāng sān fēng .htm");
    EXPECT_EQ(FavouriteNameOf(added.key), "张三丰");
    EXPECT_EQ(FavouriteAddedMessage("张三丰"), "名字  张三丰  加入成功！");
}

TEST_F(FavouritesTest, NamesThatReadAlikeKeepTheirOwnReports) {
    ASSERT_TRUE(Add("张三").ok);
    const auto first = ReadFileBytes(m_store.pageOf("张三_zhāng sān "));
    const FavouriteOutcome second = Add("张叁");
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.fileName, "zhāng sān (2).htm");
    EXPECT_EQ(ReadFileBytes(m_store.pageOf("张三_zhāng sān ")), first) << "the first name's report is kept";
    EXPECT_NE(ReadFileBytes(m_store.pageOf(second.key)), first);
    // Adding a name again replaces its row and reuses its own file.
    const FavouriteOutcome again = Add("张叁");
    EXPECT_EQ(again.fileName, "zhāng sān (2).htm");
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(m_store.keys(), (std::vector<std::string>{"张三_zhāng sān ", "张叁_zhāng sān "}));
}

TEST_F(FavouritesTest, ANameAddedAgainAfterItsTwinWasRemovedHasOneRowAndOneCurrentFile) {
    ASSERT_TRUE(Add("王三", "王").ok);
    ASSERT_TRUE(Add("王叁", "王").ok);
    ASSERT_TRUE(m_store.remove("王三_wáng sān ").ok);
    const FavouriteOutcome again = Add("王叁", "王");
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.fileName, "wáng sān (2).htm") << "its own file, not the free one of its removed twin";
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(ReadFileBytes(m_store.pageOf(again.key)), ReadFileBytes(m_dataDir / "mzpf.htm"));
    ASSERT_TRUE(m_store.remove(again.key).ok);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(fs::is_empty(m_dataDir / "自选列表")) << "no report left behind";
}

TEST_F(FavouritesTest, OnlyANameInChineseCharactersGbkHoldsIsFrozen) {
    for (const auto& [name, error] :
         std::vector<std::pair<std::string, std::string>>{{"abc", "名字只能由汉字组成"},
                                                          {"张a", "名字只能由汉字组成"},
             {"张䶮", "名字含 GBK 无法表示的字，评分报告无法保存"},
                                                                                                       {"张", "名字至少要有两个字"}}) {
        EXPECT_EQ(Add(name).error, error) << name;
    }
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(fs::exists(m_dataDir / "自选列表"));
}

TEST_F(FavouritesTest, TheSurnameFilterMatchesAnywhereAndOnlyItsOwnText) {
    // The store keeps whatever key it is given, so the filter is tested with keys no name check would pass.
    for (const std::string name : {"张三丰", "李张", "王五", "%明", "_亮", "O'明"})
        ASSERT_TRUE(m_store.add(name, "zh ", "page").ok) << name;
    auto names = [&](const std::string& filter) {
        std::vector<std::string> out;
        for (const auto& key : m_store.keys(filter))
            out.push_back(FavouriteNameOf(key));
        return out;
    };
    EXPECT_EQ(names("张"), (std::vector<std::string>{"张三丰", "李张"})) << "also a given-name character";
    EXPECT_EQ(names("%"), std::vector<std::string>{"%明"});
    EXPECT_EQ(names("_"), std::vector<std::string>{"_亮"}) << "not the separator every key holds";
    EXPECT_TRUE(names("zh").empty()) << "the filter is matched in the name, not in its pinyin";
    EXPECT_EQ(names("_亮"), std::vector<std::string>{"_亮"});
    EXPECT_EQ(names("O'"), std::vector<std::string>{"O'明"});
    EXPECT_EQ(names("").size(), 6u);

    // Deleting a surname's favourites takes only the keys containing it; the files stay.
    const fs::path percentPage = m_store.pageOf(m_store.keys("%")[0]);
    FavouriteOutcome removed = m_store.removeContaining("%");
    ASSERT_TRUE(removed.ok);
    EXPECT_EQ(removed.removed, 1);
    EXPECT_TRUE(fs::exists(percentPage));
    EXPECT_EQ(m_store.removeContaining("_亮").removed, 1);
    EXPECT_EQ(m_store.removeContaining("O'").removed, 1);
    EXPECT_EQ(names(""), (std::vector<std::string>{"张三丰", "李张", "王五"}));
}

TEST_F(FavouritesTest, DeletingOneFavouriteTakesEveryRowOfItsKeyAndItsReport) {
    ASSERT_TRUE(Add("张三").ok);
    // A database of an older version may hold a name twice.
    ASSERT_TRUE(m_db.execute("INSERT INTO 自选列表(名字,文件名) SELECT 名字, 文件名 FROM 自选列表"));
    ASSERT_TRUE(Add("张叁").ok);
    const fs::path page = m_store.pageOf("张三_zhāng sān ");
    const FavouriteOutcome removed = m_store.remove("张三_zhāng sān ");
    ASSERT_TRUE(removed.ok);
    EXPECT_EQ(removed.removed, 2);
    EXPECT_FALSE(fs::exists(page));
    EXPECT_TRUE(fs::exists(m_store.pageOf("张叁_zhāng sān ")));
    EXPECT_EQ(m_store.keysNamed("张叁"), std::vector<std::string>{"张叁_zhāng sān "});
    EXPECT_TRUE(m_store.keysNamed("张").empty()) << "the whole name must match";
    const fs::path blank = m_store.writeBlankPage();
    EXPECT_EQ(blank, m_dataDir / "自选列表" / "123.htm");
    EXPECT_EQ(ReadFileBytes(blank), "");
}

TEST_F(FavouritesTest, AStoredFileNameNeverReachesOutsideTheFolder) {
    test::WriteText(m_dataDir / "keep.htm", "keep");
    ASSERT_TRUE(m_db.execute("INSERT INTO 自选列表(名字,文件名) VALUES ('坏_x ', '../keep.htm')"));
    EXPECT_EQ(m_store.pageOf("坏_x "), fs::path());
    EXPECT_TRUE(m_store.remove("坏_x ").ok);
    EXPECT_TRUE(fs::exists(m_dataDir / "keep.htm"));
}

TEST_F(FavouritesTest, FailuresKeepNeitherRowNorFileAndSayWhy) {
    // The favourites folder's place is taken by a file.
    test::WriteText(m_dataDir / "自选列表", "");
    FavouriteOutcome blocked = Add("张三");
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.error.rfind("自选文件夹无法建立：", 0), 0u) << blocked.error;
    EXPECT_EQ(Rows(), 0);
    fs::remove(m_dataDir / "自选列表");

    // A report that cannot be written leaves no row.
    fs::create_directories(m_dataDir / "自选列表" / "zhāng sān .htm");
    FavouriteOutcome unwritable = Add("张三");
    EXPECT_FALSE(unwritable.ok);
    EXPECT_EQ(unwritable.error.rfind("评分报告无法保存：", 0), 0u) << unwritable.error;
    EXPECT_EQ(Rows(), 0);

    // A row that cannot be stored leaves no file.
    ASSERT_TRUE(m_db.execute("DROP TABLE 自选列表"));
    FavouriteOutcome noTable = Add("张四");
    EXPECT_FALSE(noTable.ok);
    EXPECT_EQ(noTable.error.rfind("无法写入数据库：", 0), 0u) << noTable.error;
    EXPECT_FALSE(fs::exists(m_dataDir / "自选列表" / "zhāng sì .htm"));
}
