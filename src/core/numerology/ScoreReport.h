#pragma once
// The HTML score report of one full name: character table, five grids with their texts, three talents,
// surname origin, score and closing verdict. Pages are built in UTF-8 and written in GBK.
#include "core/numerology/FiveGrids.h"
#include "core/numerology/NumerologyTables.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace seldora {

inline constexpr const char* kFullReportFileName = "mzpf.htm";
inline constexpr const char* kBriefReportFileName = "mzpfjj.htm";
inline constexpr const char* kSurnameOriginFileName = "xsqy.htm";
inline constexpr const char* kNoWomenFileName = "nowomen.htm";

// The closing sentence for a score: 90 and above, 80, 70, 60, below 60.
std::string_view ClosingVerdict(int score);

struct ScoreReport {
    bool built = false; // false for a name of fewer than two characters: there is nothing to report
    int score = 100;
    FiveGrids grids;
    ThreeTalentsResult talents;
    std::string fullPage, briefPage; // complete HTML documents, UTF-8
};

// Both pages of the report of `fullName` with the program's current `surname` (spaces are ignored) and
// the surname's origin fragment. `closingSection`, an HTML fragment, ends the full page (the sources of a
// poetry name).
ScoreReport BuildScoreReport(const NumerologyTables& tables, std::string_view fullName, std::string_view surname,
                             std::string_view surnameOrigin, std::string_view closingSection = {});

struct WrittenScoreReport {
    bool written = false; // nothing is written for a name of fewer than two characters
    int score = 100;
    std::filesystem::path fullPage, briefPage, surnameOriginPage;
    std::error_code error; // why a page was not written (a full disk)
};

// Writes "mzpf.htm", "mzpfjj.htm" and "xsqy.htm" into the data folder, each replaced whole; a failed
// write leaves the earlier file.
WrittenScoreReport WriteScoreReport(const NumerologyTables& tables, const std::filesystem::path& dataDir,
                                    std::string_view fullName, std::string_view surname,
                                    std::string_view surnameOrigin, std::string_view closingSection = {});

// The page on numbers once called unsuitable for women; returns "nowomen.htm", or an empty path when it
// cannot be written.
std::string NoWomenPage();
std::filesystem::path WriteNoWomenPage(const std::filesystem::path& dataDir);

} // namespace seldora
