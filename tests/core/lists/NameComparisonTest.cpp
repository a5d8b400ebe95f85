// Names side by side: what the comparison page holds for each name, and when it refuses.
#include "core/lists/NameComparison.h"

#include "core/generation/AttributeTexts.h"
#include "core/numerology/NameScore.h"
#include "support/ShippedDatabase.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

// Position of each text after the previous one; npos when one is missing or out of order.
size_t InOrder(const std::string& page, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& t : texts) {
        at = page.find(t, at);
        if (at == std::string::npos) return at;
        at += t.size();
    }
    return at;
}

} // namespace

TEST(NameComparison, EveryRowHoldsEachNameInTheOrderTicked) {
    test::ShippedDatabase shipped;
    const std::vector<ComparedName> names = {{"李明华", "李"}, {"欧阳丽", "欧阳"}, {"李死", "李"}};
    ASSERT_FALSE(ComparisonRefusal(names).has_value());
    const std::string page = NameComparisonPage(shipped.db(), shipped.tables(), names, "金");
    auto score = [&](const ComparedName& n) {
        return ">" + std::to_string(NameScore(shipped.tables(), n.fullName, n.surname)) + "</span> 分";
    };
    EXPECT_NE(InOrder(page, {"名字",
                             "李明华",
                             "欧阳丽",
                             "李死",
                             "评分",
                             score(names[0]),
                             score(names[1]),
                             score(names[2]),
                             "天格",
                             "人格",
                             "地格",
                             "外格",
                             "总格",
                             "三才",
                             "五行",
                             "喜用神 金",
                             ElementText("李明华"),
                             ElementText("欧阳丽"),
                             "声调",
                             "3-2-2 仄平平",
                             "1-2-4 平平仄",
                             "康熙笔画",
                             KangxiText("李明华", "李"),
                             "简体笔画",
                             StrokeText("欧阳丽"),
                             "字义",
                             "<b>明</b>：明字",
                             "<b>华</b>：华字",
                             "<b>丽</b>：丽字"}),
              std::string::npos);
    EXPECT_EQ(page.find("<b>李</b>"), std::string::npos) << "the surname's meaning is not the name's";
    EXPECT_EQ(page.find("<b>欧</b>"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // With no favourable element the elements stand alone.
    EXPECT_EQ(NameComparisonPage(shipped.db(), shipped.tables(), names, "").find("喜用神"),
              std::string::npos);
}

TEST(NameComparison, TwoToFourNamesOfTwoToFourCharacters) {
    const ComparedName a{"李明", "李"}, b{"王芳", "王"};
    struct Case {
        std::vector<ComparedName> names;
        const char* refusal; // nullptr: accepted
    };
    const Case cases[] = {
        {{a}, kCompareCountMessage},
        {{}, kCompareCountMessage},
        {{a, b}, nullptr},
        {{a, b, a, b}, nullptr},
        {{a, b, a, b, a}, kCompareCountMessage},
        {{a, {"李", "李"}}, "名字须为二到四个汉字：李"},
        {{a, {"李明华丽英", "李"}}, "名字须为二到四个汉字：李明华丽英"},
    };
    for (const Case& c : cases) {
        const auto refusal = ComparisonRefusal(c.names);
        EXPECT_EQ(refusal.value_or("accepted"), c.refusal ? c.refusal : "accepted") << c.names.size();
    }
}
