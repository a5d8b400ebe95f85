#include "core/lists/Favourites.h"

#include "core/app/Files.h"
#include "core/chars/NamePinyin.h"
#include "core/db/LikePattern.h"
#include "core/numerology/NameScore.h"
#include "core/numerology/ScoreReport.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <mutex>

namespace seldora {

namespace fs = std::filesystem;

namespace {

// Keys in the order they were first added; "distinct" alone leaves the order to the database.
constexpr const char* kKeysSql = "SELECT 名字 FROM 自选列表";
constexpr const char* kKeysOrder = " GROUP BY 名字 ORDER BY MIN(ID)";

std::vector<std::string> Column(const QueryResult& result) {
    std::vector<std::string> values;
    for (const auto& row : result.rows)
        values.push_back(row.empty() ? std::string() : row[0]);
    return values;
}

// A filter matches where it occurs before the key's separator "_", that is in the full name: the pinyin
// after it never holds a Chinese character, and every key holds a "_" of its own.
std::string NamePartPattern(const std::string& filter) {
    return LikeContaining(filter) + "\\_%";
}

// A stored file name is used only when it names a file directly inside the folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

fs::path FavouritesFolder(const fs::path& dataDir) {
    return dataDir / kFavouritesFolderName;
}

std::string FavouriteKey(std::string_view name, std::string_view pinyin) {
    return std::string(name) + "_" + std::string(pinyin);
}

std::string FavouriteNameOf(std::string_view key) {
    // A full name never starts with the separator, so a leading "_" belongs to the name.
    return std::string(key.substr(0, key.find('_', 1)));
}

std::string FavouriteFileName(std::string_view pinyin, int n) {
    return std::string(pinyin) + (n > 1 ? "(" + std::to_string(n) + ")" : std::string()) + ".htm";
}

FavouriteStore::FavouriteStore(NameDatabase& database, fs::path dataDir)
    : m_db(database), m_dataDir(std::move(dataDir)) {}

std::vector<std::string> FavouriteStore::keys(const std::string& filter) {
    if (filter.empty()) return Column(m_db.query(std::string(kKeysSql) + kKeysOrder));
    return Column(m_db.query(std::string(kKeysSql) + " WHERE 名字 LIKE ? ESCAPE '\\'" + kKeysOrder,
                             {NamePartPattern(filter)}));
}

std::vector<std::string> FavouriteStore::keysNamed(const std::string& name, const std::string& filter) {
    const std::string prefix = name + "_";
    std::vector<std::string> named;
    for (const auto& key : keys(filter))
        if (key.rfind(prefix, 0) == 0) named.push_back(key);
    return named;
}

std::string FavouriteStore::fileOf(const std::string& key) {
    return m_db.query("SELECT 文件名 FROM 自选列表 WHERE 名字 = ? ORDER BY ID LIMIT 1", {key})
        .field(0, size_t{0});
}

fs::path FavouriteStore::pageOf(const std::string& key) {
    const std::string file = fileOf(key);
    return IsPlainFileName(file) ? folder() / file : fs::path();
}

bool FavouriteStore::ensureFolder(std::string& error) {
    std::error_code ec;
    fs::create_directories(folder(), ec);
    if (fs::is_directory(folder())) return true;
    error = "自选文件夹无法建立：" + folder().string() + "（" +
            FileErrorText(ec ? ec : std::make_error_code(std::errc::not_a_directory)) + "）";
    return false;
}

std::string FavouriteStore::chooseFileName(const std::string& key, const std::string& pinyin) {
    // A name added again keeps its own file. Names that read alike (张三, 张叁) would share one file;
    // each gets one no other row names.
    if (const std::string own = fileOf(key); IsPlainFileName(own)) return own;
    for (int n = 1;; ++n) {
        const std::string file = FavouriteFileName(pinyin, n);
        if (m_db.query("SELECT 1 FROM 自选列表 WHERE 文件名 = ? LIMIT 1", {file}).rows.empty()) return file;
    }
}

FavouriteOutcome FavouriteStore::add(const std::string& name, const std::string& pinyin,
                                     std::string_view reportPage) {
    FavouriteOutcome out;
    out.key = FavouriteKey(name, pinyin);
    if (!m_db.isOpen()) {
        out.error = "数据库没有打开";
        return out;
    }
    if (!ensureFolder(out.error)) return out;
    std::lock_guard guard(m_db.lock());
    out.fileName = chooseFileName(out.key, pinyin);
    SqliteTransaction transaction(m_db.connection());
    // One row a name: a name added again replaces its row (and its file below), so no older row can point
    // at a stale report.
    if (!m_db.execute("DELETE FROM 自选列表 WHERE 名字 = ?", {out.key}) ||
        !m_db.execute("INSERT INTO 自选列表(名字,文件名) VALUES (?,?)", {out.key, out.fileName})) {
        out.error = "无法写入数据库：" + m_db.lastError();
        return out;
    }
    std::error_code written;
    if (!WriteFileAtomically(folder() / out.fileName, reportPage, &written)) {
        out.error = "评分报告无法保存：" + FileErrorText(written);
        return out;
    }
    if (!transaction.commit()) {
        out.error = "无法写入数据库：" + transaction.error();
        return out;
    }
    out.ok = true;
    return out;
}

FavouriteOutcome FavouriteStore::remove(const std::string& key) {
    FavouriteOutcome out;
    out.key = key;
    std::lock_guard guard(m_db.lock());
    const std::string file = fileOf(key);
    if (!m_db.execute("DELETE FROM 自选列表 WHERE 名字 = ?", {key})) {
        out.error = "无法从数据库删除：" + m_db.lastError();
        return out;
    }
    out.removed = m_db.connection().changes();
    // The report goes with its last row; a file another key still names stays.
    const bool shared = !m_db.query("SELECT 1 FROM 自选列表 WHERE 文件名 = ? LIMIT 1", {file}).rows.empty();
    if (IsPlainFileName(file) && !shared) {
        std::error_code ec;
        fs::remove(folder() / file, ec);
    }
    out.ok = true;
    return out;
}

FavouriteOutcome FavouriteStore::removeContaining(const std::string& surname) {
    FavouriteOutcome out;
    std::lock_guard guard(m_db.lock());
    if (!m_db.execute("DELETE FROM 自选列表 WHERE 名字 LIKE ? ESCAPE '\\'", {NamePartPattern(surname)})) {
        out.error = "无法从数据库删除：" + m_db.lastError();
        return out;
    }
    out.removed = m_db.connection().changes();
    out.ok = true;
    return out;
}

fs::path FavouriteStore::writeBlankPage() {
    std::string error;
    if (!ensureFolder(error)) return {};
    const fs::path page = folder() / kBlankFavouritePage;
    return WriteFileAtomically(page, {}) ? page : fs::path();
}

FavouriteOutcome AddFavourite(FavouriteStore& store, const NumerologyTables& tables, const fs::path& dataDir,
                              const std::string& name, const std::string& surname,
                              const std::string& surnameOrigin) {
    const std::string fullName = RemoveSpaces(name);
    FavouriteOutcome out;
    // A frozen report of a text that is no name would be kept, and shown, as if it were one.
    if (!IsGbkHanziText(fullName)) {
        out.error = "名字只能由汉字组成";
        return out;
    }
    if (!GbkHoldsText(fullName)) {
        out.error = "名字含 GBK 无法表示的字，评分报告无法保存";
        return out;
    }
    if (Utf8Length(fullName) < 2) {
        out.error = "名字至少要有两个字";
        return out;
    }
    const WrittenScoreReport report = WriteScoreReport(tables, dataDir, fullName, surname, surnameOrigin);
    if (!report.written) {
        out.error = "评分报告无法写入数据文件夹（" + FileErrorText(report.error) + "）";
        return out;
    }
    const auto page = ReadFileBytes(report.fullPage);
    if (!page) {
        out.error = "评分报告无法读取：" + report.fullPage.string();
        return out;
    }
    return store.add(fullName, FullNamePinyin(fullName, surname, true), *page);
}

std::string FavouriteAddedMessage(std::string_view name) {
    return "名字  " + std::string(name) + "  加入成功！";
}

std::string BatchAddMessage(int added, int failed) {
    if (failed == 0) return "批量加入自选成功　　";
    return "已加入 " + std::to_string(added) + " 个名字，" + std::to_string(failed) + " 个未能加入";
}

std::optional<int> FrozenReportScore(std::string_view page) {
    constexpr std::string_view kLabel = "姓名五格评分：";
    const size_t label = page.rfind(kLabel);
    if (label == std::string_view::npos) return std::nullopt;
    // The full report wraps the number in a span; the brief one writes it straight after the label.
    size_t at = label + kLabel.size();
    while (at < page.size() && (page[at] < '0' || page[at] > '9')) {
        if (page[at] == '<') at = page.find('>', at);
        else break;
        if (at == std::string_view::npos) return std::nullopt;
        ++at;
    }
    int score = 0, digits = 0;
    for (; at < page.size() && page[at] >= '0' && page[at] <= '9' && digits < 3; ++at, ++digits)
        score = score * 10 + (page[at] - '0');
    if (digits == 0) return std::nullopt;
    return score;
}

std::string ScoreChangeNote(std::optional<int> frozen, int today) {
    if (!frozen || *frozen == today) return {};
    return "此报告加入自选时评分 " + std::to_string(*frozen) + " 分；按现行读音与康熙笔画，今日评分 " +
           std::to_string(today) + " 分。报告内容保持加入时的原样。";
}

std::string FavouriteScoreNote(FavouriteStore& store, const NumerologyTables& tables, const std::string& key,
                               const std::string& surname) {
    const fs::path page = store.pageOf(key);
    if (page.empty()) return {};
    const auto bytes = ReadFileBytes(page);
    if (!bytes) return {};
    return ScoreChangeNote(FrozenReportScore(FromGbk(*bytes)), NameScore(tables, FavouriteNameOf(key), surname));
}

} // namespace seldora
