// The guard against unwanted names: the carried table as a whole, and what it holds against a name.
#include "core/generation/BadNameGuard.h"

#include "core/app/EmbeddedData.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <set>

using namespace seldora;

TEST(BadNameGuard, TheCarriedTableIsWhole) {
    std::vector<std::string> problems;
    const BadNameGuard guard = BadNameGuard::Parse(EmbeddedBadNames(), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    std::set<std::string> characters, names;
    for (const BadNameEntry& e : guard.entries()) {
        SCOPED_TRACE(e.text);
        EXPECT_TRUE(IsGbkHanziText(e.text));
        const size_t length = Utf8Length(e.text);
        if (e.wholeName) {
            EXPECT_GE(length, 2u);
            EXPECT_LE(length, 4u);
            EXPECT_TRUE(names.insert(e.text).second);
        } else {
            EXPECT_EQ(length, 1u);
            EXPECT_TRUE(characters.insert(e.text).second);
        }
        EXPECT_GE(Utf8Length(e.reason), 2u) << "a reason, not a placeholder";
        EXPECT_EQ(e.reason.find('\t'), std::string::npos);
    }
    EXPECT_GE(characters.size(), 60u);
    EXPECT_GE(names.size(), 15u);
    EXPECT_EQ(BadNameGuard::Shipped().entries().size(), guard.entries().size());
}

TEST(BadNameGuard, WhatIsHeldAgainstAName) {
    const BadNameGuard& guard = BadNameGuard::Shipped();
    struct Case {
        const char* name;
        const char* surname;
        const char* reasonStart; // nullptr: nothing against it
    };
    const Case cases[] = {
        {"李明华", "李", nullptr},    {"李死", "李", "“死”："},         {"王丽病", "王", "“病”："},
        {"欧阳棺", "欧阳", "“棺”："}, {"杜子腾", "杜", "“杜子腾”谐音"}, {"杜 子 腾", "杜", "“杜子腾”谐音"},
        {"范统", "范", "“范统”谐音"}, {"范统一", "范", nullptr}, // a longer name is another name
        {"苟华", "苟", nullptr},                                 // the surname is never held against the name
    };
    for (const Case& c : cases) {
        const auto reason = guard.reasonFor(c.name, c.surname);
        if (!c.reasonStart) {
            EXPECT_FALSE(reason.has_value()) << c.name << ": " << reason.value_or("");
            continue;
        }
        ASSERT_TRUE(reason.has_value()) << c.name;
        EXPECT_EQ(reason->rfind(c.reasonStart, 0), 0u) << *reason;
    }
}

TEST(BadNameGuard, ParsingReportsWhatItLeavesOut) {
    std::vector<std::string> problems;
    const BadNameGuard guard =
        BadNameGuard::Parse("# comment\r\n字\t死\t死亡\r\n\n字\t死\t再一次\n词\t坏\t未知类别\n"
                            "字\t病\t\n名\t范统\t谐音饭桶",
                            &problems);
    ASSERT_EQ(guard.entries().size(), 2u);
    EXPECT_EQ(guard.entries()[0].reason, "死亡") << "the CR of a CR LF line is not part of the reason";
    EXPECT_TRUE(guard.entries()[1].wholeName);
    EXPECT_EQ(problems, (std::vector<std::string>{"line 4: twice: 死", "line 5: 词\t坏\t未知类别",
                                                  "line 6: 字\t病\t"}));
}
