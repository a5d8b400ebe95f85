#include "tools/refdb/ImageBuilder.h"

#include "core/db/NameDatabase.h"
#include "core/text/Gbk.h"
#include "core/text/PackedBlob.h"

namespace refdb {

using seldora::SqlValue;

namespace {

bool InsertAll(seldora::SqliteConnection& db, const std::string& sql,
               const std::vector<std::vector<SqlValue>>& rows, std::string* error) {
    auto statement = db.prepare(sql);
    if (!statement.valid()) {
        if (error) *error = sql + ": " + db.lastError();
        return false;
    }
    for (const auto& row : rows)
        if (!statement.run(row)) {
            if (error) *error = sql + ": " + db.lastError();
            return false;
        }
    return true;
}

} // namespace

bool WriteImage(const std::filesystem::path& dbPath, const ImageContent& c, std::string* error) {
    std::error_code ec;
    std::filesystem::remove(dbPath, ec);
    seldora::SqliteConnection db;
    if (!db.open(dbPath, true)) {
        if (error) *error = "cannot create " + dbPath.string();
        return false;
    }
    db.executeScript("PRAGMA page_size=4096; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    if (!db.executeScript(seldora::NameDatabaseSchema())) {
        if (error) *error = "schema: " + db.lastError();
        return false;
    }
    std::vector<std::vector<SqlValue>> n81, sc, dict, surnames, poems, places, poemOrder;
    for (const auto& r : c.n81) n81.push_back({r.num, r.yy, r.jx, r.as, r.content});
    for (const auto& r : c.sc)
        sc.push_back({r.title, r.yy, r.jx, r.content, r.jcy, r.jx1, r.cgy, r.jx2, r.rjgx, r.jx3, r.xg});
    for (const auto& r : c.dictionary)
        dict.push_back({int64_t{r.id}, r.zi, r.py, r.wubi, r.bushou, int64_t{r.bihua}, r.pinyin, r.jijie, r.xiangjie});
    for (size_t i = 0; i < c.surnames.size(); ++i)
        surnames.push_back({c.surnames[i].surname, seldora::PackBlob(seldora::ToGbk(c.surnames[i].html)),
                            static_cast<int64_t>(i + 1)});
    for (size_t i = 0; i < c.poems.size(); ++i) {
        const Poem& p = c.poems[i];
        poems.push_back({static_cast<int64_t>(i + 1), p.dynasty, p.poet, p.title, p.text});
    }
    for (const auto& [character, bytes] : c.sources.places) places.push_back({character, bytes});
    for (size_t i = 0; i < c.sources.poemOrder.size(); ++i)
        poemOrder.push_back({static_cast<int64_t>(i), c.sources.poemOrder[i]});
    seldora::SqliteTransaction transaction(db);
    // 内容 is bytes: the blob goes in as a BLOB so that it reads back unchanged.
    bool ok = InsertAll(db, "INSERT INTO N81(num,yy,jx,\"as\",content) VALUES (?,?,?,?,?)", n81, error) &&
              InsertAll(db, "INSERT INTO SC VALUES (?,?,?,?,?,?,?,?,?,?,?)", sc, error) &&
              InsertAll(db, "INSERT INTO 字典 VALUES (?,?,?,?,?,?,?,?,?)", dict, error) &&
              InsertAll(db, "INSERT INTO 姓氏起源(姓氏,内容,ID) VALUES (?,CAST(? AS BLOB),?)", surnames, error) &&
              InsertAll(db, "INSERT INTO 诗词(ID,朝代,诗人,诗名,诗句) VALUES (?,?,?,?,?)", poems, error) &&
              InsertAll(db, "INSERT INTO 出处索引(字,位置) VALUES (?,CAST(? AS BLOB))", places, error) &&
              InsertAll(db, "INSERT INTO 出处诗序(序,诗) VALUES (?,?)", poemOrder, error);
    if (!ok || !transaction.commit()) {
        if (error && error->empty()) *error = db.lastError();
        return false;
    }
    db.executeScript("VACUUM;");
    return true;
}

} // namespace refdb
