// The core's paths that run at the same time, built with ThreadSanitizer (make tsan): pool, combination and
// poetry runs and surname-origin lookups sharing one database and one set of numerology tables loaded on
// first use, and the online lookups sharing one session from two threads. Any data race fails the program.
#include "core/chars/Dictionary.h"
#include "core/db/NameDatabase.h"
#include "core/divination/LookupSession.h"
#include "core/generation/AttributeTexts.h"
#include "core/generation/CandidateJudge.h"
#include "core/generation/CharacterPairs.h"
#include "core/generation/GenerationRun.h"
#include "core/generation/NameOrigins.h"
#include "core/generation/PairingRun.h"
#include "core/generation/Random.h"
#include "support/LoopbackServers.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace seldora;

namespace {

class SharedDatabase : public ::testing::Test {
protected:
    test::ShippedDatabase shipped;
    NameDatabase& db = shipped.db();
};

// One run to its end in batches, as a window drives it.
int RunToEnd(NameDatabase& db, const CandidateJudge& judge, const std::string& surname, uint64_t seed) {
    GenerationSettings settings;
    settings.surname = surname;
    settings.nameLength = "三字";
    settings.shape = NameShapeOf(true, "三字");
    GeneratedNameSet generated;
    Random random(seed);
    GenerationRun run(settings, GenerationMode::Classic, generated, random, judge, &db);
    run.limitAttempts(1500);
    int accepted = 0;
    while (!run.finished())
        run.attemptBatch(64, GenerationMode::Classic, [&](const AttemptOutcome&) { ++accepted; });
    return accepted;
}

// One combination or poetry run to its end in batches, as its worker drives it; the number of names it
// stored. A poetry run keeps each character's poem beside the name.
int PairToEnd(NameDatabase& db, const CandidateJudge& judge, const std::string& characters, GenerationMode mode) {
    PairingRun run("李", PairedGivenNames(characters), mode, judge, &db);
    if (mode == GenerationMode::Poetry) {
        ChosenOrigins origins;
        for (const std::string& character : SplitCharacters(characters))
            origins.remember({character, "静夜思", "李白", "举头望明月"});
        run.setOrigins(origins);
    }
    int stored = 0;
    while (!run.finished())
        for (const PairingRow& row : run.runBatch(25))
            stored += row.stored;
    return stored;
}

} // namespace

TEST_F(SharedDatabase, CombinationAndPoetryRunsOfTheSameNamesStoreEachNameOnce) {
    const CandidateJudge judge = CandidateJudgeFor(shipped.tables());
    const std::string characters = ExtractChineseCharacters("明亮清风朗月思远嘉欣");
    int stored[2] = {};
    std::thread workers[2] = {
        std::thread([&] { stored[0] = PairToEnd(db, judge, characters, GenerationMode::Combination); }),
        std::thread([&] { stored[1] = PairToEnd(db, judge, characters, GenerationMode::Poetry); })};
    for (std::thread& t : workers)
        t.join();
    const std::string count = db.query("SELECT COUNT(*) FROM 生成名字 WHERE 姓氏 = '李'").field(0, 0);
    EXPECT_EQ(std::to_string(stored[0] + stored[1]), count);
    EXPECT_EQ(count, std::to_string(PairedGivenNames(characters).size()));
    EXPECT_EQ(db.query("SELECT COUNT(*) - COUNT(DISTINCT 名字) FROM 生成名字").field(0, 0), "0");
}

TEST_F(SharedDatabase, GenerationRunsAndSurnameOriginLookupsTakeTurns) {
    const CandidateJudge judge = CandidateJudgeFor(shipped.tables()); // loaded by whichever thread asks first
    std::atomic<bool> running{true};
    int accepted[2] = {};
    std::thread runs[2] = {std::thread([&] { accepted[0] = RunToEnd(db, judge, "李", 1); }),
                           std::thread([&] { accepted[1] = RunToEnd(db, judge, "欧阳", 2); })};
    int lookups = 0;
    std::thread origins([&] {
        for (const char* surname : {"张", "欧阳", "李", "王"}) {
            std::lock_guard guard(db.lock()); // as the window's worker holds it
            EXPECT_NE(SurnameOrigin(db, surname), "") << surname;
            ++lookups;
        }
        while (running) {
            std::lock_guard guard(db.lock());
            SurnameOrigin(db, "李");
            ++lookups;
        }
    });
    std::thread lists([&] {
        while (running)
            db.namesOfSurname("李");
    });
    for (std::thread& t : runs)
        t.join();
    running = false;
    origins.join();
    lists.join();
    EXPECT_GT(accepted[0] + accepted[1], 0);
    EXPECT_GE(lookups, 4);
    EXPECT_EQ(db.query("SELECT COUNT(*) - COUNT(DISTINCT 名字) FROM 生成名字").field(0, 0), "0");
}

TEST(SharedSession, TwoThreadsLookUpThroughOneSession) {
    test::CannedServer server([](int fd) {
        test::SkipRequest(fd);
        test::SendAll(
            fd, "HTTP/1.1 200 OK\r\nSet-Cookie: visit=1\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    ServicesConfig config;
    config.bases.fill(server.base());
    LookupSession session(config, "/nonexistent/stand-in");
    std::atomic<int> answered{0};
    const auto ask = [&] {
        for (int i = 0; i < 20; ++i)
            if (session.post(ZodiacMatchRequest("鼠", "牛")).answered) ++answered;
    };
    std::thread first(ask), second(ask);
    first.join();
    second.join();
    EXPECT_EQ(answered, 40);
}
