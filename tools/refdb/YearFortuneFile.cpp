#include "tools/refdb/YearFortuneFile.h"

#include "core/app/Files.h"
#include "core/divination/ZodiacYears.h"

#include <algorithm>
#include <array>

namespace refdb {

std::string YearFortuneBlob(const std::vector<Record>& records, std::string* error) {
    std::array<std::string, 12> texts;
    for (const Record& r : records) {
        const auto& animals = seldora::kZodiacAnimals;
        const auto at = std::find(animals.begin(), animals.end(), r.first("animal"));
        const int branch = at == animals.end() ? 0 : static_cast<int>(at - animals.begin()) + 1;
        if (branch == 0) {
            *error = "year fortune at line " + std::to_string(r.line) + " names no animal";
            return {};
        }
        if (!texts[branch - 1].empty()) {
            *error = "year fortune of " + r.first("animal") + " given twice";
            return {};
        }
        texts[branch - 1] = r.joined("text", "\r\n");
    }
    std::string blob;
    for (int b = 1; b <= 12; ++b) {
        if (texts[b - 1].empty()) {
            *error = std::string("no year fortune for ") + seldora::kZodiacAnimals[b - 1];
            return {};
        }
        blob += texts[b - 1];
        blob.push_back('\0');
    }
    return blob;
}

bool WriteYearFortunes(const std::vector<Record>& records, const std::filesystem::path& out, std::string* error) {
    const std::string blob = YearFortuneBlob(records, error);
    if (blob.empty()) return false;
    if (!seldora::WriteFileAtomically(out / "year-fortunes.txt", blob)) {
        *error = "cannot write " + (out / "year-fortunes.txt").string();
        return false;
    }
    return true;
}

} // namespace refdb
