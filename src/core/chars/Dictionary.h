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

// Whether the surname table has a row for the surname (spaces ignored).
bool IsKnownSurname(NameDatabase& db, std::string_view surname);

// The surname at the start of a full name: the first two characters when the surname table knows them
// as a compound surname (欧阳明 → 欧阳), else the first character; "" for an empty name.
std::string LeadingSurname(NameDatabase& db, std::string_view fullName);

// The surname a listed full name is read with: `currentSurname` when the name starts with it, else its
// leading surname (without a database, the first character).
std::string SurnameOfListedName(NameDatabase* db, std::string_view currentSurname, std::string_view fullName);

// The origin text of a surname (UTF-8 HTML fragment), "" when the surname is not in the table.
std::string SurnameOrigin(NameDatabase& db, std::string_view surname);
// The page of one surname's origin as the surname index opens it (UTF-8 HTML): the surname, its origin text
// (`origin`, from SurnameOrigin; a note when it is empty) and a link back to the index ("#").
std::string SurnameOriginPage(std::string_view surname, std::string_view origin);

} // namespace seldora
