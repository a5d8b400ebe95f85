// The places of the verse index: packed in ranking order, and stored as gaps that read back unchanged.
#include "core/text/VersePlace.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(VersePlace, PackingKeepsEveryFieldAndTheRankingOrder) {
    const VersePlace edges[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {131071, 511, 63}, {70000, 256, 32}};
    for (const VersePlace& p : edges) {
        ASSERT_TRUE(FitsVersePlace(p));
        const VersePlace back = UnpackVersePlace(PackVersePlace(p));
        EXPECT_EQ(back.poem, p.poem);
        EXPECT_EQ(back.clause, p.clause);
        EXPECT_EQ(back.at, p.at);
    }
    EXPECT_FALSE(FitsVersePlace({131072, 0, 0}));
    EXPECT_FALSE(FitsVersePlace({0, 512, 0}));
    EXPECT_FALSE(FitsVersePlace({0, 0, 64}));
    // A later poem sorts after every clause of an earlier one; clauses 0-1 and 2-3 are different couplets.
    EXPECT_LT(PackVersePlace({1, 511, 63}), PackVersePlace({2, 0, 0}));
    EXPECT_EQ(VerseCouplet(PackVersePlace({5, 2, 0})), VerseCouplet(PackVersePlace({5, 3, 40})));
    EXPECT_NE(VerseCouplet(PackVersePlace({5, 1, 0})), VerseCouplet(PackVersePlace({5, 2, 0})));
}

TEST(VersePlace, StoredListsReadBackUnchanged) {
    const std::vector<std::vector<uint32_t>> lists = {
        {}, {0}, {127}, {128}, {1, 2, 3}, {5, 200, 70000, 0xFFFFFFFFu}, {0x7F, 0x3FFF, 0x4000, 0x1FFFFF, 0x200000}};
    for (const auto& list : lists) EXPECT_EQ(DecodeVersePlaces(EncodeVersePlaces(list)), list);
    EXPECT_EQ(EncodeVersePlaces({1, 2, 3}).size(), 3u) << "small gaps take a byte each";
    // A list cut inside its last number loses that number only.
    std::string cut = EncodeVersePlaces({3, 300});
    cut.pop_back();
    EXPECT_EQ(DecodeVersePlaces(cut), std::vector<uint32_t>{3});
}
