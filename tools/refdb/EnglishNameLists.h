#pragma once
// The English given names of data/english (male.txt, female.txt): one entry a line in the form
// "Name，中文译名，来源，含义". The build checks every line and writes the lists that the program carries.
#include <filesystem>
#include <string>
#include <vector>

namespace refdb {

struct EnglishNameEntry {
    std::string name;          // Latin letters, capitalised: "Aaron"
    std::string transcription; // the usual Chinese transcription: "亚伦"
    std::string origin;        // language or people of origin: "希伯来语"
    std::string meaning;       // what the name means
    std::string line;          // the whole line, as the list shows it
    int lineNumber = 0;
};

// One line; on a malformed line the result has an empty name and `error` says what is wrong.
EnglishNameEntry ParseEnglishNameLine(const std::string& line, std::string* error);

// The entries of a file in file order; blank lines and lines starting with '#' are skipped. Every
// malformed line adds "file:line: message" to `errors`.
std::vector<EnglishNameEntry> ReadEnglishNameFile(const std::filesystem::path& path, std::vector<std::string>* errors);

// The carried form: the entries' lines, each ended by "\n".
std::string EnglishNameListText(const std::vector<EnglishNameEntry>& entries);

// Reads data/english/male.txt and female.txt and writes english-male.txt and english-female.txt into `out`;
// false with a message on the first file that is malformed or cannot be written.
bool WriteEnglishNameLists(const std::filesystem::path& data, const std::filesystem::path& out, std::string* error);

} // namespace refdb
