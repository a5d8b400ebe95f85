#include "core/divination/ZodiacYears.h"

#include "core/calendar/Ganzhi.h"

namespace seldora {

namespace {

// A heading row: each name then three spaces, the last one then a single space.
std::string HeadingRow(const char* (*nameOf)(int)) {
    std::string row;
    for (int b = 1; b <= 12; ++b) row += std::string(nameOf(b)) + (b < 12 ? "   " : " ");
    return row;
}

} // namespace

const char* ZodiacAnimal(int branch) { return branch >= 1 && branch <= 12 ? kZodiacAnimals[branch - 1] : ""; }

int ZodiacAnimalIndexOf(std::string_view animal) {
    for (int b = 1; b <= 12; ++b)
        if (animal == kZodiacAnimals[b - 1]) return b;
    return 0;
}

int ZodiacBranchOfYear(int year) {
    const int r = (year - kZodiacTableFirstYear) % 12;
    return (r < 0 ? r + 12 : r) + 1;
}

std::string ZodiacYearTable() {
    std::string table = HeadingRow(ZodiacAnimal) + "\r\n" + HeadingRow(BranchText);
    for (int year = kZodiacTableFirstYear; year <= kZodiacTableLastYear; ++year) {
        if (ZodiacBranchOfYear(year) == 1) table += "\r\n";
        table += std::to_string(year) + " ";
    }
    return table;
}

} // namespace seldora
