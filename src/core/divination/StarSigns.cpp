#include "core/divination/StarSigns.h"

namespace seldora {

namespace {

// Gemini keeps June 21: the sun enters Cancer on the 21st or the 22nd, and a birthday must not fall
// between two signs.
constexpr std::array<StarSign, 12> kStarSigns = {{
    {"白羊座", "Aries", 3, 21, 4, 20},
    {"金牛座", "Taurus", 4, 21, 5, 20},
    {"双子座", "Gemini", 5, 21, 6, 21},
    {"巨蟹座", "Cancer", 6, 22, 7, 22},
    {"狮子座", "Leo", 7, 23, 8, 22},
    {"处女座", "Virgo", 8, 23, 9, 22},
    {"天平座", "Libra", 9, 23, 10, 22},
    {"天蝎座", "Scorpio", 10, 23, 11, 21},
    {"射手座", "Sagittarius", 11, 22, 12, 21},
    {"魔蝎座", "Capricorn", 12, 22, 1, 19},
    {"水瓶座", "Aquarius", 1, 20, 2, 18},
    {"双鱼座", "Pisces", 2, 19, 3, 20},
}};

// month/day as one comparable number: 3-21 is 321.
constexpr int Key(int month, int day) { return month * 100 + day; }

bool Covers(const StarSign& sign, int month, int day) {
    const int from = Key(sign.fromMonth, sign.fromDay), to = Key(sign.toMonth, sign.toDay), at = Key(month, day);
    if (from <= to) return at >= from && at <= to;
    // A range over the new year: its end of December and its start of January.
    return (month == 12 && at >= from) || (month == 1 && at <= to);
}

} // namespace

const std::array<StarSign, 12>& StarSigns() { return kStarSigns; }

StarSignName StarSignOf(int month, int day) {
    for (const StarSign& sign : kStarSigns)
        if (Covers(sign, month, day)) return {sign.name, sign.english};
    return {};
}

} // namespace seldora
