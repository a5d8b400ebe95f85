// The texts of the 81 numbers, the 125 three-talent configurations and the report notes in data/numerology.
// The verdicts here must agree with the constant tables the scoring uses, or a report would print one verdict
// beside a score computed from another; the 39 non-凶 titles are the default of the numerology filter.
#include "core/numerology/AcceptedLists.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "tools/refdb/RecordFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace refdb;

namespace {

const std::vector<Record>& Load(const char* file) {
    static std::map<std::string, std::vector<Record>> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.emplace(file, ReadRecordFile(std::string(SELDORA_SOURCE_DIR) + "/data/numerology/" + file)).first;
    return it->second;
}

const std::vector<Record>& Numbers() { return Load("n81.rec"); }
const std::vector<Record>& Talents() { return Load("sc.rec"); }
const std::vector<Record>& Notes() { return Load("notes.rec"); }

// Verdict of every number 1..81.
const std::map<int, std::string>& ExpectedVerdicts() {
    static const std::map<int, std::string> table = [] {
        const std::vector<std::pair<std::string, std::vector<int>>> groups = {
            {"大吉", {1, 3, 5, 11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 57,
                      61, 63, 65, 67, 68, 81}},
            {"半吉", {6, 17, 26, 27, 29, 30, 38, 49, 51, 55, 58, 71, 72, 75, 77}},
            {"吉", {7, 8}},
            {"凶", {4, 9, 10, 12, 14, 19, 20, 22, 28, 36, 40, 42, 43, 44, 46, 50, 53, 54, 56, 59, 60, 62, 64, 66,
                    69, 70, 73, 74, 76, 78, 79, 80}},
            {"大凶", {2, 34}},
        };
        std::map<int, std::string> t;
        for (const auto& [verdict, numbers] : groups)
            for (int n : numbers) t.emplace(n, verdict);
        return t;
    }();
    return table;
}

const std::set<int> kWomenNumbers = {21, 23, 26, 28, 29, 33, 39};

const std::vector<std::string> kElements = {"金", "木", "水", "火", "土"};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every line of every field: never an HTML break (the loader adds the table's separator), always a text the
// gb2312 report pages can carry.
void ExpectCleanLines(const std::vector<Record>& records, const std::string& file) {
    for (const auto& r : records)
        for (const auto& [field, lines] : r.fields)
            for (const auto& line : lines) {
                std::string lower = line;
                for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_EQ(lower.find("<br"), std::string::npos) << file << " line " << r.line << " @" << field;
                EXPECT_EQ(static_cast<int>(seldora::ToGbk(line).size()), seldora::GbkLength(line))
                    << file << " line " << r.line << " @" << field << " has a character outside GBK";
            }
}


// The five elements as the three-talent texts name them: generation 金→水→木→火→土→金, control 金→木→土→水→火→金.
bool Generates(const std::string& a, const std::string& b) {
    static const std::map<std::string, std::string> next = {{"金", "水"}, {"水", "木"}, {"木", "火"}, {"火", "土"}, {"土", "金"}};
    return next.at(a) == b;
}
bool Controls(const std::string& a, const std::string& b) {
    static const std::map<std::string, std::string> next = {{"金", "木"}, {"木", "土"}, {"土", "水"}, {"水", "火"}, {"火", "金"}};
    return next.at(a) == b;
}
bool Holds(const std::string& a, const std::string& verb, const std::string& b) {
    return verb == "生" ? Generates(a, b) : Controls(a, b);
}
bool InHarmony(const std::string& a, const std::string& b) { return a == b || Generates(a, b) || Generates(b, a); }

// The verdict that follows from the relations alone: 吉 when heaven and person, and person and earth, are each of
// one element or generate each other; 凶 when either pair is in control. Where the table says otherwise the
// summary names the table as the verdict's source.
std::string VerdictOfRelations(const std::vector<std::string>& t) {
    return InHarmony(t[0], t[1]) && InHarmony(t[1], t[2]) ? "吉" : "凶";
}

size_t GridIndex(const std::string& grid) { return grid == "天" ? 0 : grid == "人" ? 1 : 2; }

std::string ElementOfNumber(int n) {
    static const char* byLastDigit[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    return byLastDigit[n % 10];
}

std::vector<std::string> Clauses(const std::string& text) {
    std::vector<std::string> out(1);
    for (const auto& c : seldora::Utf8Characters(text)) {
        if (c == "，" || c == "。" || c == "；" || c == "：" || c == "、" || c == "！" || c == "？" || c == "\n")
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Every relation a text states between grid elements, checked against the title: the element it gives a grid,
// grids said to share an element, the element of grid numbers it names, and each generation or control it
// states ("天格之金克制人格之木", "人格之木上受天格之金所克", "金生水"). Returns one message per false claim.
std::vector<std::string> FalseClaims(const std::vector<std::string>& t, const std::string& text) {
    static const std::string el = "(金|木|水|火|土)";
    static const std::regex grid("(天|人|地)格(之|属|为)?" + el);
    static const std::regex pair("(天|人|地)(?:格)?与(天|人|地)(?:格)?(之|又)?同(属|为)?" + el);
    static const std::regex pair2("(天|人|地)(天|人|地)(同属|同|两)" + el);
    static const std::regex three("三格同属" + el);
    static const std::regex numbers("(天|人|地)格(与(天|人|地)格)?为([0-9]+((、|或)[0-9]+)*)");
    static const std::regex gridElement("(天|人|地)格(?:之)?" + el);
    static const std::regex plain(el + "(生|克)" + el);
    static const std::regex digits("[0-9]+");
    std::vector<std::string> bad;
    auto each = [&](const std::string& s, const std::regex& re, auto check) {
        for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
            if (!check(*it)) bad.push_back(it->str());
    };
    each(text, grid, [&](const std::smatch& m) { return t[GridIndex(m[1])] == m[3]; });
    each(text, pair, [&](const std::smatch& m) { return t[GridIndex(m[1])] == m[5] && t[GridIndex(m[2])] == m[5]; });
    each(text, pair2, [&](const std::smatch& m) { return t[GridIndex(m[1])] == m[4] && t[GridIndex(m[2])] == m[4]; });
    each(text, three, [&](const std::smatch& m) { return t[0] == m[1] && t[1] == m[1] && t[2] == m[1]; });
    each(text, numbers, [&](const std::smatch& m) {
        const std::string list = m[4];
        for (auto d = std::sregex_iterator(list.begin(), list.end(), digits); d != std::sregex_iterator(); ++d) {
            const std::string e = ElementOfNumber(std::stoi(d->str()));
            if (t[GridIndex(m[1])] != e || (m[3].matched && t[GridIndex(m[3])] != e)) return false;
        }
        return true;
    });
    for (const auto& clause : Clauses(text)) {
        each(clause, plain, [&](const std::smatch& m) {
            const bool inTitle = std::count(t.begin(), t.end(), m[1]) && std::count(t.begin(), t.end(), m[3]);
            return inTitle && Holds(m[1], m[2], m[3]);
        });
        std::vector<std::smatch> grids;
        for (auto it = std::sregex_iterator(clause.begin(), clause.end(), gridElement); it != std::sregex_iterator(); ++it)
            grids.push_back(*it);
        if (grids.size() != 2) continue;
        // The verb stands between the two grids, or just after the second in a passive "受…所克".
        const std::string between = clause.substr(grids[0].position() + grids[0].length(),
                                                  grids[1].position() - grids[0].position() - grids[0].length());
        const auto after = seldora::Utf8Characters(clause.substr(grids[1].position() + grids[1].length()));
        std::string verb;
        for (const auto& c : seldora::Utf8Characters(between))
            if (verb.empty() && (c == "生" || c == "克")) verb = c;
        for (size_t i = 0; verb.empty() && i < std::min<size_t>(4, after.size()); ++i)
            if (after[i] == "生" || after[i] == "克") verb = after[i];
        if (verb.empty()) continue;
        const bool passive = (!after.empty() && after[0] == "所") || (after.size() > 1 && after[1] == "所");
        std::string a = grids[0][2], b = grids[1][2];
        if (passive) std::swap(a, b);
        const bool mutual = clause.find("相" + verb) != std::string::npos;
        if (!(Holds(a, verb, b) || (mutual && Holds(b, verb, a)))) bad.push_back(clause);
    }
    return bad;
}

} // namespace

TEST(NumerologyContent, EightyOneNumbersInOrderWithTheirVerdicts) {
    const auto& rows = Numbers();
    ASSERT_EQ(rows.size(), 81u);
    for (int n = 1; n <= 81; ++n) {
        const Record& r = rows[n - 1];
        EXPECT_EQ(r.first("num"), std::to_string(n)) << "row " << n;
        EXPECT_EQ(r.joined("jx", ""), ExpectedVerdicts().at(n)) << "number " << n;
    }
}

TEST(NumerologyContent, NumberTextsHaveTheirShape) {
    const auto& rows = Numbers();
    ASSERT_EQ(rows.size(), 81u);
    EXPECT_EQ(rows[0].joined("yy", ""), "（太极之数）太极之数，万物开泰，生发无穷，利禄亨通。");
    EXPECT_EQ(rows[1].joined("yy", ""), "（两仪之数）两仪之数，混沌未开，进退保守，志望难达。");
    for (int n = 1; n <= 81; ++n) {
        const Record& r = rows[n - 1];
        ASSERT_EQ(r.fields.at("yy").size(), 1u) << "number " << n << ": the summary is one line";
        const std::string yy = r.first("yy");
        // A four-character name in full-width brackets, then a sentence.
        const auto chars = seldora::Utf8Characters(yy);
        ASSERT_GT(chars.size(), 8u) << "number " << n;
        EXPECT_EQ(chars[0], "（") << "number " << n;
        EXPECT_EQ(chars[5], "）") << "number " << n;
        for (int i = 1; i <= 4; ++i) {
            size_t pos = 0;
            EXPECT_TRUE(seldora::IsHanCodePoint(seldora::DecodeUtf8(chars[i], pos))) << "number " << n;
        }
        EXPECT_EQ(chars.back(), "。") << "number " << n;
        EXPECT_EQ(EndsWith(yy, "女性不宜此数。"), kWomenNumbers.count(n) == 1) << "number " << n;

        const auto& as = r.fields.count("as") ? r.fields.at("as") : std::vector<std::string>{};
        EXPECT_FALSE(as.empty()) << "number " << n;
        for (const auto& kind : as) EXPECT_TRUE(EndsWith(kind, "运")) << "number " << n << ": " << kind;

        const auto& content = r.fields.count("content") ? r.fields.at("content") : std::vector<std::string>{};
        EXPECT_GE(content.size(), 4u) << "number " << n;
        EXPECT_LE(content.size(), 8u) << "number " << n;
        for (const auto& line : content) EXPECT_FALSE(seldora::Trim(line).empty()) << "number " << n;
    }
    ExpectCleanLines(rows, "n81.rec");
}

TEST(NumerologyContent, OneHundredTwentyFiveConfigurationsInElementOrder) {
    const auto& rows = Talents();
    ASSERT_EQ(rows.size(), 125u);
    size_t i = 0;
    for (const auto& heaven : kElements)
        for (const auto& person : kElements)
            for (const auto& earth : kElements) {
                EXPECT_EQ(rows[i].first("title"), heaven + person + earth) << "row " << i;
                ++i;
            }
}

TEST(NumerologyContent, ConfigurationVerdictsSplitAndMatchTheFilterDefault) {
    std::map<std::string, int> counts;
    std::set<std::string> notBad;
    std::map<std::string, std::string> verdictOf;
    for (const auto& r : Talents()) {
        const std::string jx = r.joined("jx", "");
        ++counts[jx];
        verdictOf[r.first("title")] = jx;
        if (jx != "凶") notBad.insert(r.first("title"));
    }
    // 张三 (木火火) is the worked example of the score: 100 - 2 - 6 - 5 - 11 - 7 = 69.
    EXPECT_EQ(verdictOf["木火火"], "平");
    EXPECT_EQ(counts["吉"], 26);
    EXPECT_EQ(counts["平"], 13);
    EXPECT_EQ(counts["凶"], 86);
    EXPECT_EQ(counts.size(), 3u) << "a verdict other than 吉, 平, 凶";

    // The numerology filter's starting list of accepted configurations: exactly the titles that are not 凶.
    EXPECT_EQ(notBad, seldora::TitlesOfList(seldora::kGoodTalents39));
}

TEST(NumerologyContent, ConfigurationTextsAreCompleteAndNumbered) {
    const std::vector<std::string> fields = {"title", "yy", "jx", "content", "jcy", "jx1",
                                             "cgy", "jx2", "rjgx", "jx3", "xg"};
    const std::vector<std::string> items = {"总论", "性格", "意志", "事业", "家庭", "婚姻", "子女", "健康"};
    std::set<std::string> summaries;
    for (const auto& r : Talents()) {
        const std::string title = r.first("title");
        for (const auto& f : fields) EXPECT_FALSE(seldora::Trim(r.joined(f, "")).empty()) << title << " @" << f;

        const auto& content = r.fields.count("content") ? r.fields.at("content") : std::vector<std::string>{};
        ASSERT_EQ(content.size(), items.size()) << title;
        for (size_t k = 0; k < items.size(); ++k)
            EXPECT_TRUE(StartsWith(content[k], std::to_string(k + 1) + "、" + items[k] + "："))
                << title << ": " << content[k];

        // A secondary verdict is a plain verdict, or a verdict with the grid number that overturns it.
        for (const char* f : {"jx1", "jx2", "jx3"}) {
            const std::string v = r.joined(f, "");
            const bool plain = v == "吉" || v == "平" || v == "凶";
            const bool conditional = (StartsWith(v, "吉；但") || StartsWith(v, "平；但")) &&
                                     v.find("格为") != std::string::npos;
            EXPECT_TRUE(plain || conditional) << title << " @" << f << ": " << v;
        }
        // Each configuration is described for itself, not by a shared summary.
        EXPECT_TRUE(summaries.insert(r.joined("yy", "")).second) << title << " repeats another summary";
    }
    ExpectCleanLines(Talents(), "sc.rec");
}

TEST(NumerologyContent, ConfigurationTextsStateOnlyTrueRelationsOfTheirTitle) {
    for (const auto& r : Talents()) {
        const std::string title = r.first("title");
        const auto t = seldora::Utf8Characters(title);
        for (const auto& [field, lines] : r.fields) {
            if (field == "title" || field == "jx") continue;
            for (const auto& claim : FalseClaims(t, r.joined(field, "\n")))
                ADD_FAILURE() << title << " @" << field << ": " << claim;
        }
    }
}

TEST(NumerologyContent, FalseRelationsAreFound) {
    const auto t = seldora::Utf8Characters("金木水");
    const std::vector<std::string> wrong = {"天格之金生扶人格之木", "人格之木上受天格之土所克", "金生水、水克木",
                                            "但地格为7或10时", "天人同属金", "人格之木上受地格之水所克",
                                            "木生土", "人格木克地格水"};
    for (const auto& text : wrong) EXPECT_FALSE(FalseClaims(t, text).empty()) << text;
    const std::vector<std::string> right = {"天格之金克制人格之木", "人格之木上受天格之金所克，又得地格之水所生",
                                            "金生水、水生木", "但地格为9、10、19或20时", "地格之水生扶人格之木",
                                            "地格水生人格木"};
    for (const auto& text : right) EXPECT_TRUE(FalseClaims(t, text).empty()) << text;
}

// The verdicts are the traditional table's and do not follow one rule of generation and control; a summary
// argues its verdict from the relations only where the relations give it, and otherwise names the table.
TEST(NumerologyContent, SummariesNameTheTableWhereTheRelationsDoNotGiveTheVerdict) {
    const std::string table = "此配置的吉凶依传统三才配置表，论作";
    int fromTable = 0;
    for (const auto& r : Talents()) {
        const std::string title = r.first("title");
        const std::string jx = r.joined("jx", "");
        const std::string yy = r.joined("yy", "");
        const bool follows = VerdictOfRelations(seldora::Utf8Characters(title)) == jx;
        fromTable += !follows;
        if (follows) {
            EXPECT_EQ(yy.find("传统三才配置表"), std::string::npos) << title;
        } else {
            EXPECT_TRUE(EndsWith(yy, table + jx + "。")) << title << ": " << yy;
            for (const char* reason : {"所以", "因此", "故而"}) EXPECT_EQ(yy.find(reason), std::string::npos) << title;
        }
        // Grid numbers belong to the conditional secondary verdicts, never to the reasons of the whole.
        for (const char* f : {"yy", "content", "jcy", "cgy", "rjgx", "xg"})
            EXPECT_EQ(r.joined(f, "").find("凶数"), std::string::npos) << title << " @" << f;
    }
    EXPECT_EQ(fromTable, 29);
}

TEST(NumerologyContent, ReportNotesBeginAndEndAsTheReportPrintsThem) {
    const auto& rows = Notes();
    std::map<std::string, std::string> notes;
    for (const auto& r : rows) notes[r.first("key")] = r.joined("text", "\n");
    ASSERT_EQ(notes.size(), 2u);

    const std::string grid = notes["grid-note"];
    EXPECT_TRUE(StartsWith(grid, "说明：五格剖象法所用字的笔划以《康熙字典》为准,不能按简体字的笔画数去计算。")) << grid;
    EXPECT_TRUE(EndsWith(grid, "本方法测命理只供参考,切勿影响生活!")) << grid;
    for (const char* name : {"天格", "人格", "地格", "外格", "总格"}) EXPECT_NE(grid.find(name), std::string::npos) << name;

    const std::string women = notes["nowomen"];
    EXPECT_TRUE(StartsWith(women, "关于女性不宜数理:")) << women;
    for (int n : kWomenNumbers) EXPECT_NE(women.find(std::to_string(n)), std::string::npos) << n;
    ExpectCleanLines(rows, "notes.rec");
}
