#include "cli/NameRows.h"

#include "cli/CliContext.h"
#include "core/text/Utf8.h"

namespace seldora::cli {

std::string SurnameOption(const CliContext& ctx, bool required) {
    const std::string surname = RemoveSpaces(ctx.option("--surname").value_or(""));
    if (surname.empty() && (required || ctx.option("--surname"))) throw CliError{"请输入姓氏"};
    return surname;
}

void PrintNameRows(CliContext& ctx, const std::vector<NameRecord>& records) {
    int n = 0;
    for (const NameRecord& r : records) {
        ++n;
        ctx.print(NameRowJson(n, r), NameRowText(n, r));
    }
}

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
