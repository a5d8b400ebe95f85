#include "core/numerology/ScoreReport.h"

#include "core/app/Files.h"
#include "core/chars/CharElement.h"
#include "core/chars/NamePinyin.h"
#include "core/chars/NameTones.h"
#include "core/generation/BadNameGuard.h"
#include "core/chars/Strokes.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/NumberElement.h"
#include "core/numerology/ReportNotes.h"
#include "core/text/Gbk.h"
#include "core/text/Html.h"
#include "core/text/Utf8.h"

#include <vector>

namespace seldora {

namespace {

constexpr const char* kProductName = "Norvel取名软件";

// Texts from the database (N81, SC, surname origins) are HTML fragments of our own reference data and go
// in as they are; everything derived from the name is escaped.
std::string Page(const std::string& body) {
    return "<html>\r\n<head>\r\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
           "<title>名字评分</title>\r\n"
           "<style type=\"text/css\">\r\n"
           ".tablebgcolor { background-color: #E8D9B5; }\r\n"
           ".tdbgcolor { background-color: #FFFBF0; font-size: 14px; color: #333333; }\r\n"
           ".fontcolor1 { font-weight: bold; font-size: 18px; color: #5B3A17; }\r\n"
           ".fontcolor3 { color: #CC0000; }\r\n"
           ".divh { height: 8px; font-size: 8px; line-height: 8px; }\r\n"
           ".note { font-size: 12px; color: #808080; }\r\n"
           ".score { font-size: 36px; font-weight: bold; color: #CC0000; }\r\n"
           "</style>\r\n</head>\r\n<body>\r\n" +
           body + "</body>\r\n</html>\r\n";
}

std::string Table(const std::string& rows) {
    return "<table class=\"tablebgcolor\" width=\"96%\" align=\"center\" border=\"0\" cellspacing=\"1\" "
           "cellpadding=\"6\">\r\n" +
           rows + "</table>\r\n<div class=\"divh\">&nbsp;</div>\r\n";
}

std::string Cell(const std::string& html, const std::string& attributes = {}) {
    return "<td class=\"tdbgcolor\"" + (attributes.empty() ? "" : " " + attributes) + ">" + html + "</td>";
}

std::string Row(const std::string& cells) { return "<tr>" + cells + "</tr>\r\n"; }

std::string Bold(const std::string& html) { return "<span class=\"fontcolor1\">" + html + "</span>"; }

std::string RedVerdict(const std::string& verdict) {
    return "<span class=\"fontcolor3\">（" + verdict + "）</span>";
}

std::string NumberText(const FiveGrids& grids, int n) { return grids.valid ? std::to_string(n) : std::string(); }

struct GridLine {
    const char* name;
    int FiveGrids::*member;
    const char* sentence;
};

// The order of the grid sections.
constexpr GridLine kSections[] = {
    {"天格", &FiveGrids::heaven,
     "天格数是先祖留传下来的，其数理对人影响不大。（由于姓是固定的，所以天格也是固定的，不论凶吉都无法改)"},
    {"人格", &FiveGrids::person, "人格数又称主运，是整个姓名的中心点，影响人的一生命运。"},
    {"地格", &FiveGrids::earth, "地格数又称前运，影响人中年（36岁）以前的活动力。"},
    {"总格", &FiveGrids::total, "总格又称后运，影响人中年（36岁）以后的命运。"},
    {"外格", &FiveGrids::outer, "外格又称变格，影响人的社交能力、智慧等，其数理不用重点去看。"},
};

class ReportBuilder {
public:
    ReportBuilder(const NumerologyTables& tables, const std::vector<std::string>& chars, std::string surname,
                  const FiveGrids& grids)
        : m_tables(tables), m_chars(chars), m_surname(std::move(surname)), m_grids(grids) {}

    // The characters with their attributes, and beside them the five grids with their elements.
    std::string characterTable() const {
        std::string rows = Row(Cell("&nbsp;") + Cell("繁体") + Cell("拼音") + Cell("康熙笔划") + Cell("字意五行"));
        if (m_chars.size() <= 4) {
            std::string fullName;
            for (const auto& c : m_chars) fullName += c;
            const std::vector<std::string> readings = Readings(FullNamePinyin(fullName, m_surname, true));
            const std::vector<int> kangxi = FullNameKangxiStrokes(fullName, m_surname);
            for (size_t i = 0; i < m_chars.size(); ++i) {
                if (i > 0) rows += Row(Cell("&nbsp;", "colspan=\"5\""));
                const std::string text = i == 0 && m_chars.size() == 2 ? m_surname : m_chars[i];
                const int strokes = i < kangxi.size() && text == m_chars[i] ? kangxi[i] : KangxiStrokes(text);
                rows += Row(Cell(Bold(HtmlEscape(text))) + Cell(HtmlEscape(ToTraditional(text))) +
                            Cell(HtmlEscape(i < readings.size() ? readings[i] : std::string())) +
                            Cell(std::to_string(strokes)) + Cell(HtmlEscape(CharElement(text))));
            }
        }
        const std::string summary1 = gridSummary("天格", m_grids.heaven) + "<br>" +
                                     gridSummary("人格", m_grids.person) + "<br>" + gridSummary("地格", m_grids.earth);
        const std::string summary2 = gridSummary("外格", m_grids.outer) + "<br>" + gridSummary("总格", m_grids.total);
        const std::string inner = "<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"4\">\r\n" +
                                  rows + "</table>";
        return Table(Row(Cell(inner, "width=\"60%\" valign=\"middle\"") + Cell(summary1, "valign=\"middle\"") +
                         Cell(summary2, "valign=\"middle\"")));
    }

    std::string note() const {
        return Table(Row(Cell("<span class=\"note\">" + std::string(ScoreReportNote()) +
                              "</span><span style=\"font-size:1px; color:#FFFBF0\">" + kProductName + "</span>")));
    }

    // One section per grid: heading, description and verdict, then the kinds of fortune (and the long
    // explanation in the full report).
    std::string gridSections(bool withContent) const {
        std::string out;
        for (const auto& s : kSections) {
            const int n = m_grids.*s.member;
            const std::string heading = std::string(s.name) + NumberText(m_grids, n) + "的解析：" + s.sentence;
            std::string rows = Row(Cell(Bold(heading)));
            rows += Row(Cell(text(n, "yy") + RedVerdict(text(n, "jx"))));
            std::string more = text(n, "as");
            if (withContent) more += "<br>" + text(n, "content");
            rows += Row(Cell(more));
            out += Table(rows);
        }
        return out;
    }

    std::string talentsSection(const ThreeTalentsResult& talents) const {
        const ThreeTalents& t = talents.record;
        std::string rows = Row(Cell(Bold("对三才数理的影响："), "colspan=\"2\""));
        rows += Row(Cell("您的姓名三才配置为：" + HtmlEscape(talents.title) +
                             "。它具有如下数理诱导力，据此会对人生产生一定的影响。",
                         "colspan=\"2\""));
        rows += Row(Cell(t.yy + RedVerdict(t.jx), "colspan=\"2\""));
        rows += Row(Cell(t.content, "colspan=\"2\""));
        rows += Row(Cell("对基础运的影响", "width=\"18%\"") + Cell(t.jcy + RedVerdict(t.jx1)));
        rows += Row(Cell("对成功运的影响") + Cell(t.cgy + RedVerdict(t.jx2)));
        rows += Row(Cell("对人际关系的影响") + Cell(t.rjgx + RedVerdict(t.jx3)));
        rows += Row(Cell("对性格的影响") + Cell(t.xg));
        // The verdicts are not one rule of generation and control; the reader is told where they come from.
        rows += Row(Cell("三才吉凶依传统三才配置表。", "colspan=\"2\""));
        return Table(rows);
    }

    std::string suggestions() const {
        std::string rows;
        for (const auto& s : kSections) {
            if (s.member == &FiveGrids::heaven) continue;
            const int n = m_grids.*s.member;
            rows += Row(Cell(std::string(s.name) + NumberText(m_grids, n) + "有以下数理暗示", "width=\"25%\"") +
                        Cell(text(n, "as")));
        }
        return Table(rows);
    }

    // What the bad-name guard holds against the name, one reason a line ("谐音：阳痿"); nothing for a name it
    // lets pass. Shown for every name, also one stored before the guard knew its reasons.
    std::string cautionSection() const {
        std::string fullName;
        for (const auto& c : m_chars) fullName += c;
        const std::vector<GuardReason> reasons = BadNameGuard::Shipped().reasons(fullName, m_surname);
        if (reasons.empty()) return {};
        std::string rows = Row(Cell(Bold("注意：")));
        for (const GuardReason& r : reasons) rows += Row(Cell(HtmlEscape(GuardReasonText(r))));
        return Table(rows);
    }

    // The tone of every character with its 平 or 仄, the pattern of the whole name and what it sounds like.
    std::string toneSection() const {
        std::string fullName;
        for (const auto& c : m_chars) fullName += c;
        // Like the character rows: names of two to four characters, and only read with their own surname.
        if (m_chars.size() > 4 || m_surname.empty() || fullName.rfind(m_surname, 0) != 0) return {};
        const NameTones tones = NameTonesOf(fullName, m_surname);
        if (tones.tones.empty()) return {};
        static constexpr const char* kToneNames[] = {"轻声", "一声", "二声", "三声", "四声"};
        const std::vector<std::string> readings = Readings(FullNamePinyin(fullName, m_surname, true));
        const std::vector<std::string> levels = Utf8Characters(tones.pattern);
        std::string line;
        for (size_t i = 0; i < m_chars.size() && i < tones.tones.size(); ++i) {
            if (i > 0) line += "&nbsp;&nbsp;";
            line += Bold(HtmlEscape(m_chars[i])) + " " + HtmlEscape(i < readings.size() ? readings[i] : "") + "（" +
                    kToneNames[tones.tones[i]] + "，" + (i < levels.size() ? levels[i] : "") + "）";
        }
        std::string rows = Row(Cell(Bold("名字的声调：")));
        rows += Row(Cell(line));
        rows += Row(Cell("声调 " + tones.digits + "，平仄 " + tones.pattern + "。" + std::string(ToneVerdict(tones))));
        return Table(rows);
    }

private:
    std::string text(int n, const char* column) const {
        return m_grids.valid ? N81Text(m_tables, n, column) : std::string();
    }

    std::string gridSummary(const char* name, int n) const {
        return std::string(name) + "-&gt; " + NumberText(m_grids, n) + "(" +
               std::string(m_grids.valid ? ElementOfNumber(n) : "") + ")";
    }

    // The readings of a spaced pinyin text, one per character (an unknown character reads as "").
    static std::vector<std::string> Readings(const std::string& spaced) {
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t at; (at = spaced.find(' ', start)) != std::string::npos; start = at + 1)
            out.push_back(spaced.substr(start, at - start));
        return out;
    }

    const NumerologyTables& m_tables;
    const std::vector<std::string>& m_chars;
    std::string m_surname;
    FiveGrids m_grids;
};

} // namespace

std::string_view ClosingVerdict(int score) {
    if (score >= 90) return "你的名字取得非常棒，成功与惊喜将会伴随你的一生。但千万注意不要失去上进心。";
    if (score >= 80) return "你的名字取得不错，如果与命理搭配得当，相信它会助你一生顺利的，祝你好运！";
    if (score >= 70)
        return "你的名字可能不太理想，要想赢得成功，必须比别人付出更多的艰辛和汗水。如果有条件，改个名字也未尝不可。";
    if (score >= 60) return "你的名字可能不太好，如果可能的话，不妨尝试改变一下，也许会有事半功倍之效。";
    return "你的名字可能不是很好。强烈建议你换个名字试试，也许人生会因此而改变的。";
}

ScoreReport BuildScoreReport(const NumerologyTables& tables, std::string_view fullName, std::string_view surname,
                             std::string_view surnameOrigin, std::string_view closingSection) {
    ScoreReport report;
    const std::string name = RemoveSpaces(fullName);
    const std::string family = RemoveSpaces(surname);
    const std::vector<std::string> chars = Utf8Characters(name);
    report.grids = ComputeFiveGrids(name, family);
    report.score = ScoreOfGrids(report.grids, tables.talentsPenalty(report.grids));
    report.talents = ThreeTalentsOf(tables, report.grids);
    if (chars.size() < 2) return report;
    report.built = true;

    const ReportBuilder b(tables, chars, family, report.grids);
    const std::string verdict(ClosingVerdict(report.score));
    const std::string score = std::to_string(report.score);
    // Both pages open with the same character table and end with the same cautions and tones.
    const std::string characters = b.characterTable(), tones = b.cautionSection() + b.toneSection();

    report.fullPage = Page(
        characters + b.note() + b.gridSections(true) + b.talentsSection(report.talents) + b.suggestions() +
        Table(Row(Cell("<span class=\"note\">" + std::string(surnameOrigin) + "</span>"))) +
        Table(Row(Cell(Bold("总评及建议：") + "<br>" + verdict, "width=\"70%\"") +
                  Cell(Bold("姓名五格评分：") + "<span class=\"score\">" + score + "</span> 分",
                       "align=\"center\""))) +
        tones + std::string(closingSection));
    report.briefPage =
        Page(characters + Table(Row(Cell(verdict + "<br>" + Bold("姓名五格评分：") + score + "分"))) +
             b.gridSections(false) + tones);
    return report;
}

WrittenScoreReport WriteScoreReport(const NumerologyTables& tables, const std::filesystem::path& dataDir,
                                    std::string_view fullName, std::string_view surname,
                                    std::string_view surnameOrigin, std::string_view closingSection) {
    WrittenScoreReport written;
    const ScoreReport report = BuildScoreReport(tables, fullName, surname, surnameOrigin, closingSection);
    written.score = report.score;
    // Without a data folder the pages would land in the current folder.
    if (!report.built || dataDir.empty()) return written;
    written.fullPage = dataDir / kFullReportFileName;
    written.briefPage = dataDir / kBriefReportFileName;
    written.surnameOriginPage = dataDir / kSurnameOriginFileName;
    written.written = WriteFileAtomically(written.fullPage, ToGbk(report.fullPage), &written.error) &&
                      WriteFileAtomically(written.briefPage, ToGbk(report.briefPage), &written.error) &&
                      WriteFileAtomically(written.surnameOriginPage, ToGbk(surnameOrigin), &written.error);
    return written;
}

std::string NoWomenPage() {
    return Page(Table(Row(Cell(std::string(NoWomenNote())))));
}

std::filesystem::path WriteNoWomenPage(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return {};
    const auto path = dataDir / kNoWomenFileName;
    return WriteFileAtomically(path, ToGbk(NoWomenPage())) ? path : std::filesystem::path();
}

} // namespace seldora
