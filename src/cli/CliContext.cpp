/*
 * Holds one command line's parsed arguments and its output streams, and opens the data folder and
 * the database only when a command asks for them. parse must run first: it fills the positionals
 * and options that option, inputs, batch and json read. answerEach runs a command's answer on each
 * input and turns each CliError into a report for that input. dataDir performs the start-up steps
 * once and keeps the folder, database opens the file on first use, and finish repairs the file
 * when a statement found it damaged.
 */
#include "cli/CliContext.h"

#include "core/app/DataFolder.h"
#include "core/app/DatabaseRepair.h"
#include "core/app/EmbeddedData.h"
#include "core/app/ReferenceImage.h"
#include "core/app/SettingsFile.h"
#include "core/chars/CanonicalHan.h"
#include "core/db/NameDatabase.h"
#include "core/lists/StoredNameRescore.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace seldora::cli {

namespace fs = std::filesystem;

namespace {

fs::path ProgramDir() {
    std::error_code ec;
    // The link to the running executable; when it cannot be read, the working directory is used
    // instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace

CliContext::CliContext(std::vector<std::string> args, std::ostream& out, std::ostream& err)
    : m_args(std::move(args)), m_out(out), m_err(err) {}

CliContext::~CliContext() = default;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

void CliContext::parse(const CliCommand& command) {
    for (size_t i = 0; i < m_args.size(); ++i) {
        const std::string& a = m_args[i];
        // Anything not starting with "--", plus "--" itself, is positional; this is how "-"
        // reaches batch().
        if (a.size() <= 2 || a.rfind("--", 0) != 0) {
            m_positional.push_back(CanonicalHan(a));
        } else if (Contains(command.options, a) || Contains(kGlobalOptions, a)) {
            if (i + 1 >= m_args.size()) throw CliError{"选项缺少取值：" + a};
            if (HasControlCharacter(m_args[i + 1])) throw CliError{a + " 的取值不能包含换行等控制字符"};
            // The next argument is always taken as the value, even if it begins with "--".
            m_options[a] = CanonicalHan(m_args[++i]);
        } else if (Contains(command.flags, a) || Contains(kGlobalFlags, a)) {
            // Flags are stored with an empty value, so flag() sees them through option().
            m_options[a] = "";
        } else {
            throw CliError{"未知选项：" + a};
        }
    }
    if (!command.takesArguments && !m_positional.empty())
        throw CliError{"多余的参数：" + m_positional.front()};
    if (auto root = option("--data-root"); root && root->empty()) throw CliError{"--data-root 不能为空"};
    m_json = m_options.count("--json") > 0;
}

std::optional<std::string> CliContext::option(const std::string& name) const {
    auto it = m_options.find(name);
    if (it == m_options.end()) return std::nullopt;
    return it->second;
}

int CliContext::integerOption(const std::string& name, int fallback, int low, int high) const {
    auto v = option(name);
    if (!v) return fallback;
    try {
        size_t used = 0;
        // used must cover the whole text, so "12abc" is refused; text that stoll rejects or cannot
        // hold throws, is caught, and gets the same message.
        const long long n = std::stoll(*v, &used);
        if (used == v->size() && n >= low && n <= high) return static_cast<int>(n);
    } catch (const std::exception&) {
    }
    throw CliError{name + " 应为 " + std::to_string(low) + " 到 " + std::to_string(high) + " 之间的整数"};
}

std::vector<std::string> CliContext::inputs() const {
    if (batch()) {
        std::vector<std::string> lines;
        std::string line;
        // All of standard input is read before any answer; a trailing CR from CRLF lines is
        // dropped and blank lines are skipped.
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(CanonicalHan(line));
        }
        return lines;
    }
    return m_positional;
}

int CliContext::answerEach(const std::vector<std::string>& inputs,
                           const std::function<void(const std::string&)>& answer) {
    int code = 0;
    for (const auto& input : inputs) {
        try {
            // Invalid UTF-8 is refused before answer runs, and the message shows the input with
            // U+FFFD in place of the bad bytes.
            if (!IsValidUtf8(input)) throw CliError{kNotUtf8 + WithInvalidUtf8Replaced(input)};
            answer(input);
        } catch (const CliError& e) {
            code = 2;
            // In batch mode with --json the refusal stays on standard output, so each input still
            // gets one JSON line there.
            if (batch() && m_json) m_out << JsonLine({{"input", input}, {"error", e.message}}) << "\n";
            else m_err << WithInvalidUtf8Replaced(e.message) << "\n";
        }
    }
    return code;
}

const fs::path& CliContext::dataDir() {
    // Kept after the first success; a failure throws before m_dataDir is set, so a later call
    // tries again.
    if (!m_dataDir.empty()) return m_dataDir;
    StartupInputs in;
    if (auto root = option("--data-root")) in.roots = {fs::absolute(*root)};
    else in.roots = DefaultDataRoots();
    in.markerDir = ResetMarkerDir(ProgramDir());
    const DatabaseImage& image = ReferenceDatabaseImage();
    if (image.bytes.empty()) throw CliError{MissingDatabaseImageMessage(image)};
    in.databaseImage = image.bytes;
    in.surnameIndexPage = EmbeddedSurnameIndexPage();
    StartupOutcome outcome = PrepareDataFolder(in);
    if (outcome.dataDir.empty()) throw CliError{outcome.dataDirProblem};
    m_dataDir = outcome.dataDir;
    // These notices are printed only once a data folder has been obtained.
    for (const std::string* notice : {&outcome.dataDirProblem, &outcome.databaseProblem, &outcome.databaseRepair})
        if (!notice->empty()) m_err << *notice << "\n";
    if (!outcome.databaseMovedAside.empty()) m_err << DatabaseMovedMessage(outcome.databaseMovedAside) << "\n";
    if (const std::string problem = SettingsFileProblem(m_dataDir / kSettingsFileName); !problem.empty())
        m_err << problem << "\n";
    return m_dataDir;
}

NameDatabase& CliContext::database() {
    if (m_database) return *m_database;
    auto db = std::make_unique<NameDatabase>();
    // dataDir() may itself throw CliError before the open is tried.
    if (!db->open(dataDir() / kDatabaseFileName))
        throw CliError{"数据库文件无法打开：" + (dataDir() / kDatabaseFileName).string() + "（" + db->lastError() +
                       "）。请腾出磁盘空间后再试；文件损坏时请运行 seldora-cli initial-data，下次运行时用程序自带的数据重建数据库。"};
    // Stored names are rescored before the database is kept for the rest of the command.
    RescoreStoredNames(*db);
    m_database = std::move(db);
    return *m_database;
}

int CliContext::finish(int code) {
    // Nothing is done when the database was never opened or no statement met damage.
    if (!m_database || !m_database->damaged()) return code;
    // A statement met a broken page: what the command printed may be incomplete.
    m_database->close();
    m_database.reset();
    const DatabaseRepairOutcome repaired =
        RepairDatabase(m_dataDir / kDatabaseFileName, EmbeddedDatabaseImage());
    m_err << RepairMessage(repaired) << "。这次命令的结果可能不完整，请再运行一次。\n";
    return 2;
}

void CliContext::print(const nlohmann::json& object, const std::string& plain) {
    if (m_json) m_out << JsonLine(object) << "\n";
    else m_out << WithInvalidUtf8Replaced(plain) << "\n";
}

std::string JsonLine(const nlohmann::json& object) {
    // Indent -1 keeps the object on one line, and the replace handler writes U+FFFD for invalid
    // UTF-8 instead of throwing.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace seldora::cli
