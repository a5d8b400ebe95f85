#include "cli/NameRows.h"

namespace seldora::cli {

nlohmann::json NameRowJson(int n, const NameRecord& r, std::optional<bool> stored) {
    nlohmann::json row = {{"n", n},
                          {"name", r.name},
                          {"surname", r.surname},
                          {"mode", r.mode},
                          {"pinyin", r.pinyin},
                          {"elements", r.elements},
                          {"strokes", r.strokes},
                          {"kangxi", r.kangxi},
                          {"grids", r.grids},
                          {"score", r.score}};
    if (stored) row["stored"] = *stored;
    return row;
}

std::string NameRowText(int n, const NameRecord& r) {
    return std::to_string(n) + "\t" + r.name + "\t" + r.pinyin + "\t" + r.elements + "\t" + r.strokes + "\t" +
           r.kangxi + "\t" + r.grids + "\t" + std::to_string(r.score);
}

} // namespace seldora::cli
