#include "core/lists/StoredNameRescore.h"

#include "core/db/NameDatabase.h"
#include "core/numerology/NumerologyTables.h"

#include <cstdlib>
#include <mutex>
#include <string>

namespace seldora {

namespace {

// Rows are read in slices by ID: a list of every high-score name (about 300,000 rows) never sits in
// memory at once.
constexpr int64_t kSlice = 4096;

} // namespace

int StoredNameDataVersion(NameDatabase& db) {
    return std::atoi(db.query("PRAGMA user_version").field(0, size_t{0}).c_str());
}

RescoreOutcome RescoreStoredNames(NameDatabase& db, const CandidateJudge& judge) {
    RescoreOutcome out;
    std::lock_guard guard(db.lock());
    if (!db.isOpen() || StoredNameDataVersion(db) >= kNameDataVersion) return out;
    out.ran = true;
    SqliteConnection& connection = db.connection();
    SqliteTransaction transaction(connection);
    SqliteStatement update = connection.prepare("UPDATE 生成名字 SET 汉字拼音 = ?, 汉字五行 = ?, 汉字笔画 = ?, "
                                                "康熙笔画 = ?, 五格 = ?, 评分 = ? WHERE ID = ?");
    out.ok = update.valid();
    for (int64_t after = -1; out.ok;) {
        const QueryResult rows =
            connection.query("SELECT * FROM 生成名字 WHERE ID > ? ORDER BY ID LIMIT ?", {after, kSlice});
        if (rows.rowCount() == 0) break;
        for (size_t i = 0; i < rows.rowCount() && out.ok; ++i) {
            after = std::atoll(rows.field(i, "ID").c_str());
            const NameRecord stored = NameRecordFromRow(rows, i);
            const int score = judge.score(stored.name, stored.surname);
            const NameRecord today = JudgedRecord(judge, stored.name, stored.surname, stored.mode, score,
                                                  judge.elements(stored.name, stored.surname));
            ++out.names;
            if (today == stored) continue;
            ++out.changed;
            out.scoreChanged += today.score != stored.score;
            out.ok = update.run({today.pinyin, today.elements, today.strokes, today.kangxi, today.grids,
                                 static_cast<int64_t>(today.score), after});
        }
    }
    // The version is a constant of the program, not a value from outside.
    out.ok = out.ok && connection.execute("PRAGMA user_version = " + std::to_string(kNameDataVersion)) &&
             transaction.commit();
    if (!out.ok) out.changed = out.scoreChanged = 0;
    return out;
}

RescoreOutcome RescoreStoredNames(NameDatabase& db) {
    const NumerologyTables tables(db);
    return RescoreStoredNames(db, CandidateJudgeFor(tables));
}

std::string RescoreMessage(const RescoreOutcome& outcome) {
    if (outcome.scoreChanged == 0) return {};
    return "已按新版读音与康熙笔画重新评分已存的 " + std::to_string(outcome.names) + " 个名字，其中 " +
           std::to_string(outcome.scoreChanged) + " 个评分有变";
}

} // namespace seldora
