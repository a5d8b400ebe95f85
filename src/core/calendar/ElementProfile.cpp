#include "core/calendar/ElementProfile.h"

#include "core/app/BabyProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace seldora {

namespace {

enum Element { Metal = 0, Wood = 1, Water = 2, Fire = 3, Earth = 4 };

// Comparisons of computed values with constants allow this much slack.
constexpr double kTolerance = 1e-7;
bool Above(double x, double c) { return x - c > kTolerance; }
bool Below(double x, double c) { return x - c < -kTolerance; }


// Weight of a pillar stem by month branch (rows 子 … 亥) and stem (columns 甲 … 癸).
constexpr float kStemWeight[12][10] = {
    {1.20f, 1.20f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.20f, 1.20f}, // 子
    {1.06f, 1.06f, 1.00f, 1.00f, 1.10f, 1.10f, 1.14f, 1.14f, 1.10f, 1.10f}, // 丑
    {1.14f, 1.14f, 1.20f, 1.20f, 1.06f, 1.06f, 1.00f, 1.00f, 1.00f, 1.00f}, // 寅
    {1.20f, 1.20f, 1.20f, 1.20f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f}, // 卯
    {1.10f, 1.10f, 1.06f, 1.06f, 1.10f, 1.10f, 1.10f, 1.10f, 1.04f, 1.04f}, // 辰
    {1.00f, 1.00f, 1.14f, 1.14f, 1.14f, 1.14f, 1.06f, 1.06f, 1.06f, 1.06f}, // 巳
    {1.00f, 1.00f, 1.20f, 1.20f, 1.20f, 1.20f, 1.00f, 1.00f, 1.00f, 1.00f}, // 午
    {1.04f, 1.04f, 1.10f, 1.10f, 1.16f, 1.16f, 1.10f, 1.10f, 1.00f, 1.00f}, // 未
    {1.06f, 1.06f, 1.00f, 1.00f, 1.00f, 1.00f, 1.14f, 1.14f, 1.20f, 1.20f}, // 申
    {1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.20f, 1.20f, 1.20f, 1.20f}, // 酉
    {1.00f, 1.00f, 1.04f, 1.04f, 1.14f, 1.14f, 1.16f, 1.16f, 1.06f, 1.06f}, // 戌
    {1.20f, 1.20f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f, 1.14f, 1.14f}, // 亥
};

// The hidden stems of each branch, in the order they are added, with their weight by month branch
// (columns 子 … 亥). Branch and stem are 0-based indices.
struct HiddenStem {
    int branch, stem;
    float weight[12];
};
constexpr HiddenStem kHiddenStems[] = {
    {0, 9, {1.200f, 1.100f, 1.000f, 1.000f, 1.040f, 1.060f, 1.000f, 1.000f, 1.200f, 1.200f, 1.060f, 1.140f}}, // 子 癸
    {1, 9, {0.360f, 0.330f, 0.300f, 0.300f, 0.312f, 0.318f, 0.300f, 0.300f, 0.360f, 0.360f, 0.318f, 0.342f}}, // 丑 癸
    {1, 7, {0.200f, 0.228f, 0.200f, 0.200f, 0.230f, 0.212f, 0.200f, 0.220f, 0.228f, 0.248f, 0.232f, 0.200f}}, // 丑 辛
    {1, 5, {0.500f, 0.550f, 0.530f, 0.500f, 0.550f, 0.570f, 0.600f, 0.580f, 0.500f, 0.500f, 0.570f, 0.500f}}, // 丑 己
    {2, 2, {0.300f, 0.300f, 0.360f, 0.360f, 0.318f, 0.342f, 0.360f, 0.330f, 0.300f, 0.300f, 0.342f, 0.318f}}, // 寅 丙
    {2, 0, {0.840f, 0.742f, 0.798f, 0.840f, 0.770f, 0.700f, 0.700f, 0.728f, 0.742f, 0.700f, 0.700f, 0.840f}}, // 寅 甲
    {3, 1, {1.200f, 1.060f, 1.140f, 1.200f, 1.100f, 1.000f, 1.000f, 1.040f, 1.060f, 1.000f, 1.000f, 1.200f}}, // 卯 乙
    {4, 1, {0.360f, 0.318f, 0.342f, 0.360f, 0.330f, 0.300f, 0.300f, 0.312f, 0.318f, 0.300f, 0.300f, 0.360f}}, // 辰 乙
    {4, 9, {0.240f, 0.220f, 0.200f, 0.200f, 0.208f, 0.200f, 0.200f, 0.200f, 0.240f, 0.240f, 0.212f, 0.228f}}, // 辰 癸
    {4, 4, {0.500f, 0.550f, 0.530f, 0.500f, 0.550f, 0.600f, 0.600f, 0.580f, 0.500f, 0.500f, 0.570f, 0.500f}}, // 辰 戊
    {5, 6, {0.300f, 0.342f, 0.300f, 0.300f, 0.330f, 0.300f, 0.300f, 0.330f, 0.342f, 0.360f, 0.348f, 0.300f}}, // 巳 庚
    {5, 2, {0.700f, 0.700f, 0.840f, 0.840f, 0.742f, 0.840f, 0.840f, 0.798f, 0.700f, 0.700f, 0.728f, 0.742f}}, // 巳 丙
    {6, 3, {1.000f, 1.000f, 1.200f, 1.200f, 1.060f, 1.140f, 1.200f, 1.100f, 1.000f, 1.000f, 1.040f, 1.060f}}, // 午 丁
    {7, 3, {0.300f, 0.300f, 0.360f, 0.360f, 0.318f, 0.342f, 0.360f, 0.330f, 0.300f, 0.300f, 0.312f, 0.318f}}, // 未 丁
    {7, 1, {0.240f, 0.212f, 0.228f, 0.240f, 0.220f, 0.200f, 0.200f, 0.208f, 0.212f, 0.200f, 0.200f, 0.240f}}, // 未 乙
    {7, 5, {0.500f, 0.550f, 0.530f, 0.500f, 0.550f, 0.570f, 0.600f, 0.580f, 0.500f, 0.500f, 0.570f, 0.500f}}, // 未 己
    {8, 8, {0.360f, 0.330f, 0.300f, 0.300f, 0.312f, 0.318f, 0.300f, 0.300f, 0.360f, 0.360f, 0.318f, 0.342f}}, // 申 壬
    {8, 6, {0.700f, 0.798f, 0.700f, 0.700f, 0.770f, 0.742f, 0.700f, 0.770f, 0.798f, 0.840f, 0.812f, 0.700f}}, // 申 庚
    {9, 7, {1.000f, 1.140f, 1.000f, 1.000f, 1.100f, 1.060f, 1.000f, 1.100f, 1.140f, 1.200f, 1.160f, 1.000f}}, // 酉 辛
    {10, 7, {0.300f, 0.342f, 0.300f, 0.300f, 0.330f, 0.318f, 0.300f, 0.330f, 0.342f, 0.360f, 0.348f, 0.300f}}, // 戌 辛
    {10, 3, {0.200f, 0.200f, 0.240f, 0.240f, 0.212f, 0.228f, 0.240f, 0.220f, 0.200f, 0.200f, 0.208f, 0.212f}}, // 戌 丁
    {10, 4, {0.500f, 0.550f, 0.530f, 0.500f, 0.550f, 0.570f, 0.600f, 0.580f, 0.500f, 0.500f, 0.570f, 0.500f}}, // 戌 戊
    {11, 0, {0.360f, 0.318f, 0.342f, 0.360f, 0.330f, 0.300f, 0.300f, 0.312f, 0.318f, 0.300f, 0.300f, 0.360f}}, // 亥 甲
    {11, 8, {0.840f, 0.770f, 0.700f, 0.700f, 0.728f, 0.742f, 0.700f, 0.700f, 0.840f, 0.840f, 0.724f, 0.798f}}, // 亥 壬
};

// How a day master splits the elements and how its detail texts and favourable rules list them.
struct Sides {
    const char* same;          // 同类 text
    const char* opposite;      // 异类 text
    Element sameList[2];       // in the order of `same`
    Element oppositeList[3];   // in the order of `opposite`
    Element sameDetail[2];     // order of the same-side detail text
    Element oppositeDetail[3]; // order of the opposite-side detail text
    Element strongAppend[3];   // weak opposite elements, in this order, favour a strong chart
    Element strongTie[3];      // the first of equal minima when none is weak
    Element weakAppend[2];     // weak same-side elements, in this order, favour a weak chart
    Element pairA, pairB;      // the weaker of the two favours a balanced chart
    const char* pairText;      // … and both when they are equal
};

constexpr Sides kSides[5] = {
    // 金
    {"金土", "火木水", {Metal, Earth}, {Fire, Wood, Water}, {Metal, Earth}, {Fire, Wood, Water}, {Fire, Wood, Water},
     {Wood, Water, Fire}, {Metal, Earth}, Metal, Earth, "金土"},
    // 木
    {"木水", "金土火", {Wood, Water}, {Metal, Earth, Fire}, {Wood, Water}, {Fire, Metal, Earth}, {Metal, Earth, Fire},
     {Metal, Fire, Earth}, {Wood, Water}, Wood, Water, "木水"},
    // 水
    {"水金", "土火木", {Water, Metal}, {Earth, Fire, Wood}, {Water, Metal}, {Wood, Fire, Earth}, {Earth, Wood, Fire},
     {Wood, Fire, Earth}, {Water, Metal}, Metal, Water, "金水"},
    // 火
    {"火木", "水金土", {Fire, Wood}, {Water, Metal, Earth}, {Wood, Fire}, {Water, Metal, Earth}, {Water, Metal, Earth},
     {Metal, Water, Earth}, {Fire, Wood}, Wood, Fire, "木火"},
    // 土
    {"土火", "木水金", {Earth, Fire}, {Wood, Water, Metal}, {Earth, Fire}, {Wood, Water, Metal}, {Wood, Water, Metal},
     {Metal, Wood, Water}, {Earth, Fire}, Earth, Fire, "土火"},
};

// Each step of a sum is done in double precision and stored back in single precision.
void AddTo(float& sum, float value) { sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(value)); }

bool IsWeak(float strength) { return Below(strength, 0.5); }

std::string PairComparison(const Sides& sides, const std::array<float, 5>& s) {
    if (s[sides.pairA] > s[sides.pairB]) return kElements[sides.pairB];
    if (s[sides.pairA] < s[sides.pairB]) return kElements[sides.pairA];
    return sides.pairText;
}

std::string Favourable(const Sides& sides, const std::array<float, 5>& s, double difference) {
    std::string result;
    if (Above(difference, 0)) {
        for (Element e : sides.strongAppend)
            if (IsWeak(s[e])) result += kElements[e];
        if (!result.empty()) return result;
        Element weakest = sides.strongTie[0];
        for (Element e : sides.strongTie)
            if (s[e] < s[weakest]) weakest = e;
        return kElements[weakest];
    }
    if (Below(difference, 0)) {
        for (Element e : sides.weakAppend)
            if (IsWeak(s[e])) result += kElements[e];
        if (!result.empty()) return result;
    }
    return PairComparison(sides, s);
}

std::string Unfavourable(const Sides& sides, const std::array<float, 5>& s, const std::string& favourable) {
    // The harmful element is the strongest of the side the favourable element does not belong to.
    // Every favourable element stands on one side, so the harmful one is never among them.
    const std::string first = favourable.substr(0, 3);
    const bool favourSame = !first.empty() && std::string(sides.same).find(first) != std::string::npos;
    const std::string_view candidates = favourSame ? sides.opposite : sides.same;
    int strongest = -1;
    // Equal strengths go to the element that comes first in 金 木 水 火 土.
    for (int i = 0; i < 5; ++i)
        if (candidates.find(kElements[i]) != std::string_view::npos && (strongest < 0 || s[i] > s[strongest]))
            strongest = i;
    return strongest < 0 ? std::string{} : kElements[strongest];
}

std::string ElementValue(Element e, const std::array<float, 5>& s) {
    return std::string(kElements[e]) + " " + NumberText(s[e]);
}

} // namespace

std::array<std::string, 11> ElementProfile::texts() const {
    return {dayMaster, sameSide,   sameTotal,      oppositeSide, oppositeTotal, difference, verdict, favourable,
            sameDetail, oppositeDetail, unfavourable};
}

std::string NumberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return text;
}

const char* VerdictOf(float difference) {
    const double d = difference;
    if (!Above(d, -2)) return "八字过弱";
    if (!Above(d, -0.5)) return "八字偏弱";
    if (Below(d, 0)) return "八字基本平衡";
    if (std::fabs(d) <= kTolerance) return "八字平衡";
    if (!Above(d, 0.5)) return "八字基本平衡";
    if (!Above(d, 2)) return "八字偏强";
    return "八字过强";
}

std::array<float, 5> ElementStrengths(const PillarTexts& pillars) {
    std::array<float, 5> strengths{};
    int stems[4], branches[4];
    for (int i = 0; i < 4; ++i) {
        const CycleNumber n = CycleNumberOf(pillars[i]);
        if (n == 0) return strengths;
        stems[i] = StemOf(n) - 1;
        branches[i] = BranchOf(n) - 1;
    }
    const int monthBranch = branches[1];
    for (int i = 0; i < 4; ++i) AddTo(strengths[StemElement(stems[i] + 1)], kStemWeight[monthBranch][stems[i]]);
    for (int i = 0; i < 4; ++i)
        for (const HiddenStem& h : kHiddenStems)
            if (h.branch == branches[i]) AddTo(strengths[StemElement(h.stem + 1)], h.weight[monthBranch]);
    return strengths;
}

ElementProfile ProfileFromStrengths(int dayMaster, const std::array<float, 5>& s) {
    ElementProfile p;
    p.strengths = s;
    const Sides& sides = kSides[dayMaster];
    p.dayMaster = kElements[dayMaster];
    p.sameSide = sides.same;
    p.oppositeSide = sides.opposite;

    double same = 0, opposite = 0;
    for (Element e : sides.sameList) same += s[e];
    for (Element e : sides.oppositeList) opposite += s[e];
    p.sameValue = static_cast<float>(same);
    p.oppositeValue = static_cast<float>(opposite);
    p.differenceValue = static_cast<float>(static_cast<double>(p.sameValue) - static_cast<double>(p.oppositeValue));
    p.sameTotal = NumberText(p.sameValue);
    p.oppositeTotal = NumberText(p.oppositeValue);
    p.difference = NumberText(p.differenceValue);

    p.verdict = VerdictOf(p.differenceValue);
    p.favourable = Favourable(sides, s, p.differenceValue);
    p.unfavourable = Unfavourable(sides, s, p.favourable);

    p.sameDetail = ElementValue(sides.sameDetail[0], s) + "，" + ElementValue(sides.sameDetail[1], s) + "， 共计 " +
                   p.sameTotal + " 分";
    p.oppositeDetail = ElementValue(sides.oppositeDetail[0], s) + "，" + ElementValue(sides.oppositeDetail[1], s) +
                       "， " + ElementValue(sides.oppositeDetail[2], s) + "， 共计 " + p.oppositeTotal + " 分";
    return p;
}

ElementProfile ComputeElementProfile(const DateTime& birth) { return ComputeElementProfile(birth, birth); }

ElementProfile ComputeElementProfile(const DateTime& standard, const DateTime& local) {
    const auto pillars = GanzhiTexts(standard, local);
    const CycleNumber day = pillars ? CycleNumberOf((*pillars)[2]) : 0;
    if (day == 0) {
        ElementProfile empty;
        empty.sameTotal = empty.oppositeTotal = empty.difference = NumberText(0);
        return empty;
    }
    return ProfileFromStrengths(StemElement(StemOf(day)), ElementStrengths(*pillars));
}

} // namespace seldora
