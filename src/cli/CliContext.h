#pragma once
// What every subcommand of seldora-cli gets: the parsed options, the streams, and the data folder on demand.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace seldora {
class NameDatabase;
}

namespace seldora::cli {

// A failure that the dispatcher prints on stderr and answers with exit code 2.
struct CliError {
    std::string message;
};

class CliContext {
public:
    CliContext(std::vector<std::string> args, std::ostream& out, std::ostream& err);
    ~CliContext();

    // Positional arguments after the subcommand words.
    const std::vector<std::string>& positional() const { return m_positional; }
    // "--name value" options; flags ("--name" alone) read as "".
    std::optional<std::string> option(const std::string& name) const;
    bool flag(const std::string& name) const { return option(name).has_value(); }
    // An integer option in low..high, `fallback` when absent; anything else is refused.
    int integerOption(const std::string& name, int fallback, int low, int high) const;
    bool json() const { return m_json; }

    // Positional arguments, or one per line from standard input when the only one is "-".
    std::vector<std::string> inputs() const;
    // Whether the inputs come from standard input.
    bool batch() const { return m_positional.size() == 1 && m_positional[0] == "-"; }
    // Answers every input with `answer`. An input it refuses (CliError) does not stop the others: in batch
    // mode with --json the refusal takes the input's place on standard output as {"input", "error"},
    // otherwise it goes to standard error. Returns 2 when any input was refused, else 0.
    int answerEach(const std::vector<std::string>& inputs, const std::function<void(const std::string&)>& answer);

    // The data folder after the start-up steps (reset marker, probe, unpacking); throws CliError when
    // no data folder can be written. What the user must know about it (a damaged database moved aside, a
    // settings file that cannot be read) goes to standard error.
    const std::filesystem::path& dataDir();
    // The database, opened on first use; throws CliError when it cannot be opened.
    NameDatabase& database();

    // The exit code of a command that returned `code`: when a statement found the database damaged, the
    // file is repaired, the user told so (rows saved, where the damaged file went) and the code is 2.
    int finish(int code);

    // Prints one result: the JSON object with --json, else the plain text.
    void print(const nlohmann::json& object, const std::string& plain);
    std::ostream& out() { return m_out; }
    std::ostream& err() { return m_err; }

    // Splits the arguments into options and positionals; an option the command does not declare, a
    // missing value, a value with a control character (a line break) or an empty data root is refused.
    void parse(const struct CliCommand& command);

private:
    std::vector<std::string> m_args;
    std::vector<std::string> m_positional;
    std::map<std::string, std::string> m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_json = false;
    std::filesystem::path m_dataDir;
    std::unique_ptr<NameDatabase> m_database;
};

// The refusal of an argument or input line that is not UTF-8; the text shown after it has U+FFFD in place
// of the bad bytes.
inline const std::string kNotUtf8 = "输入不是有效的 UTF-8 文本：";

// One JSON object on one line; bytes that are not UTF-8 (from a file or an old database row) show as U+FFFD
// instead of stopping the program.
std::string JsonLine(const nlohmann::json& object);

using CommandHandler = std::function<int(CliContext&)>;

struct CliCommand {
    std::vector<std::string> words; // e.g. {"profile", "save"}
    std::string usage;
    CommandHandler run;
    std::vector<std::string> options = {}; // "--name value" options the command reads
    std::vector<std::string> flags = {};   // "--name" switches the command reads
    bool takesArguments = true;            // whether it reads positional arguments
};

// A command that reads only options: an argument beside them is a mistake (often a forgotten option name),
// refused before any work.
inline CliCommand OptionsOnly(CliCommand command) {
    command.takesArguments = false;
    return command;
}

// Options every command accepts.
inline const std::vector<std::string> kGlobalOptions = {"--data-root"};
inline const std::vector<std::string> kGlobalFlags = {"--json"};

// Runs the program's command line; returns the exit code.
int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err);
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Each subsystem adds its subcommands here.
void AddAppCommands(std::vector<CliCommand>& commands);
void AddCharCommands(std::vector<CliCommand>& commands);
void AddGenerationCommands(std::vector<CliCommand>& commands);
void AddNumerologyCommands(std::vector<CliCommand>& commands);
void AddCalendarCommands(std::vector<CliCommand>& commands);
void AddFunToolCommands(std::vector<CliCommand>& commands);
void AddZiWeiCommands(std::vector<CliCommand>& commands);
void AddLunarClockCommands(std::vector<CliCommand>& commands);
void AddListCommands(std::vector<CliCommand>& commands);
void AddLookupCommands(std::vector<CliCommand>& commands);
void AddFilterCommands(std::vector<CliCommand>& commands);
void AddPoetryCommands(std::vector<CliCommand>& commands);
void AddRecommendCommands(std::vector<CliCommand>& commands);
void AddPlaceCommands(std::vector<CliCommand>& commands);

} // namespace seldora::cli
