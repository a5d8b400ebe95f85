// The classical sources of names over the program's own poems and verse index: what is found, in which
// order, and that every verse quoted holds the name's characters where its marks say.
#include "core/generation/ClassicalSources.h"
#include "core/generation/NameOrigins.h"
#include "core/text/Utf8.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace seldora;

namespace {

enum Fit { SideBySide, InOrder, InCouplet };

// How the marked characters stand in a line, read back from the line itself.
Fit FitOf(const VerseSource& s, const std::vector<std::string>& given) {
    const std::vector<std::string> chars = Utf8Characters(s.line);
    for (int at = s.marks.front(); at < s.marks.back(); ++at)
        if (chars[at] == "，") return InCouplet;
    std::vector<std::string> marked;
    for (int m : s.marks) marked.push_back(chars[m]);
    if (marked != given) return InCouplet;
    return s.marks.back() - s.marks.front() + 1 == static_cast<int>(given.size()) ? SideBySide : InOrder;
}

void ExpectSound(const std::vector<VerseSource>& sources, const std::string& fullName, const std::string& surname) {
    const std::vector<std::string> given = Utf8Characters(fullName.substr(surname.size()));
    std::vector<std::string> sortedGiven = given;
    std::sort(sortedGiven.begin(), sortedGiven.end());
    EXPECT_LE(sources.size(), kMaxVerseSources) << fullName;
    std::set<std::pair<std::string, std::string>> poems;
    int lastFit = SideBySide;
    for (const VerseSource& s : sources) {
        EXPECT_TRUE(poems.insert({s.poet, s.title}).second) << fullName << ": one verse a poem";
        EXPECT_FALSE(s.dynasty.empty() || s.poet.empty() || s.title.empty()) << fullName;
        const std::vector<std::string> chars = Utf8Characters(s.line);
        ASSERT_EQ(s.marks.size(), given.size()) << fullName << " " << s.line;
        std::vector<std::string> marked;
        for (int m : s.marks) {
            ASSERT_TRUE(m >= 0 && m < static_cast<int>(chars.size())) << fullName << " " << s.line;
            marked.push_back(chars[m]);
        }
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, sortedGiven) << fullName << " " << s.line;
        EXPECT_TRUE(std::is_sorted(s.marks.begin(), s.marks.end()));
        const int fit = FitOf(s, given);
        EXPECT_GE(fit, lastFit) << fullName << ": a closer fit comes first, " << s.line;
        lastFit = fit;
    }
}

class ClassicalSourcesTest : public ::testing::Test {
protected:
    test::ShippedDatabase m_shipped;
    NameDatabase& db() { return m_shipped.db(); }
};

} // namespace

TEST_F(ClassicalSourcesTest, NamesOfOneToThreeCharactersAndCompoundSurnamesFindTheirVerses) {
    struct Case {
        const char* name;
        const char* surname;
        Fit firstFit;
    };
    const Case cases[] = {
        {"李明月", "李", SideBySide}, {"张思远", "张", SideBySide}, {"王明", "王", SideBySide},
        {"李明月光", "李", SideBySide}, {"欧阳明月", "欧阳", SideBySide}, {"司马相如", "司马", SideBySide},
    };
    for (const Case& c : cases) {
        const auto sources = ClassicalSourcesOf(db(), c.name, c.surname);
        ASSERT_FALSE(sources.empty()) << c.name;
        ExpectSound(sources, c.name, c.surname);
        EXPECT_EQ(FitOf(sources.front(), Utf8Characters(std::string(c.name).substr(std::string(c.surname).size()))),
                  c.firstFit)
            << c.name << " " << sources.front().line;
    }
    EXPECT_EQ(ClassicalSourcesOf(db(), "李明月", "李").size(), kMaxVerseSources);
    // Among verses that fit as well, the Book of Songs comes first: 关关雎鸠 opens it.
    const auto guan = ClassicalSourcesOf(db(), "李雎鸠", "李");
    ASSERT_FALSE(guan.empty());
    EXPECT_EQ(guan.front().poet, "诗经");
    EXPECT_EQ(guan.front().line, "关关雎鸠");
    EXPECT_EQ(guan.front().marks, (std::vector<int>{2, 3}));
}

TEST_F(ClassicalSourcesTest, NoSourceIsAnEmptyListAndOtherLengthsFindNothing) {
    EXPECT_TRUE(ClassicalSourcesOf(db(), "李氪氙", "李").empty());
    EXPECT_TRUE(ClassicalSourcesOf(db(), "李", "李").empty());
    EXPECT_TRUE(ClassicalSourcesOf(db(), "李明月清风", "李").empty()) << "four given characters";
    EXPECT_TRUE(ClassicalSourcesOf(db(), "李明a", "李").empty());
    EXPECT_TRUE(ClassicalSourcesOf(db(), "王明月", "李").empty()) << "the name does not start with the surname";
}

TEST_F(ClassicalSourcesTest, APoetryNameLeadsWithItsOwnPoem) {
    ASSERT_TRUE(db().ensureNameOriginsTable());
    ASSERT_TRUE(StoreNameOrigins(db(), "李霜月",
                                 {{"霜", "静夜思", "李白", "疑是地上霜"}, {"月", "静夜思", "李白", "床前明月光"}}));
    const auto sources = ClassicalSourcesOf(db(), "李霜月", "李");
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front(), (VerseSource{"唐", "李白", "静夜思", "疑是地上霜，床前明月光", {4, 9}}));
    EXPECT_NE(NameSourceSection(db(), "李霜月", "李").find("疑是地上霜"), std::string::npos);
    for (size_t i = 1; i < sources.size(); ++i) EXPECT_NE(sources[i].title, "静夜思");
}

TEST_F(ClassicalSourcesTest, EveryVerseOfManyNamesHoldsTheirCharactersInTheOrderOfTheRanking) {
    const std::vector<std::string> chars = Utf8Characters("明月清风山水春秋思远子安");
    for (const std::string& a : chars)
        for (const std::string& b : chars) {
            ExpectSound(ClassicalSourcesOf(db(), "李" + a + b, "李"), "李" + a + b, "李");
            ExpectSound(ClassicalSourcesOf(db(), "李" + a, "李"), "李" + a, "李");
        }
    const auto section = NameSourceSection(db(), "李明月", "李");
    EXPECT_NE(section.find("名字出处"), std::string::npos);
    EXPECT_NE(section.find("<span class=\"fontcolor1\">明</span>"), std::string::npos);
    EXPECT_TRUE(NameSourceSection(db(), "李氪氙", "李").empty());
}
