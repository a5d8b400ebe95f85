#pragma once
// The one row of every command that prints names: the same JSON keys everywhere, and the plain line
// (row number, then the list's columns separated by tabs).
#include "core/db/NameRecord.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace seldora::cli {

// Keys n, name, surname, mode, pinyin, elements, strokes, kangxi, grids, score, and stored where the
// command stores names.
nlohmann::json NameRowJson(int n, const NameRecord& record, std::optional<bool> stored = std::nullopt);

std::string NameRowText(int n, const NameRecord& record);

} // namespace seldora::cli
