#pragma once
// The yearly fortunes of the twelve animals, written from data/fortunes/*.rec into year-fortunes.txt,
// which the program carries: the twelve texts in the order 鼠 … 猪, lines joined by CR LF, each text ended
// by a NUL byte.
#include "tools/refdb/RecordFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

// The carried form; "" with a message when an animal is missing, repeated or has no text.
std::string YearFortuneBlob(const std::vector<Record>& records, std::string* error);

bool WriteYearFortunes(const std::vector<Record>& records, const std::filesystem::path& out, std::string* error);

} // namespace refdb
