#include "core/divination/YearFortunes.h"

#include "core/app/EmbeddedData.h"
#include "core/divination/ZodiacYears.h"

#include <array>

namespace seldora {

namespace {

// The carried texts, each ended by a NUL byte, in the order of the branches.
const std::array<std::string_view, 12>& Texts() {
    static const std::array<std::string_view, 12> texts = [] {
        std::array<std::string_view, 12> split{};
        std::string_view rest = EmbeddedYearFortunes();
        for (auto& text : split) {
            const size_t end = rest.find('\0');
            if (end == std::string_view::npos) break;
            text = rest.substr(0, end);
            rest.remove_prefix(end + 1);
        }
        return split;
    }();
    return texts;
}

} // namespace

std::string YearFortuneItem(int branch) {
    if (branch < 1 || branch > 12) return {};
    return std::string("生肖") + ZodiacAnimal(branch) + "的" + std::to_string(kFortuneYear) + "年的运程 ";
}

int YearFortuneItemAnimal(std::string_view item) {
    for (int b = 1; b <= 12; ++b)
        if (item == YearFortuneItem(b)) return b;
    return 0;
}

std::string_view YearFortuneText(int branch) { return branch >= 1 && branch <= 12 ? Texts()[branch - 1] : ""; }

} // namespace seldora
