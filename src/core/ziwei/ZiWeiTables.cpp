#include "core/ziwei/ZiWeiTables.h"

#include "core/calendar/Ganzhi.h"
#include "core/text/Utf8.h"

#include <array>
#include <string>
#include <vector>

namespace seldora {

namespace {

// Stars 1–26 are in every chart, 27–31 from the simple chart on, 32–62 from the common chart on.
constexpr std::array<const char*, kZiWeiStarCount> kStarNames = {
    "紫微", "天机", "太阳", "武曲", "天同", "廉贞", "天府", "太阴", "贪狼", "巨门", "天相", "天梁", "七杀",
    "破军", "左辅", "右弼", "文昌", "文曲", "火星", "铃星", "天魁", "天钺", "天马", "禄存", "擎羊", "陀罗",
    "红鸾", "天喜", "天刑", "天姚", "咸池", "天官", "天福", "龙池", "凤阁", "天德", "解神", "天哭", "天虚",
    "孤辰", "寡宿", "华盖", "劫杀", "月德", "蜚廉", "大耗", "破碎", "天巫", "天月", "阴杀", "地空", "地劫",
    "台辅", "封诰", "三台", "八座", "恩光", "天贵", "天伤", "天使", "天才", "天寿"};

constexpr std::array<const char*, 12> kPalaceNames = {"命  宫", "父母宫", "福德宫", "田宅宫", "事业宫", "奴仆宫",
                                                      "迁移宫", "疾厄宫", "财帛宫", "子女宫", "夫妻宫", "兄弟宫"};

// Rows by the stem pairs 甲乙, 丙丁, 戊己, 庚辛, 壬癸; columns by the branch pairs 子丑 … 戌亥. The nayin
// names here are the chart's own and differ in places from the calendar's.
constexpr const char* kBureaus[5][6] = {
    {"金四局(海中金)", "水二局(大溪水)", "火六局(覆灯火)", "金四局(沙中金)", "水二局(泉中水)", "火六局(山头火)"},
    {"水二局(涧下水)", "火六局(炉中火)", "土五局(沙中土)", "水二局(天河水)", "火六局(山下火)", "土五局(屋上土)"},
    {"火六局(霹雳火)", "土五局(城头土)", "木三局(大林木)", "火六局(天上火)", "土五局(大驿土)", "木三局(平地木)"},
    {"土五局(壁上土)", "木三局(松柏木)", "金四局(白蜡金)", "土五局(路傍土)", "木三局(石榴木)", "金四局(钗钏金)"},
    {"木三局(桑柘木)", "金四局(金箔金)", "水二局(长流水)", "木三局(杨柳木)", "金四局(剑锋金)", "水二局(大海水)"},
};

constexpr std::array<const char*, 12> kMingZhu = {"贪狼星", "巨门星", "禄存星", "文曲星", "廉贞星", "武曲星",
                                                  "破军星", "武曲星", "廉贞星", "文曲星", "禄存星", "巨门星"};
constexpr std::array<const char*, 12> kShenZhu = {"铃  星", "天相星", "天梁星", "天同星", "文昌星", "天机星",
                                                  "火  星", "天相星", "天梁星", "天同星", "文昌星", "天机星"};

constexpr std::array<const char*, 4> kSiHuaSuffixes = {"禄", "权", "科", "忌"};
// By kind (禄 权 科 忌) and year stem 甲 … 癸.
constexpr const char* kSiHua[4][10] = {
    {"廉贞", "天机", "天同", "太阴", "贪狼", "武曲", "太阳", "巨门", "天梁", "破军"},
    {"破军", "天梁", "天机", "天同", "太阴", "贪狼", "武曲", "太阳", "紫微", "巨门"},
    {"武曲", "紫微", "文昌", "天机", "右弼", "天梁", "太阴", "文曲", "左辅", "太阴"},
    {"太阳", "太阴", "廉贞", "巨门", "天机", "文曲", "天同", "文昌", "武曲", "贪狼"},
};

// The lookup tables below are written as rows of branch characters, one per stem, branch or month.
constexpr const char* kStemTables[5] = {
    "丑子亥亥丑子丑午卯卯", // 天魁
    "未申酉酉未申未寅巳巳", // 天钺
    "寅卯巳午巳午申酉亥子", // 禄存
    "未辰巳寅卯酉亥酉戌午", // 天官
    "酉申子亥卯寅午巳午巳", // 天福
};
constexpr const char* kBranchTables[8] = {
    "酉午卯子酉午卯子酉午卯子", // 咸池
    "寅寅巳巳巳申申申亥亥亥寅", // 孤辰
    "戌戌丑丑丑辰辰辰未未未戌", // 寡宿
    "辰丑戌未辰丑戌未辰丑戌未", // 华盖
    "巳寅亥申巳寅亥申巳寅亥申", // 劫杀
    "申酉戌巳午未寅卯辰亥子丑", // 蜚廉
    "未午酉申亥戌丑子卯寅巳辰", // 大耗
    "巳丑酉巳丑酉巳丑酉巳丑酉", // 破碎
};
constexpr const char* kMonthTables[4] = {
    "申巳寅亥申巳寅亥申巳寅亥", // 天马
    "巳申寅亥巳申寅亥巳申寅亥", // 天巫
    "戌巳辰寅未卯亥未寅午戌寅", // 天月
    "寅子戌申午辰寅子戌申午辰", // 阴杀
};

constexpr std::array<const char*, 12> kSuiQian = {"太岁", "晦气", "丧门", "贯索", "官符", "小耗",
                                                  "岁破", "龙德", "白虎", "天德", "吊客", "病符"};
constexpr std::array<const char*, 12> kBoShi = {"博士", "力士", "青龙", "小耗", "将军", "奏书",
                                                "飞廉", "喜神", "病符", "大耗", "伏兵", "官符"};

// 截空 by the stem pairs 甲己, 乙庚, 丙辛, 丁壬, 戊癸.
constexpr const char* kJieKong[5] = {"申酉", "午未", "辰巳", "寅卯", "子丑"};

constexpr std::array<const char*, 12> kStageNames = {"长生", "沐浴", "冠带", "临官", "帝旺", "  衰",
                                                     "  病", "  死", "  墓", "  绝", "  胎", "  养"};
// 长生 by bureau number 2 … 6: 水 申, 木 亥, 金 巳, 土 申, 火 寅.
constexpr std::array<int, 5> kStageStarts = {9, 12, 6, 9, 3};

// Stars 1–26 by palace 子 … 亥; · is a blank of two ASCII spaces and ▫ a full-width space.
constexpr const char* kBrightness[26] = {
    "平庙庙旺陷旺庙庙旺平·旺", // 紫微
    "庙陷旺旺庙平庙陷平旺庙平", // 天机
    "陷陷旺庙旺旺庙平··陷陷", // 太阳
    "旺庙·陷庙平旺庙平旺庙平", // 武曲
    "旺陷·庙平庙陷陷旺平平庙", // 天同
    "平旺庙·旺陷平庙庙平旺陷", // 廉贞
    "庙庙庙平庙平旺庙平陷庙旺", // 天府
    "庙庙·陷·陷陷平平旺旺庙", // 太阴
    "旺庙平旺庙陷旺庙平平庙陷", // 贪狼
    "旺旺庙庙平平旺陷庙庙旺旺", // 巨门
    "庙庙庙陷旺平旺·庙陷·平", // 天相
    "庙旺庙庙旺陷庙旺陷旺旺陷", // 天梁
    "旺庙庙陷旺平旺旺庙·庙平", // 七杀
    "庙旺陷旺旺▫庙庙陷陷旺平", // 破军
    "旺庙庙陷庙平旺庙平陷庙·", // 左辅
    "庙庙旺陷庙平旺庙·陷庙平", // 右弼
    "旺庙陷平旺庙陷平旺庙陷旺", // 文昌
    "庙庙平旺庙庙陷旺平庙陷旺", // 文曲
    "平旺庙平·旺庙·陷陷庙平", // 火星
    "陷陷庙庙旺旺庙旺旺陷庙庙", // 铃星
    "旺旺·庙··庙····旺", // 天魁
    "··旺··旺·旺庙庙··", // 天钺
    "··旺··平··旺··平", // 天马
    "旺·庙旺·庙旺·庙旺·庙", // 禄存
    "陷庙·陷庙·平庙·陷庙·", // 擎羊
    "·庙陷·庙陷·庙陷·庙陷", // 陀罗
};

// A row of branch characters as branch numbers.
std::vector<int> BranchRow(const char* row) {
    std::vector<int> branches;
    for (const std::string& c : Utf8Characters(row)) branches.push_back(BranchIndexOf(c));
    return branches;
}

template <std::size_t Rows> std::array<std::vector<int>, Rows> BranchRows(const char* const (&rows)[Rows]) {
    std::array<std::vector<int>, Rows> result;
    for (std::size_t i = 0; i < Rows; ++i) result[i] = BranchRow(rows[i]);
    return result;
}

} // namespace

const char* ZiWeiStarName(int star) { return star >= 1 && star <= kZiWeiStarCount ? kStarNames[star - 1] : ""; }

int ZiWeiStarNumber(std::string_view name) {
    for (int i = 0; i < kZiWeiStarCount; ++i)
        if (name == kStarNames[i]) return i + 1;
    return 0;
}

int ZiWeiStarLevel(int star) { return star <= 26 ? 0 : star <= 31 ? 1 : 2; }

const char* PalaceName(int k) { return k >= 0 && k < 12 ? kPalaceNames[k] : ""; }

std::string_view BureauText(int stem, int branch) {
    if (stem < 1 || stem > 10 || branch < 1 || branch > 12) return {};
    return kBureaus[(stem - 1) / 2][(branch - 1) / 2];
}

int BureauNumberOf(std::string_view bureau) {
    static constexpr std::array<std::pair<const char*, int>, 5> kNumbers = {
        {{"水", 2}, {"木", 3}, {"金", 4}, {"土", 5}, {"火", 6}}};
    for (const auto& [element, number] : kNumbers)
        if (bureau.substr(0, 3) == element) return number;
    return 0;
}

const char* MingZhuOf(int branch) { return branch >= 1 && branch <= 12 ? kMingZhu[branch - 1] : ""; }
const char* ShenZhuOf(int yearBranch) { return yearBranch >= 1 && yearBranch <= 12 ? kShenZhu[yearBranch - 1] : ""; }

int SiHuaStar(int yearStem, int kind) {
    if (yearStem < 1 || yearStem > 10 || kind < 0 || kind > 3) return 0;
    return ZiWeiStarNumber(kSiHua[kind][yearStem - 1]);
}

const char* SiHuaSuffix(int kind) { return kind >= 0 && kind < 4 ? kSiHuaSuffixes[kind] : ""; }

int ZiWeiPosition(int bureau, int lunarDay) {
    if (bureau < 2 || bureau > 6 || lunarDay < 1 || lunarDay > 30) return 0;
    // The division rule: borrow the fewest days x that make the day a multiple of the bureau; the quotient
    // counts palaces from 寅 (寅 is 1), then the borrowed days step back when x is odd, forward when even.
    int borrowed = 0;
    while ((lunarDay + borrowed) % bureau != 0) ++borrowed;
    const int quotientPalace = 3 + (lunarDay + borrowed) / bureau - 1;
    return WrapBranch(borrowed % 2 == 1 ? quotientPalace - borrowed : quotientPalace + borrowed);
}

int StemTableBranch(StemTable table, int yearStem) {
    static const auto rows = BranchRows(kStemTables);
    const auto row = static_cast<std::size_t>(table);
    return yearStem >= 1 && yearStem <= 10 ? rows[row][yearStem - 1] : 0;
}

int BranchTableBranch(BranchTable table, int yearBranch) {
    static const auto rows = BranchRows(kBranchTables);
    const auto row = static_cast<std::size_t>(table);
    return yearBranch >= 1 && yearBranch <= 12 ? rows[row][yearBranch - 1] : 0;
}

int MonthTableBranch(MonthTable table, int lunarMonth) {
    static const auto rows = BranchRows(kMonthTables);
    const auto row = static_cast<std::size_t>(table);
    return lunarMonth >= 1 && lunarMonth <= 12 ? rows[row][lunarMonth - 1] : 0;
}

const char* SuiQianLabel(int k) { return k >= 0 && k < 12 ? kSuiQian[k] : ""; }
const char* BoShiLabel(int k) { return k >= 0 && k < 12 ? kBoShi[k] : ""; }

std::pair<int, int> JieKongPair(int yearStem) {
    if (yearStem < 1 || yearStem > 10) return {0, 0};
    const std::vector<int> pair = BranchRow(kJieKong[(yearStem - 1) % 5]);
    return {pair[0], pair[1]};
}

const char* StageName(int k) { return k >= 0 && k < 12 ? kStageNames[k] : ""; }

int StageStart(int bureau) { return bureau >= 2 && bureau <= 6 ? kStageStarts[bureau - 2] : 0; }

const char* BrightnessOf(int star, int branch) {
    if (star < 1 || star > 26 || branch < 1 || branch > 12) return "";
    static const auto cells = [] {
        std::array<std::array<std::string, 12>, 26> result;
        for (int s = 0; s < 26; ++s) {
            const std::vector<std::string> marks = Utf8Characters(kBrightness[s]);
            for (int b = 0; b < 12; ++b)
                result[s][b] = marks[b] == "·" ? "  " : marks[b] == "▫" ? "　" : marks[b];
        }
        return result;
    }();
    return cells[star - 1][branch - 1].c_str();
}

} // namespace seldora
