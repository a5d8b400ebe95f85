// The surname-origin texts in data/surnames: every score report ends with one of them, and the profile
// accepts only surnames of one or two GBK characters, so a record the profile can never reach is dead weight.
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "tools/refdb/RecordFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace refdb;

namespace {

const std::vector<Record>& Surnames() {
    static const std::vector<Record> records = ReadRecordFolder(std::string(SELDORA_SOURCE_DIR) + "/data/surnames");
    return records;
}

// Every character of the text is a two-byte GBK character or ASCII: the pages are written in GBK, and a
// character outside it would come out as a four-byte GB18030 sequence that a gb2312 page cannot show.
bool FitsGbk(const std::string& text) {
    return static_cast<int>(seldora::ToGbk(text).size()) == seldora::GbkLength(text);
}

} // namespace

TEST(SurnameContent, CoversTheTraditionalListInOrderWithoutDuplicates) {
    const auto& records = Surnames();
    ASSERT_GE(records.size(), 538u);
    const std::vector<std::string> head = {"赵", "钱", "孙", "李", "周", "吴", "郑", "王"};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(records[i].first("surname"), head[i]) << "row " << i;

    std::set<std::string> seen;
    for (const auto& r : records) {
        const std::string s = r.first("surname");
        EXPECT_TRUE(seen.insert(s).second) << "duplicate surname " << s << " at line " << r.line;
    }
    // Compound surnames the profile accepts and users type often.
    for (const char* s : {"欧阳", "司马", "上官", "诸葛", "东方", "皇甫", "尉迟", "公孙", "慕容", "令狐"})
        EXPECT_TRUE(seen.count(s)) << s;
    // Common modern surnames that the traditional list leaves out.
    for (const char* s : {"肖", "付", "覃"}) EXPECT_TRUE(seen.count(s)) << s;
}

TEST(SurnameContent, EverySurnameIsOneOrTwoGbkHanCharacters) {
    for (const auto& r : Surnames()) {
        const std::string s = r.first("surname");
        const auto chars = seldora::Utf8Characters(s);
        EXPECT_TRUE(chars.size() == 1 || chars.size() == 2) << "'" << s << "' at line " << r.line;
        bool han = true;
        seldora::ForEachCodePoint(s, [&](char32_t cp) { han = han && seldora::IsHanCodePoint(cp); });
        EXPECT_TRUE(han) << "'" << s << "' at line " << r.line;
        EXPECT_EQ(seldora::ToGbk(s).size(), 2 * chars.size()) << "'" << s << "' is not made of two-byte GBK characters";
        EXPECT_EQ(r.fields.at("surname").size(), 1u) << s;
    }
}

TEST(SurnameContent, EveryRecordHasPlainTextSectionsOfSaneLength) {
    for (const auto& r : Surnames()) {
        const std::string s = r.first("surname");
        size_t length = 0;
        for (const char* field : {"origin", "seats", "famous"}) {
            ASSERT_TRUE(r.has(field)) << s << " lacks @" << field;
            const auto& lines = r.fields.at(field);
            EXPECT_FALSE(lines.empty()) << s << " @" << field;
            for (const auto& line : lines) {
                EXPECT_FALSE(seldora::Trim(line).empty()) << s << " @" << field << " has an empty line";
                // The loader builds the markup; a tag in the text would break or inject into it.
                EXPECT_EQ(line.find('<'), std::string::npos) << s << " @" << field;
                EXPECT_EQ(line.find('>'), std::string::npos) << s << " @" << field;
                EXPECT_TRUE(FitsGbk(line)) << s << " @" << field << " has a character outside GBK";
                length += seldora::Utf8Length(line);
            }
        }
        EXPECT_LE(r.fields.at("origin").size(), 3u) << s;
        EXPECT_EQ(r.fields.at("seats").size(), 1u) << s;
        EXPECT_EQ(r.fields.at("famous").size(), 1u) << s;
        // Short enough to read at the end of a report, long enough to say something.
        EXPECT_GE(length, 60u) << s;
        EXPECT_LE(length, 450u) << s;
    }
}
