// Names stored with older character data are judged again once, when the file's data version is older;
// frozen favourite reports stay as written and say where today's score differs.
#include "core/lists/StoredNameRescore.h"

#include "core/app/Files.h"
#include "core/db/NameDatabase.h"
#include "core/lists/Favourites.h"
#include "core/numerology/NameScore.h"
#include "core/text/Gbk.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

// A row as the version before wrote it: 罗 read luō and 强 counted as 強 11.
NameRecord OldRecord(const std::string& name, const std::string& surname, const std::string& pinyin,
                     const std::string& kangxi, const std::string& grids, int score) {
    return NameRecord{name, surname, "经典", pinyin, "火-火", "8-12", kangxi, grids, score};
}

NameRecord Stored(NameDatabase& db, const std::string& name) {
    const QueryResult rows = db.query("SELECT * FROM 生成名字 WHERE 名字 = ?", {name});
    return rows.rowCount() ? NameRecordFromRow(rows, 0) : NameRecord{};
}

} // namespace

TEST(StoredNameRescore, AnOlderFileIsJudgedAgainOnceAndThenMarkedCurrent) {
    test::ShippedDatabase shipped;
    NameDatabase& db = shipped.db();
    EXPECT_EQ(StoredNameDataVersion(db), kNameDataVersion); // a new file is current
    ASSERT_TRUE(db.storeNameRecord(OldRecord("张强", "张", "zhāng qiáng ", "11-11", "12,22,12,2,22", 71)));
    ASSERT_TRUE(db.storeNameRecord(OldRecord("罗勇", "罗", "luō yǒng ", "19-9", "20,28,10,2,28", 0)));
    const CandidateJudge judge = CandidateJudgeFor(shipped.tables());
    const NameRecord untouched = JudgedRecord(judge, "李明", "李", "经典", judge.score("李明", "李"),
                                              judge.elements("李明", "李"));
    ASSERT_TRUE(db.storeNameRecord(untouched));

    // A current file is left alone.
    EXPECT_FALSE(RescoreStoredNames(db, judge).ran);
    EXPECT_EQ(Stored(db, "张强").score, 71);

    ASSERT_TRUE(db.execute("PRAGMA user_version = 0"));
    const RescoreOutcome outcome = RescoreStoredNames(db, judge);
    EXPECT_TRUE(outcome.ran && outcome.ok);
    EXPECT_EQ(outcome.names, 3);
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(StoredNameDataVersion(db), kNameDataVersion);

    const NameRecord zhang = Stored(db, "张强");
    EXPECT_EQ(zhang.kangxi, "11-12");
    EXPECT_EQ(zhang.score, judge.score("张强", "张"));
    EXPECT_NE(zhang.score, 71);
    EXPECT_EQ(zhang.mode, "经典");
    EXPECT_EQ(Stored(db, "罗勇").pinyin, "luó yǒng ");
    EXPECT_EQ(Stored(db, "李明"), untouched);
    EXPECT_NE(RescoreMessage(outcome), "");

    // Once only: a second start finds the file current.
    ASSERT_TRUE(db.execute("UPDATE 生成名字 SET 评分 = 1 WHERE 名字 = '张强'"));
    EXPECT_FALSE(RescoreStoredNames(db).ran);
    EXPECT_EQ(Stored(db, "张强").score, 1);
    EXPECT_EQ(RescoreMessage(RescoreOutcome{}), "");
}

TEST(StoredNameRescore, FrozenReportsKeepTheirScoreAndTheNoteSaysTodaysScore) {
    const std::pair<const char*, std::optional<int>> pages[] = {
        {"<td><b>姓名五格评分：</b><span class=\"score\">71</span> 分</td>", 71},
        {"<td>大吉<br><b>姓名五格评分：</b>91分</td>", 91},
        {"<td>姓名五格评分：</td>", std::nullopt},
        {"no score here", std::nullopt},
    };
    for (const auto& [page, score] : pages) EXPECT_EQ(FrozenReportScore(page), score) << page;
    EXPECT_EQ(ScoreChangeNote(71, 71), "");
    EXPECT_EQ(ScoreChangeNote(std::nullopt, 80), "");
    const std::string note = ScoreChangeNote(71, 91);
    EXPECT_NE(note.find("71"), std::string::npos);
    EXPECT_NE(note.find("91"), std::string::npos);

    test::ShippedDatabase shipped;
    test::TempDir dataDir;
    FavouriteStore store(shipped.db(), dataDir.path());
    const std::string frozen = "<html><b>姓名五格评分：</b><span class=\"score\">71</span> 分</html>";
    const FavouriteOutcome added = store.add("张强", "zhāng qiáng ", ToGbk(frozen));
    ASSERT_TRUE(added.ok) << added.error;
    const int today = NameScore(shipped.tables(), "张强", "张");
    ASSERT_NE(today, 71);
    EXPECT_EQ(FavouriteScoreNote(store, shipped.tables(), added.key, "张"), ScoreChangeNote(71, today));
    // The frozen page itself is never rewritten.
    EXPECT_EQ(ReadFileBytes(dataDir.path() / "自选列表" / added.fileName), ToGbk(frozen));
}
