#pragma once
// The numerology filter: the stored names of a surname whose 人格, 地格, 外格 and 总格 are accepted
// numbers, whose three-talent title is an accepted one and whose score is at least 80, after the same
// element options as the super filter (where one ticked element of "所有的字必须带五行" suffices).
#include "core/lists/ElementOptions.h"
#include "core/lists/FilterRun.h"
#include "core/numerology/AcceptedLists.h"

#include <string>
#include <vector>

namespace seldora {

inline constexpr int kNumerologyMinimumScore = 80;

// The texts of the window's boxes: lists of numbers and of titles, each entry followed by ",".
struct NumerologyFilterConditions {
    ElementOptions elements;
    std::string person = kGoodNumbers45;
    std::string earth = kGoodNumbers45;
    std::string outer = kGoodNumbers45;
    std::string total = kGoodNumbers45;
    std::string talents = kGoodTalents39;
};

// Why the boxes cannot run, naming the box and the entry it does not read; "" when they can. A list the
// filter cannot read would otherwise leave its entries out without a word.
std::string NumerologyFilterProblem(const NumerologyFilterConditions& conditions);

FilterRun NumerologyFilterRun(NameDatabase& database, const std::string& surname,
                              const NumerologyFilterConditions& conditions);

// RunNumerologyFilter: the whole run at once, best score first.
std::vector<NameRecord> RunNumerologyFilter(NameDatabase& database, const std::string& surname,
                                            const NumerologyFilterConditions& conditions);

// The counter of examined names: four digits, zero-filled ("0001"); beyond 9999 the last four.
std::string ExaminedCounterText(int examined);

// The window's caption for a surname: "数理筛选     （姓氏<张>属性为<火>）".
std::string NumerologyFilterCaption(const std::string& surname);

} // namespace seldora
