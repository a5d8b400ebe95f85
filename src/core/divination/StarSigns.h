#pragma once
// The twelve star signs and the birth dates each covers.
#include <array>
#include <string>

namespace seldora {

struct StarSign {
    const char* name;    // "白羊座"
    const char* english; // "Aries"
    int fromMonth, fromDay, toMonth, toDay; // both ends included; Capricorn runs over the new year
};

// In the order the lookup tries them, Aries first.
const std::array<StarSign, 12>& StarSigns();

struct StarSignName {
    std::string name, english;

    friend bool operator==(const StarSignName&, const StarSignName&) = default;
};

// The first sign whose dates hold month/day; empty texts when none does (month 0 or 13). Only the
// comparisons count, so a day the month lacks (2-30) is still placed.
StarSignName StarSignOf(int month, int day);

} // namespace seldora
