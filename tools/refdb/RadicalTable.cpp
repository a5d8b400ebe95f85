#include "tools/refdb/RadicalTable.h"

#include <sstream>

namespace refdb {

RadicalTable RadicalTable::fromRows(const std::vector<TableRow>& rows) {
    RadicalTable table;
    for (const auto& row : rows) {
        const int number = std::atoi(Field(row, 0).c_str());
        if (number < 1 || number > 214) continue;
        Radical& r = table.m_radicals[number];
        r.number = number;
        r.form = Field(row, 1);
        r.strokes = std::atoi(Field(row, 2).c_str());
        std::istringstream sides(Field(row, 3));
        for (std::string side; sides >> side;) r.sideForms.push_back(side);
        r.simplifiedForm = Field(row, 4);
    }
    return table;
}

bool RadicalTable::complete() const {
    for (int n = 1; n <= 214; ++n)
        if (m_radicals[n].number != n || m_radicals[n].form.empty() || m_radicals[n].strokes <= 0) return false;
    return true;
}

const Radical& RadicalTable::byNumber(int number) const {
    return number >= 1 && number <= 214 ? m_radicals[number] : m_radicals[0];
}

int RadicalTable::strokesOfForm(const std::string& form) const {
    if (form.empty()) return 0;
    // Side forms first: 月旁 (肉) must not be taken for the radical 月.
    for (int n = 1; n <= 214; ++n)
        for (const auto& side : m_radicals[n].sideForms)
            if (side == form) return m_radicals[n].strokes;
    for (int n = 1; n <= 214; ++n)
        if (m_radicals[n].form == form || m_radicals[n].simplifiedForm == form) return m_radicals[n].strokes;
    return 0;
}

std::string RadicalTable::displayForm(int number, bool simplified) const {
    const Radical& r = byNumber(number);
    return simplified && !r.simplifiedForm.empty() ? r.simplifiedForm : r.form;
}

} // namespace refdb
