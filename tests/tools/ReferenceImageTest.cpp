// The database image and the surname index page as the program carries them after the build.
#include "core/app/EmbeddedData.h"
#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"
#include "core/text/Utf8.h"
#include "support/TempDir.h"
#include "tools/refdb/OpenccData.h"
#include "tools/refdb/PoemCorpus.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace seldora;

namespace {

class ReferenceImage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new test::TempDir;
        ASSERT_TRUE(WriteFileAtomically(s_dir->path() / "newdata.dll", UnpackBlob(EmbeddedDatabaseImage())));
        s_db = new NameDatabase;
        ASSERT_TRUE(s_db->open(s_dir->path() / "newdata.dll"));
    }
    static void TearDownTestSuite() {
        delete s_db;
        delete s_dir;
    }
    static inline test::TempDir* s_dir = nullptr;
    static inline NameDatabase* s_db = nullptr;
};

} // namespace

TEST_F(ReferenceImage, DictionaryHasEveryUnifiedIdeographAndFullRowsForGb2312) {
    EXPECT_GE(std::stoi(s_db->query("SELECT count(*) FROM 字典").field(0, size_t{0})), 20800);
    const auto rows = s_db->query("SELECT zi, py, bihua, pinyin, bushou, wubi FROM 字典");
    std::set<std::string> complete;
    for (const auto& r : rows.rows)
        if (!r[1].empty() && std::stoi(r[2]) > 0 && !r[3].empty() && !r[4].empty() && !r[5].empty())
            complete.insert(r[0]);
    int gb2312 = 0;
    for (int row = 0xB0; row <= 0xF7; ++row)
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            if (row == 0xD7 && cell >= 0xFA) continue;
            const std::string c = FromGbk(std::string{static_cast<char>(row), static_cast<char>(cell)});
            EXPECT_TRUE(complete.count(c)) << c;
            ++gb2312;
        }
    EXPECT_EQ(gb2312, 6763);
    const auto zhong = s_db->query("SELECT py, pinyin, bushou, bihua FROM 字典 WHERE zi = ?", {std::string("中")});
    EXPECT_EQ(zhong.field(0, "py"), "zhong");
    EXPECT_EQ(zhong.field(0, "pinyin"), "zhōng,zhòng");
    EXPECT_EQ(zhong.field(0, "bushou"), "丨");
    EXPECT_EQ(zhong.field(0, "bihua"), "4");
}

TEST_F(ReferenceImage, PoemsAreSimplifiedAndFiledUnderTheWindowsDynasties) {
    const auto poems = s_db->query("SELECT 朝代, 诗人, 诗名, 诗句 FROM 诗词");
    EXPECT_GE(poems.rowCount(), 75000u);
    refdb::OpenccData opencc;
    ASSERT_TRUE(opencc.load(refdb::FindOpenccDir()));
    // A character is traditional when OpenCC turns it into others and never keeps it (徵 and 乾 stay in
    // 宫徵 and 乾坤, so they are not).
    const auto& t2s = opencc.traditionalToSimplified();
    auto traditionalCharacters = [&](const std::string& text) {
        int n = 0;
        for (const auto& c : Utf8Characters(text)) {
            auto it = t2s.find(c);
            n += it != t2s.end() && std::find(it->second.begin(), it->second.end(), c) == it->second.end();
        }
        return n;
    };
    std::set<std::pair<std::string, std::string>> keys;
    int traditional = 0;
    for (const auto& p : poems.rows) {
        EXPECT_NE(std::find(refdb::kPoemDynasties.begin(), refdb::kPoemDynasties.end(), p[0]),
                  refdb::kPoemDynasties.end())
            << p[0];
        EXPECT_TRUE(keys.insert({p[1], p[2]}).second) << p[1] << " " << p[2];
        traditional += traditionalCharacters(p[1] + p[2] + p[3]);
    }
    EXPECT_EQ(traditional, 0);
}

TEST_F(ReferenceImage, EveryDynastyThePackageHasMaterialForHasPoems) {
    std::map<std::string, int> count;
    for (const auto& row : s_db->query("SELECT 朝代, count(*) FROM 诗词 GROUP BY 朝代").rows)
        count[row[0]] = std::stoi(row[1]);
    for (const char* dynasty : {"先秦", "汉", "魏晋", "南北朝", "唐", "宋", "元", "明", "清"})
        EXPECT_GT(count[dynasty], 0) << dynasty;
    // The package has nothing of its own for these: their buttons say so.
    for (const char* dynasty : {"隋", "辽", "金", "现当代", "不详"}) EXPECT_EQ(count[dynasty], 0) << dynasty;
    EXPECT_EQ(s_db->query("SELECT DISTINCT 朝代 FROM 诗词 WHERE 诗人 = '曹操'").field(0, size_t{0}), "魏晋");
    // The editors' notes ("一作：…") are gone, those that run over several lines of 唐诗三百首 too; a poem's
    // own words "一作" (once served as) stay.
    EXPECT_EQ(s_db->query("SELECT count(*) FROM 诗词 WHERE 诗句 LIKE '%一作：%'").field(0, size_t{0}), "0");
}

TEST_F(ReferenceImage, SurnameIndexPageListsTheTableInOrder) {
    const std::string page = FromGbk(std::string(EmbeddedSurnameIndexPage()));
    const auto surnames = s_db->query("SELECT 姓氏 FROM 姓氏起源 ORDER BY ID");
    size_t at = 0;
    for (const auto& r : surnames.rows) {
        const size_t found = page.find(">" + r[0] + "</a>", at);
        ASSERT_NE(found, std::string::npos) << r[0];
        at = found;
    }
}
