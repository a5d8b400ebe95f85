// 为我推荐 over the program's own pools, tables and poems: the best names of ten profiles keep everything a
// recommendation promises, and the ranking agrees with each name's own recommendation.
#include "core/generation/RecommendedNames.h"
#include "core/app/BabyProfile.h"
#include "core/chars/CharTables.h"
#include "core/chars/PinyinTones.h"
#include "core/generation/AttributeTexts.h"
#include "core/generation/BadNameGuard.h"
#include "core/generation/BestNames.h"
#include "core/generation/VerseNeighbours.h"
#include "core/numerology/NameScore.h"
#include "core/text/Utf8.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace seldora;

namespace {

struct Profile {
    std::string surname;
    bool boy;
    std::string length;
    std::string elements;   // the elements every name must hold ("" for none)
    std::string fixed;      // "3:玉", "" for none
    std::string favourable; // what the chart favours
};

GenerationSettings SettingsOf(const Profile& p) {
    BabyProfile profile;
    profile.surname = p.surname;
    profile.boy = p.boy;
    profile.nameLength = p.length;
    for (const std::string& e : Utf8Characters(p.elements)) profile.elements[static_cast<size_t>(ElementIndex(e))] = true;
    if (!p.fixed.empty()) {
        profile.fixedEnabled = true;
        profile.fixedPosition = p.fixed.substr(0, 1);
        profile.fixedCharacter = p.fixed.substr(2);
    }
    return SettingsFrom(profile);
}

bool TwoThirdTones(const std::vector<int>& tones) {
    for (size_t i = 1; i < tones.size(); ++i)
        if (tones[i - 1] == 3 && tones[i] == 3) return true;
    return false;
}

class RecommendedNamesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_shipped = new test::ShippedDatabase; }
    static void TearDownTestSuite() { delete s_shipped; }
    static test::ShippedDatabase* s_shipped;
};

test::ShippedDatabase* RecommendedNamesTest::s_shipped = nullptr;

} // namespace

TEST_F(RecommendedNamesTest, TheBestHundredOfTenProfilesKeepEveryPromise) {
    const std::vector<Profile> profiles = {
        {"李", true, "三字", "", "", "金水"},
        {"王", false, "三字", "水", "", "水"},
        {"张", true, "二字", "", "", "火"},
        {"陈", false, "二字", "金", "", "金土"},
        {"欧阳", true, "三字", "", "", "木"},
        {"司马", false, "四字", "火", "", "火"},
        {"刘", true, "四字", "", "3:玉", "土金"},
        {"黄", false, "四字", "木", "2:雨", "木水"},
        {"诸葛", true, "四字", "", "", "水木"},
        {"赵", false, "三字", "", "3:婷", "金"},
    };
    const CharTables& chars = CharTables::embedded();
    for (const Profile& p : profiles) {
        SCOPED_TRACE(p.surname + p.length + (p.boy ? "男" : "女") + p.elements + p.fixed);
        const GenerationSettings settings = SettingsOf(p);
        const RecommendedNames ranked =
            RecommendNames(s_shipped->db(), s_shipped->tables(), settings, p.favourable, 100);
        ASSERT_EQ(ranked.error, "");
        // A two-character name has one pool character to choose: its few high-score names are all listed.
        ASSERT_GE(ranked.ranked, p.length == "二字" ? 10u : 100u) << "enough names to choose from";
        ASSERT_EQ(ranked.best.size(), std::min<size_t>(ranked.ranked, 100));
        const int lowest = HighScoreMinimum(p.length, !p.fixed.empty());
        int previous = 100;
        for (const RecommendedName& n : ranked.best) {
            SCOPED_TRACE(n.fullName);
            const Recommendation& r = n.recommendation;
            ASSERT_TRUE(r.recommended);
            EXPECT_TRUE(BadNameGuard::Shipped().accepts(n.fullName, p.surname, GuardAllowed(settings)));
            EXPECT_GE(n.score, lowest);
            EXPECT_EQ(n.score, NameScore(s_shipped->tables(), n.fullName, p.surname));
            ForEachCodePoint(std::string_view(n.fullName).substr(p.surname.size()),
                             [&](char32_t cp) { EXPECT_GT(chars.standardNumber(cp), 0) << "in the general table"; });
            EXPECT_FALSE(TwoThirdTones(FullNameTones(n.fullName, p.surname)));
            EXPECT_TRUE(ContainsElements(ElementText(n.fullName), settings.elements));
            EXPECT_LE(r.value, previous) << "best first";
            previous = r.value;
            ASSERT_EQ(r.parts.size(), 6u);
            double total = 0;
            for (const RecommendPart& part : r.parts) {
                EXPECT_GE(part.points, 0);
                EXPECT_LE(part.points, part.most + 1e-9);
                EXPECT_FALSE(part.reason.empty());
                total += part.points;
            }
            EXPECT_EQ(r.value, std::lround(total));
        }
        // Where the chart's elements can be had, the best names have them.
        const RecommendPart& favourable = ranked.best.front().recommendation.parts[1];
        EXPECT_EQ(favourable.points, favourable.most) << favourable.reason;
    }
}

TEST_F(RecommendedNamesTest, NoNameOutsideTheTopIsRecommendedMoreThanTheLastOfIt) {
    // The girls' pool for 林 ranked in full: every name the top leaves out is worth no more than its last.
    Profile p{"林", false, "三字", "", "", "金"};
    const GenerationSettings settings = SettingsOf(p);
    const RecommendedNames top = RecommendNames(s_shipped->db(), s_shipped->tables(), settings, p.favourable, 30);
    ASSERT_EQ(top.best.size(), 30u);
    BestNameSearch search(settings, s_shipped->tables(), HighScoreMinimum(p.length, false));
    search.run();
    ASSERT_EQ(search.results().size(), top.ranked);
    const VerseNeighbours verses(s_shipped->db(), GivenNameCharacters(settings));
    const Recommender recommender(s_shipped->tables(), verses, p.surname, p.favourable);
    std::set<std::string> chosen;
    for (const RecommendedName& n : top.best) chosen.insert(n.fullName);
    const double last = recommender.points(top.best.back().fullName, top.best.back().score);
    for (const BestName& n : search.results())
        if (!chosen.count(n.fullName)) EXPECT_LE(recommender.points(n.fullName, n.score), last) << n.fullName;
}
