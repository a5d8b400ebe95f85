#pragma once
// The page that sets two to four names side by side: score, grids with their verdicts, three talents,
// elements against the favourable element, tones, strokes and the meanings of the characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

class NameDatabase;
class NumerologyTables;

struct ComparedName {
    std::string fullName;
    std::string surname;
};

inline constexpr size_t kFewestCompared = 2;
inline constexpr size_t kMostCompared = 4;
inline constexpr const char* kCompareCountMessage = "请勾选二到四个名字再比较。";

// Why the names cannot be compared (fewer than two or more than four, or a name without a grid layout),
// or nullopt.
std::optional<std::string> ComparisonRefusal(const std::vector<ComparedName>& names);

// A complete HTML document (UTF-8, no scripts). `favourable` is the favourable element text ("金",
// "金水"); empty when the birth moment gives none.
std::string NameComparisonPage(NameDatabase& db, const NumerologyTables& tables,
                               const std::vector<ComparedName>& names, std::string_view favourable);

} // namespace seldora
