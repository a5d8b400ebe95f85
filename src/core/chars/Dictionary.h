#pragma once
// Lookups in the database's dictionary and surname-origin tables.
#include <filesystem>
#include <string>
#include <string_view>

namespace seldora {

class NameDatabase;

// Writes the dictionary page of one character ("<html>" jijie CRLF xiangjie "</html>") to `file`, or to
// "temp单字.htm" in the temporary folder when `file` is empty; returns the file's path.
std::filesystem::path DictionaryPage(NameDatabase& db, std::string_view character, std::filesystem::path file = {});

// The origin text of a surname (UTF-8 HTML fragment), "" when the surname is not in the table.
std::string SurnameOrigin(NameDatabase& db, std::string_view surname);

} // namespace seldora
