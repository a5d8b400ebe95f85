// What a user types on the command line: birth dates, date-times, names and surnames. The first byte
// picks the reader, the rest are its arguments, one per line.
#include "FuzzEntries.h"
#include "cli/CliContext.h"
#include "cli/ProfileOptions.h"
#include "core/app/ProfileSave.h"
#include "core/divination/DateTimeText.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace seldora::fuzz {

namespace {

namespace fs = std::filesystem;

// One data folder for the commands that need the database, made on first use and removed at exit.
struct FuzzDataRoot {
    fs::path path = fs::temp_directory_path() / ("seldora-fuzz-" + std::to_string(getpid()));
    ~FuzzDataRoot() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& DataRoot() {
    static const FuzzDataRoot root;
    return root.path;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line) && lines.size() < 4;) {
        // Standard input and another data folder are not the command line's parsing: left out.
        if (line != "-" && line != "--data-root") lines.push_back(line);
    }
    return lines;
}

void ProfileOptions(const std::string& text) {
    BabyProfile profile;
    for (auto apply : {cli::ApplyBirth, cli::ApplyFixed, cli::ApplyElements}) {
        try {
            apply(profile, text);
        } catch (const cli::CliError&) {
        }
    }
    profile.surname = text;
    CheckNameCharacters(profile);
    CheckProfileChoices(profile);
    CheckProfileFields(profile);
}

void DateTimeBox(const std::string& text) {
    const auto parsed = ParseDateTime(text);
    if (!parsed) return;
    Require(ParseDateTime(DateTimeText(*parsed)) == parsed, "a shown date-time reads back as itself");
}

void Command(const std::vector<std::string>& words, bool json, const std::vector<std::string>& args) {
    std::vector<std::string> line = {"--data-root", DataRoot().string()};
    if (json) line.push_back("--json");
    line.insert(line.end(), words.begin(), words.end());
    line.insert(line.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = cli::RunCli(line, out, err);
    Require(code == 0 || code == 2, "a command ends with 0 or 2");
    Require(code == 0 || !err.str().empty(), "a refusal says why");
    Require(IsValidUtf8(out.str()) && IsValidUtf8(err.str()), "whatever it is given, it prints only UTF-8");
    // Help is the one plain text a --json call prints: it describes the command rather than answer it.
    const auto asksHelp = [&args](const std::string& word) { return std::find(args.begin(), args.end(), word) != args.end(); };
    if (!json || asksHelp("-h") || asksHelp("--help")) return;
    std::istringstream lines(out.str());
    for (std::string printed; std::getline(lines, printed);)
        Require(nlohmann::json::accept(printed), "every --json line is one JSON object");
}

} // namespace

void FuzzCliInput(std::string_view bytes) {
    if (bytes.empty()) return;
    const unsigned pick = static_cast<unsigned char>(bytes[0]);
    const std::vector<std::string> args = Lines(bytes.substr(1));
    const std::string first = args.empty() ? "" : args[0];
    const bool json = pick & 0x80;
    switch ((pick & 0x7F) % 8) {
    case 0:
        return ProfileOptions(first);
    case 1:
        return DateTimeBox(first);
    case 2:
        return Command({"lunar"}, json, args);
    case 3:
        return Command({"terms"}, json, args);
    case 4:
        return Command({"bazi"}, json, args);
    case 5:
        return Command({"ziwei"}, json, args);
    case 6:
        return Command({"calendar-card"}, json, args);
    default:
        return Command({"score"}, json, args);
    }
}

} // namespace seldora::fuzz
