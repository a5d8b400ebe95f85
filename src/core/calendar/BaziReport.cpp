#include "core/calendar/BaziReport.h"

#include "core/calendar/BirthMoment.h"

namespace seldora {

namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

// "stem element,branch element," of a pillar; "" for a text that is not one of the 60 pairs.
std::string PillarElements(const std::string& pillar) {
    const CycleNumber n = CycleNumberOf(pillar);
    if (n == 0) return {};
    return std::string(kElements[StemElement(StemOf(n))]) + "," + kElements[BranchElement(BranchOf(n))] + ",";
}

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// The second character of a stem-branch text ("丑" of "辛丑"); "" when there is none.
std::string BranchCharacter(const std::string& pillar) { return pillar.size() >= 6 ? pillar.substr(3, 3) : ""; }

} // namespace

BaziChart ComputeBaziChart(const BabyProfile& profile) {
    BaziChart chart;
    chart.birth = BirthMoment(profile);
    chart.time = BirthTimeOf(profile);
    const DateTime& local = chart.time.local;
    if (auto texts = GanzhiTexts(chart.time.standard, local)) chart.pillars = *texts;

    const bool nextDay = profile.rule23 && (chart.time.adjusted() ? local.hour == 23 : profile.hour == "23");
    if (auto lunar = SolarToLunar(nextDay ? AddHours(local, 1) : local)) chart.lunar = *lunar;

    for (int i = 0; i < 4; ++i) {
        chart.nayin[i] = NayinOf(chart.pillars[i]);
        chart.elementString += PillarElements(chart.pillars[i]);
    }
    for (int e = 0; e < 5; ++e) {
        chart.counts[e] = Occurrences(chart.elementString, kElements[e]);
        if (chart.counts[e] == 0) chart.missing += std::string(" ") + kElements[e];
    }
    chart.profile = ComputeElementProfile(chart.time.standard, local);
    return chart;
}

std::vector<TextRun> BaziReportRuns(const BabyProfile& p, const BaziChart& c) {
    const auto& [y, m, d, h] = c.pillars;
    const ElementProfile& e = c.profile;
    std::vector<TextRun> runs;
    auto line = [&](std::string text, int size, Rgb colour) { runs.push_back({std::move(text), size, colour, true}); };
    auto more = [&](std::string text, int size, Rgb colour) { runs.push_back({std::move(text), size, colour, false}); };

    line("公历日期:" + p.year + "年" + p.month + "月" + p.day + "日 " + p.hour + "时" + p.minute + "分（" +
             BirthTimeCaption(c.time) + "）",
         12, kBlue);
    for (const std::string* note : {&c.time.summerNote, &c.time.problem})
        if (!note->empty()) line(*note, 12, kRed);
    line("农历日期:" + y + "年" + (c.lunar.leap ? "闰" : "") + std::to_string(c.lunar.month) + "月" + std::to_string(c.lunar.day) + "日 " +
             BranchCharacter(h) + "时",
         12, kBlue);
    line("八字四柱:" + y + " " + m + " " + d + " " + h, 11, kBlue);
    line("八字五行:", 12, kBlue);
    more(c.elementString, 12, kBlue);
    line("纳音:" + c.nayin[0] + "(通常指的命)  " + c.nayin[1] + " " + c.nayin[2] + " " + c.nayin[3], 11, kBlue);
    line("五行情况:", 12, kBlue);
    for (int i = 0; i < 5; ++i) more("【" + std::string(kElements[i]) + "】" + std::to_string(c.counts[i]), 12, kBlue);
    line(std::string("    ") + (c.missing.empty() ? "   五行什么也不缺" : "   五行缺：" + c.missing), 14, kRed);
    line("喜用神分析:", 12, kBlue);
    line("    日主天干为:", 12, kBlue);
    more(e.dayMaster, 13, kOrange);
    more("  同类为：" + e.sameSide + "；异类为：" + e.oppositeSide, 13, kBlue);
    more(" 〖同类得分〗：" + e.sameDetail + "；〖异类得分〗：" + e.oppositeDetail + "；〖差〗：" + e.difference +
             "分；〖综合旺衰得分〗：" + e.difference + "分，" + e.verdict + "。「" + e.unfavourable +
             "」是「忌神」   〖八字喜用神〗：" + e.favourable + "，八字喜「" + e.favourable + "」 ",
         13, kBlue);
    more("「" + e.favourable + "」就是此命的「喜神」。", 14, kRed);
    more("取名字建议选择五行含有「" + e.favourable + "」的名字。", 14, kRed);
    line("\r\n注:取名软件，属相按立春划分。两个生肖的划分，既不是以公历的1月1日为界限，也不是以农历的正月初一为界限，"
         "而是是从立春开始算的",
         12, kRed);
    return runs;
}

std::vector<TextRun> BuildBaziReport(const BabyProfile& profile) {
    return BaziReportRuns(profile, ComputeBaziChart(profile));
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) {
        if (run.newLine) text += '\n';
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            if (run.text[i] == '\r' && i + 1 < run.text.size() && run.text[i + 1] == '\n') continue;
            text += run.text[i];
        }
    }
    return text;
}

} // namespace seldora
