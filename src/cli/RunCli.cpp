#include "cli/CliContext.h"
#include "core/text/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace seldora::cli {

namespace {

constexpr const char* kVersion = SELDORA_VERSION;

std::vector<CliCommand> AllCommands() {
    std::vector<CliCommand> commands;
    AddAppCommands(commands);
    AddCharCommands(commands);
    AddGenerationCommands(commands);
    AddNumerologyCommands(commands);
    AddCalendarCommands(commands);
    AddFunToolCommands(commands);
    AddZiWeiCommands(commands);
    AddLunarClockCommands(commands);
    AddListCommands(commands);
    AddLookupCommands(commands);
    AddFilterCommands(commands);
    AddPoetryCommands(commands);
    AddRecommendCommands(commands);
    AddPlaceCommands(commands);
    return commands;
}

// The command whose words open the argument list, the longest match first.
const CliCommand* FindCommand(const std::vector<CliCommand>& commands, const std::vector<std::string>& words) {
    const CliCommand* best = nullptr;
    for (const auto& c : commands) {
        if (c.words.size() > words.size()) continue;
        bool match = true;
        for (size_t i = 0; i < c.words.size() && match; ++i) match = c.words[i] == words[i];
        if (match && (!best || c.words.size() > best->words.size())) best = &c;
    }
    return best;
}

void PrintUsage(std::ostream& stream, const std::vector<CliCommand>& commands) {
    stream << "用法：seldora-cli [--data-root 目录] [--json] 命令 …\n"
              "      seldora-cli 命令 --help    一条命令的用法与选项\n"
              "      seldora-cli --version\n"
              "命令：\n";
    for (const auto& c : commands) stream << "  " << c.usage << "\n";
}

bool StartsWith(const CliCommand& command, const std::vector<std::string>& words) {
    if (words.size() > command.words.size()) return false;
    return std::equal(words.begin(), words.end(), command.words.begin());
}

// The usage of one command with every option it reads, one a line, so that a shell completion can list them.
void PrintCommandHelp(std::ostream& out, const CliCommand& command) {
    out << "用法：seldora-cli [--data-root 目录] [--json] " << command.usage << "\n选项：\n";
    for (const auto& o : command.options) out << "  " << o << " 值\n";
    for (const auto& f : command.flags) out << "  " << f << "\n";
    out << "  --data-root 目录\n  --json\n  --help\n";
}

// Help asked for with --help or -h: the whole list, one command, or the commands a first word opens
// ("profile", "lookup"), under the line "用法：" alone. Words that open no command are an error like any
// unknown command.
int PrintHelp(const std::vector<CliCommand>& commands, const std::vector<std::string>& words, std::ostream& out,
              std::ostream& err) {
    if (words.empty()) {
        PrintUsage(out, commands);
        return 0;
    }
    if (const CliCommand* command = FindCommand(commands, words)) {
        PrintCommandHelp(out, *command);
        return 0;
    }
    std::ostringstream group;
    for (const auto& c : commands)
        if (StartsWith(c, words)) group << "  " << c.usage << "\n";
    if (group.str().empty()) {
        std::string named;
        for (const auto& w : words) named += (named.empty() ? "" : " ") + w;
        err << "未知命令：" << named << "\n";
        PrintUsage(err, commands);
        return 2;
    }
    out << "用法：\n" << group.str();
    return 0;
}

// Whether "--name" takes a value in any command; needed to find the command words among the options.
bool TakesValueSomewhere(const std::vector<CliCommand>& commands, const std::string& name) {
    if (std::find(kGlobalOptions.begin(), kGlobalOptions.end(), name) != kGlobalOptions.end()) return true;
    for (const auto& c : commands)
        if (std::find(c.options.begin(), c.options.end(), name) != c.options.end()) return true;
    return false;
}

} // namespace

namespace {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto commands = AllCommands();
    // Global options may stand before the command words; the words are the first non-option arguments.
    std::vector<std::string> words, rest;
    bool version = false, json = false, help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--version") {
            version = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            help = true;
            continue;
        }
        json = json || a == "--json";
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            rest.push_back(a);
            if (TakesValueSomewhere(commands, a) && i + 1 < args.size()) rest.push_back(args[++i]);
        } else if (words.size() < 2) {
            words.push_back(a);
        } else {
            rest.push_back(a);
        }
    }
    if (version) {
        // Under --json the version is one JSON object like every other result.
        out << (json ? JsonLine({{"version", kVersion}}) : "seldora-cli " + std::string(kVersion)) << "\n";
        return 0;
    }
    if (help) return PrintHelp(commands, words, out, err);
    const CliCommand* command = FindCommand(commands, words);
    if (!command) {
        PrintUsage(err, commands);
        return 2;
    }
    // Words beyond the command's own are positional arguments.
    std::vector<std::string> ordered(words.begin() + command->words.size(), words.end());
    ordered.insert(ordered.end(), rest.begin(), rest.end());
    CliContext context(ordered, out, err);
    try {
        context.parse(*command);
        return context.finish(command->run(context));
    } catch (const CliError& e) {
        err << WithInvalidUtf8Replaced(e.message) << "\n";
        return context.finish(2);
    }
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Every argument is checked before any work, so no message or JSON object can echo bytes that are not text.
    for (const auto& a : args) {
        if (IsValidUtf8(a)) continue;
        err << kNotUtf8 << WithInvalidUtf8Replaced(a) << "\n";
        return 2;
    }
    try {
        return RunCommand(args, out, err);
    } catch (const std::exception& e) {
        // The last line of defence: a fault below must end in a message, never in an abort.
        err << "命令未能完成：" << WithInvalidUtf8Replaced(e.what()) << "\n";
        return 2;
    }
}

int RunCli(int argc, char** argv, std::ostream& out, std::ostream& err) {
    return RunCli(std::vector<std::string>(argv + 1, argv + argc), out, err);
}

} // namespace seldora::cli
