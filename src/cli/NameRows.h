#pragma once
// The one row of every command that prints names: the same JSON keys everywhere, and the plain line
// (row number, then the list's columns separated by tabs).
#include "core/db/NameRecord.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace seldora::cli {

class CliContext;

// The modes a stored name can have.
inline const std::vector<std::string> kStoredModes = {"经典", "高分", "组合", "明星", "诗词"};

// The surname of the stored names a command reads (--surname, spaces removed); "请输入姓氏" when it is
// required or given empty.
std::string SurnameOption(const CliContext& ctx, bool required);

// Keys n, name, surname, mode, pinyin, elements, strokes, kangxi, grids, score, and stored where the
// command stores names.
nlohmann::json NameRowJson(int n, const NameRecord& record, std::optional<bool> stored = std::nullopt);

std::string NameRowText(int n, const NameRecord& record);

// The records as numbered rows, from 1.
void PrintNameRows(CliContext& ctx, const std::vector<NameRecord>& records);

} // namespace seldora::cli
