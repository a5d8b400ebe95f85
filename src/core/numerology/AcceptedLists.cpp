#include "core/numerology/AcceptedLists.h"

#include "core/app/BabyProfile.h"
#include "core/text/Utf8.h"

#include <algorithm>

#include <cctype>

namespace seldora {

namespace {

template <typename F> void ForEachEntry(std::string_view list, F&& f) {
    size_t at = 0;
    while (at < list.size()) {
        const size_t comma = list.find(',', at);
        const size_t end = comma == std::string_view::npos ? list.size() : comma;
        f(Trim(list.substr(at, end - at)));
        at = end + 1;
    }
}

// The first non-empty entry, as typed, that `valid` refuses.
template <typename F> std::optional<std::string> FirstEntryNot(std::string_view list, F&& valid) {
    std::optional<std::string> invalid;
    ForEachEntry(list, [&](const std::string& entry) {
        if (!invalid && !entry.empty() && !valid(entry)) invalid = entry;
    });
    return invalid;
}

} // namespace

std::string AllNumbersList() {
    std::vector<int> all;
    for (int n = 1; n <= kNumberCount; ++n) all.push_back(n);
    return NumberListText(all);
}

std::string NumberListText(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) out += std::to_string(n) + ",";
    return out;
}

std::string TitleListText(const std::vector<std::string>& titles) {
    std::string out;
    for (const std::string& t : titles) out += t + ",";
    return out;
}

std::optional<int> WholeNumber(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::set<int> NumbersOfList(std::string_view list) {
    std::set<int> numbers;
    ForEachEntry(list, [&](const std::string& entry) {
        if (entry.empty()) return;
        if (const auto n = WholeNumber(entry)) numbers.insert(*n);
    });
    return numbers;
}

std::optional<std::string> FirstInvalidNumber(std::string_view list) {
    return FirstEntryNot(list, [](const std::string& entry) {
        const auto n = WholeNumber(entry);
        return n && *n >= 1 && *n <= 81;
    });
}

std::optional<std::string> FirstInvalidTalent(std::string_view list) {
    return FirstEntryNot(list, [](const std::string& entry) {
        const auto chars = Utf8Characters(entry);
        return chars.size() == 3 && std::all_of(chars.begin(), chars.end(),
                                                [](const std::string& c) { return ElementIndex(c) >= 0; });
    });
}

std::set<std::string> TitlesOfList(std::string_view list) {
    std::set<std::string> titles;
    ForEachEntry(list, [&](const std::string& entry) {
        if (!entry.empty()) titles.insert(entry);
    });
    return titles;
}

std::vector<int> VerdictGroup(LuckLevel level, NumberTable table) {
    switch (level) {
    case LuckLevel::Great: {
        std::vector<int> great = {1,  3,  5,  11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32, 33, 35,
                                  37, 39, 41, 45, 47, 48, 52, 55, 57, 61, 63, 65, 67, 68, 81};
        if (table == NumberTable::Grid) std::erase(great, 68);
        return great;
    }
    case LuckLevel::Good: return {7, 8};
    case LuckLevel::Half: return {6, 17, 26, 27, 29, 30, 38, 49, 51, 55, 58, 71, 72, 75, 77};
    case LuckLevel::Bad:
        return {4,  9,  10, 12, 14, 19, 20, 22, 28, 36, 40, 42, 43, 44, 46, 50,
                53, 54, 56, 59, 60, 62, 64, 66, 69, 70, 73, 74, 76, 78, 79, 80};
    case LuckLevel::VeryBad: return {2, 34};
    case LuckLevel::None: break;
    }
    return {};
}

} // namespace seldora
