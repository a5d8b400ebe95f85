#pragma once
// The 214 Kangxi radicals with the strokes of their full forms (data/chars/radicals.tsv).
#include "tools/refdb/TableFile.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

struct Radical {
    int number = 0;
    std::string form;                   // full form: 水
    int strokes = 0;                    // strokes of the full form: 4
    std::vector<std::string> sideForms; // 氵 氺; position-tagged where ambiguous: 阝左, 王旁
    std::string simplifiedForm;         // 纟 for 糸, "" when none
};

class RadicalTable {
public:
    static RadicalTable fromRows(const std::vector<TableRow>& rows);
    static RadicalTable load(const std::filesystem::path& file) { return fromRows(ReadTableFile(file)); }

    // Whether all 214 radicals are present with a form and a stroke count.
    bool complete() const;
    // The radical by number 1..214; an empty radical otherwise.
    const Radical& byNumber(int number) const;
    // The strokes with which a radical shape counts: its full form, a side form or its simplified form
    // (氵 4, 阝右 7, 王旁 5, 纟 6); 0 for an unknown shape.
    int strokesOfForm(const std::string& form) const;
    // The shape a dictionary names as the radical: the simplified form for a simplified radical.
    std::string displayForm(int number, bool simplified) const;

private:
    std::array<Radical, 215> m_radicals{};
};

} // namespace refdb
