// Our own explanations of name characters in data/dictionary. Every character the classic, high-score
// and star runs can draw must have one: the score report's "名一/名二/名三" buttons show its page, and a
// proposed name whose page is blank leaves the parent with nothing to read.
#include "core/chars/NamePinyin.h"
#include "core/generation/Pools.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "tools/refdb/RecordFile.h"
#include "tools/refdb/TableFile.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace refdb;

namespace {

// The four drawing pools of the generation runs: every character a run can draw needs an explanation.
using seldora::FemalePool;
using seldora::MalePool;
using seldora::StarFemalePool;
using seldora::StarMalePool;

std::set<std::string> PoolCharacters() {
    std::set<std::string> all;
    for (auto pool : {MalePool, FemalePool, StarMalePool, StarFemalePool})
        for (auto& c : seldora::Utf8Characters(pool)) all.insert(c);
    return all;
}

const std::vector<Record>& Explanations() {
    static const std::vector<Record> records =
        ReadRecordFolder(std::string(SELDORA_SOURCE_DIR) + "/data/dictionary");
    return records;
}

bool IsTonedVowel(char32_t cp) {
    static const std::u32string toned = U"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜńňǹḿ";
    return toned.find(cp) != std::u32string::npos;
}

// A reading line: pinyin syllables separated by commas, at least one carrying a tone mark (a neutral-tone
// reading such as "zi" may stand beside a toned one, never alone).
bool IsReadingLine(std::string_view line) {
    bool toned = false, plain = true;
    seldora::ForEachCodePoint(line, [&](char32_t cp) {
        if (IsTonedVowel(cp)) toned = true;
        else if (!((cp >= U'a' && cp <= U'z') || cp == U'ü' || cp == U' ' || cp == U',' || cp == U'，')) plain = false;
    });
    return toned && plain;
}

// Every character is ASCII or two bytes in GBK: the page is stored and shown as GBK, and a character outside
// it would turn into a four-byte GB18030 sequence that a gb2312 page shows as garbage.
bool FitsGbk(const std::string& text) {
    return static_cast<int>(seldora::ToGbk(text).size()) == seldora::GbkLength(text);
}

// What is wrong with one record, in words; empty when it can go into the dictionary as it is.
std::vector<std::string> Problems(const Record& r) {
    std::vector<std::string> out;
    const std::string zi = r.first("zi");
    if (seldora::Utf8Characters(zi).size() != 1) out.push_back("@zi is not one character");
    for (const char* field : {"jijie", "xiangjie"})
        if (r.joined(field, "").find_first_not_of(" \t") == std::string::npos) out.push_back(std::string("empty @") + field);
    if (!r.first("jijie").empty() && !IsReadingLine(r.first("jijie")))
        out.push_back("first line of @jijie is not a toned reading");
    for (const auto& [name, lines] : r.fields)
        for (const auto& line : lines) {
            // The loader joins the lines itself; markup typed into the text would be shown as literal tags.
            if (line.find('<') != std::string::npos) out.push_back("'<' in @" + name);
            if (!FitsGbk(line)) out.push_back("character outside GBK in @" + name);
            // Every text of the program quotes with “…”.
            if (line.find('"') != std::string::npos) out.push_back("ASCII quotation mark in @" + name);
        }
    return out;
}

bool IsPinyinByte(char c) { return (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) & 0x80); }

// The pinyin that follows `pos` in `text` (after optional spaces), "" when none.
std::string PinyinAt(const std::string& text, size_t pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    std::string out;
    for (size_t p = pos; p < text.size();) {
        size_t next = p;
        const char32_t cp = seldora::DecodeUtf8(text, next);
        const bool letter = (cp >= U'a' && cp <= U'z') || IsTonedVowel(cp) || cp == U'ü';
        if (!letter || !IsPinyinByte(text[p])) break;
        out.append(text, p, next - p);
        p = next;
    }
    return out;
}

// The reading the page gives a name: what its meaning for names says ("名中多读 shào", "取名时应读 …"),
// else the first reading of its reading line.
std::string StatedNameReading(const Record& r) {
    const std::string text = r.joined("xiangjie", "\n");
    for (const char* phrase : {"名中读", "名中多读", "名中通常读", "取名时应读", "取名应读", "，应读"})
        if (size_t at = text.find(phrase); at != std::string::npos)
            if (std::string reading = PinyinAt(text, at + std::string(phrase).size()); !reading.empty()) return reading;
    const std::string line = r.first("jijie");
    return line.substr(0, std::min(line.find(","), line.find("，")));
}

std::string Describe(const Record& r, const std::vector<std::string>& problems) {
    std::string s = "record at line " + std::to_string(r.line) + " (" + r.first("zi") + "):";
    for (const auto& p : problems) s += " " + p + ";";
    return s;
}

} // namespace

TEST(DictionaryContent, PoolConstantsHoldTheDrawnCharacters) {
    struct Case {
        std::string_view pool;
        size_t distinct;
    };
    for (const Case& c : {Case{MalePool, 540}, Case{FemalePool, 431}, Case{StarMalePool, 318}, Case{StarFemalePool, 260}}) {
        const auto chars = seldora::Utf8Characters(c.pool);
        EXPECT_EQ(chars.size(), c.distinct);
        EXPECT_EQ(std::set<std::string>(chars.begin(), chars.end()).size(), c.distinct) << "a pool repeats a character";
    }
    EXPECT_EQ(PoolCharacters().size(), 779u);
}

TEST(DictionaryContent, ProblemsNamesEachFault) {
    struct Case {
        const char* text;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"@zi 浩\n@jijie\nhào\n1. 水势盛大。\n@xiangjie\n寓意胸怀博大。\n", {}},
        {"@zi 子\n@jijie\nzǐ，zi\n1. 儿女。\n@xiangjie\n古雅。\n", {}},
        {"@zi 浩\n@jijie\nhao\n1. 水势盛大。\n@xiangjie\n寓意。\n", {"first line of @jijie is not a toned reading"}},
        {"@zi 浩\n@jijie\n1. 水势盛大。\n@xiangjie\n寓意。\n", {"first line of @jijie is not a toned reading"}},
        {"@zi 浩\n@jijie\nhào\n@xiangjie\n\n", {"empty @xiangjie"}},
        {"@zi 浩然\n@jijie\nhào\n@xiangjie\n寓意。\n", {"@zi is not one character"}},
        {"@zi 浩\n@jijie\nhào<br>1. 水势盛大。\n@xiangjie\n寓意。\n",
         {"first line of @jijie is not a toned reading", "'<' in @jijie"}},
        {"@zi 浩\n@jijie\nhào\n@xiangjie\n寓意 😀\n", {"character outside GBK in @xiangjie"}},
        {"@zi 浩\n@jijie\nhào\n@xiangjie\n取\"浩然\"之意。\n", {"ASCII quotation mark in @xiangjie"}},
    };
    for (const auto& c : cases) {
        const auto records = ParseRecords(c.text);
        ASSERT_EQ(records.size(), 1u) << c.text;
        EXPECT_EQ(Problems(records[0]), c.problems) << c.text;
    }
}

TEST(DictionaryContent, EveryRecordIsWellFormed) {
    ASSERT_FALSE(Explanations().empty()) << "no records in data/dictionary";
    for (const auto& r : Explanations()) {
        const auto problems = Problems(r);
        EXPECT_TRUE(problems.empty()) << Describe(r, problems);
    }
}

TEST(DictionaryContent, EveryPoolCharacterHasExactlyOneExplanation) {
    std::map<std::string, int> count;
    for (const auto& r : Explanations()) ++count[r.first("zi")];
    std::string missing, repeated;
    for (const auto& c : PoolCharacters()) {
        const int n = count.count(c) ? count.at(c) : 0;
        if (n == 0) missing += c;
        if (n > 1) repeated += c;
    }
    // One line each rather than 779 failures, so a half-written folder says plainly what is left.
    EXPECT_TRUE(missing.empty()) << "no explanation for " << seldora::Utf8Length(missing) << " characters: " << missing;
    EXPECT_TRUE(repeated.empty()) << "more than one record for: " << repeated;
}

TEST(DictionaryContent, ThePageAndTheProgramReadANameAlike) {
    std::string differ;
    for (const auto& r : Explanations()) {
        const std::string zi = r.first("zi");
        const std::string program = seldora::NamePinyin(zi, false);
        if (StatedNameReading(r) != program) differ += zi + " (page " + StatedNameReading(r) + ", program " + program + ") ";
    }
    EXPECT_TRUE(differ.empty()) << differ;
}

TEST(DictionaryContent, HomophoneCautionsHold) {
    // "与“伟”“炜”同音": every character quoted between the last 与 and 同音 has the character's name reading.
    std::string wrong;
    for (const auto& r : Explanations()) {
        const std::string zi = r.first("zi");
        const std::string reading = seldora::NamePinyin(zi, false);
        const std::string text = r.joined("xiangjie", "\n");
        for (size_t at = text.find("同音"); at != std::string::npos; at = text.find("同音", at + 1)) {
            const size_t from = text.rfind("与", at);
            if (from == std::string::npos) continue;
            const std::string claim = text.substr(from, at - from);
            // Only a 与 of the same clause ("可改用同音的“鑫”" names no pair).
            if (claim.find("，") != std::string::npos || claim.find("。") != std::string::npos ||
                claim.find("；") != std::string::npos)
                continue;
            bool quoted = false;
            for (const auto& c : seldora::Utf8Characters(claim)) {
                if (c == "“" || c == "”") quoted = c == "“";
                else if (quoted && seldora::HasReading(c)) {
                    const auto readings = seldora::CharReadings(c);
                    if (std::find(readings.begin(), readings.end(), reading) == readings.end())
                        wrong += zi + " " + reading + " / " + c + " ";
                }
            }
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong;
}

// The English glosses the dictionary page shows are ours: every pool character has one, no other character
// does, and each is a short plain English phrase (no pinyin, Chinese, codes or dictionary markup).
TEST(DictionaryContent, EveryPoolCharacterAndNoOtherHasAnEnglishGloss) {
    const auto rows = ReadTableFile(std::string(SELDORA_SOURCE_DIR) + "/data/dictionary/english-glosses.tsv");
    std::set<std::string> glossed;
    std::string repeated, strangers;
    for (const auto& row : rows) {
        const std::string zi = Field(row, 0), gloss = Field(row, 1);
        ASSERT_EQ(row.size(), 2u) << zi;
        if (!glossed.insert(zi).second) repeated += zi;
        if (!PoolCharacters().count(zi)) strangers += zi;
        EXPECT_FALSE(gloss.empty()) << zi;
        EXPECT_LE(gloss.size(), 80u) << zi << ": " << gloss;
        EXPECT_EQ(gloss, seldora::Trim(gloss)) << zi;
        for (unsigned char c : gloss) EXPECT_TRUE(c >= 0x20 && c < 0x7F && c != '"' && c != '<') << zi << ": " << gloss;
        for (const char* raw : {"U+", "(Cant.)", "(Jap.)", "  ", ";;"}) EXPECT_EQ(gloss.find(raw), std::string::npos) << zi;
    }
    EXPECT_TRUE(repeated.empty()) << "glossed twice: " << repeated;
    EXPECT_TRUE(strangers.empty()) << "glossed but in no pool: " << strangers;
    EXPECT_EQ(glossed, PoolCharacters());
}
