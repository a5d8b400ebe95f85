// Dictionary pages and surname origins, read from the database image that the program carries.
#include "core/app/EmbeddedData.h"
#include "core/app/Files.h"
#include "core/chars/Dictionary.h"
#include "core/db/NameDatabase.h"
#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteFileAtomically(m_dir / "newdata.dll", UnpackBlob(EmbeddedDatabaseImage())));
        ASSERT_TRUE(m_db.open(m_dir / "newdata.dll"));
    }

    std::string pageText(const std::filesystem::path& file) { return FromGbk(ReadFileBytes(file).value_or("")); }

    test::TempDir m_dir;
    NameDatabase m_db;
};

const std::string kHead =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\"></head><body>";

} // namespace

TEST_F(DictionaryTest, PageHoldsBothExplanationsOfTheCharacter) {
    const auto file = DictionaryPage(m_db, " 江 ", m_dir / "page.htm");
    EXPECT_EQ(file, m_dir / "page.htm");
    const std::string page = pageText(file);
    EXPECT_EQ(page.rfind(kHead, 0), 0u);
    EXPECT_NE(page.find("jiāng"), std::string::npos);
    EXPECT_NE(page.find("康熙笔画"), std::string::npos);
    EXPECT_NE(page.find("\r\n"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 14), "</body></html>");
    // The reading line opens the page's text.
    EXPECT_LT(page.find("jiāng"), kHead.size() + 16);
}

TEST_F(DictionaryTest, MissingCharacterGivesAPageWithOnlyALineBreak) {
    const auto file = DictionaryPage(m_db, "A", m_dir / "page.htm");
    EXPECT_EQ(pageText(file), kHead + "\r\n</body></html>");
}

TEST_F(DictionaryTest, DefaultPathIsInTheTemporaryFolder) {
    const auto file = DictionaryPage(m_db, "江");
    EXPECT_EQ(file, std::filesystem::temp_directory_path() / "temp单字.htm");
    EXPECT_TRUE(std::filesystem::exists(file));
    // Nothing to look up and nowhere to write: no file.
    EXPECT_TRUE(DictionaryPage(m_db, "  ").empty());
}

TEST_F(DictionaryTest, SurnameOriginOpensWithTheSurnameInLargeRedType) {
    const std::string origin = SurnameOrigin(m_db, " 张 ");
    EXPECT_EQ(origin.rfind("<font color=red size=6><b>张</b></font>", 0), 0u);
    EXPECT_NE(origin.find("<b>姓氏起源</b>"), std::string::npos);
    EXPECT_EQ(SurnameOrigin(m_db, "不存在"), "");
    EXPECT_EQ(SurnameOrigin(m_db, "张' OR '1'='1"), "");
}

TEST(SurnameOrigin, WithoutADatabaseIsEmpty) {
    NameDatabase closed;
    EXPECT_EQ(SurnameOrigin(closed, "张"), "");
}
