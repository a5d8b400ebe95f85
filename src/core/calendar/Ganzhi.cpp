#include "core/calendar/Ganzhi.h"

#include <array>

namespace seldora {

namespace {

constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

// One name for each consecutive pair of the cycle: 甲子 乙丑, 丙寅 丁卯, … 壬戌 癸亥. Some names keep the
// program's own forms (路边土, 金泊金, 桑松木) rather than the literary ones.
constexpr std::array<const char*, 30> kNayin = {
    "海中金", "炉中火", "大林木", "路边土", "剑锋金", "山头火", "涧下水", "城墙土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金泊金",
    "佛灯火", "天河水", "大驿土", "钗钏金", "桑松木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// Elements as indices in 金 木 水 火 土: 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水; 子 水, 丑 土, 寅卯 木, 辰 土,
// 巳午 火, 未 土, 申酉 金, 戌 土, 亥 水.
constexpr int kStemElements[10] = {1, 1, 3, 3, 4, 4, 0, 0, 2, 2};
constexpr int kBranchElements[12] = {2, 4, 1, 1, 4, 3, 3, 4, 0, 0, 4, 2};

template <std::size_t N>
int IndexIn(const std::array<const char*, N>& list, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == list[i]) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

CycleNumber CycleOf(int stem, int branch) {
    if (stem < 1 || stem > 10 || branch < 1 || branch > 12 || (stem - branch) % 2 != 0) return 0;
    // n − 1 ≡ stem − 1 (mod 10) and ≡ branch − 1 (mod 12); 6·(s−1) − 5·(b−1) solves both.
    const int n = (6 * (stem - 1) - 5 * (branch - 1)) % 60;
    return (n < 0 ? n + 60 : n) + 1;
}

int StemElement(int stem) { return stem >= 1 && stem <= 10 ? kStemElements[stem - 1] : -1; }
int BranchElement(int branch) { return branch >= 1 && branch <= 12 ? kBranchElements[branch - 1] : -1; }

const char* StemText(int stem) { return stem >= 1 && stem <= 10 ? kStems[stem - 1] : ""; }
const char* BranchText(int branch) { return branch >= 1 && branch <= 12 ? kBranches[branch - 1] : ""; }

int StemIndexOf(std::string_view text) { return IndexIn(kStems, text); }
int BranchIndexOf(std::string_view text) { return IndexIn(kBranches, text); }

std::string GanzhiText(CycleNumber n) {
    if (n < 1 || n > 60) return {};
    return std::string(kStems[StemOf(n) - 1]) + kBranches[BranchOf(n) - 1];
}

CycleNumber CycleNumberOf(std::string_view text) {
    // Every stem and branch character is three bytes of UTF-8.
    if (text.size() != 6) return 0;
    return CycleOf(StemIndexOf(text.substr(0, 3)), BranchIndexOf(text.substr(3)));
}

std::string NayinOf(std::string_view text) {
    const CycleNumber n = CycleNumberOf(text);
    return n == 0 ? std::string{} : kNayin[(n - 1) / 2];
}

} // namespace seldora
