// The four element options: how ticking one changes the others, and what each lets through.
#include "core/lists/ElementOptions.h"

#include <gtest/gtest.h>

using namespace seldora;

namespace {

using K = ElementOptionKind;

// "t" ticked, "e" boxes enabled, "b" some box ticked, "-" for neither; one word per option A B C D.
std::string StateOf(const ElementOptions& o) {
    std::string out;
    for (K k : kElementOptionKinds) {
        std::string word;
        if (o[k].ticked) word += 't';
        if (o[k].boxesEnabled) word += 'e';
        for (bool b : o[k].boxes)
            if (b) {
                word += 'b';
                break;
            }
        out += (word.empty() ? "-" : word) + " ";
    }
    return out;
}

ElementOptions WithBoxesTicked(std::initializer_list<K> kinds) {
    ElementOptions o;
    for (K k : kinds) {
        o.setTicked(k, true);
        o[k].boxes[0] = true;
    }
    return o;
}

} // namespace

TEST(ElementOptions, TickingOneClearsTheOptionsItExcludes) {
    struct Row {
        const char* what;
        ElementOptions before;
        K kind;
        bool ticked;
        bool tickAll;
        const char* after;
    };
    const Row rows[] = {
        {"A and B go together", WithBoxesTicked({K::Second}), K::Third, true, false, "teb te - - "},
        {"A clears C", WithBoxesTicked({K::All}), K::Second, true, false, "te - - - "},
        {"C clears A and B", WithBoxesTicked({K::Second, K::Third}), K::All, true, false, "- - te - "},
        {"C ticks all its boxes where the window says so", {}, K::All, true, true, "- - teb - "},
        {"D clears C", WithBoxesTicked({K::All}), K::None, true, false, "- - - te "},
        {"unticking clears and disables the boxes", WithBoxesTicked({K::Second, K::Third}), K::Second, false,
         false, "- teb - - "},
    };
    for (const Row& r : rows) {
        ElementOptions o = r.before;
        o.setTicked(r.kind, r.ticked, r.tickAll);
        EXPECT_EQ(StateOf(o), r.after) << r.what;
    }
}

TEST(ElementOptions, ReadTheElementTextByItsBytes) {
    struct Row {
        const char* elements;
        K kind;
        const char* boxes;
        AllElementsRule rule;
        bool passes;
    };
    const Row rows[] = {
        {"火-金-水", K::Second, "金", AllElementsRule::Every, true},
        {"火-金-水", K::Second, "水", AllElementsRule::Every, false},
        {"火--水", K::Second, "水", AllElementsRule::Every, false},   // a character without element
        {"土-土-火-火", K::Second, "土", AllElementsRule::Every, true}, // the second surname character
        {"火-金-水", K::Third, "水", AllElementsRule::Every, true},
        {"火-金-", K::Third, "金", AllElementsRule::Every, false},
        {"", K::Third, "金木水火土", AllElementsRule::Every, false},
        {"火-金-水", K::All, "金水", AllElementsRule::Every, true},
        {"火-金-木", K::All, "金水", AllElementsRule::Every, false},
        {"火-金-木", K::All, "金水", AllElementsRule::Any, true},
        {"火-金-木", K::All, "", AllElementsRule::Every, true},
        {"火-金-木", K::All, "", AllElementsRule::Any, false},
        {"火-金-木", K::None, "水土", AllElementsRule::Every, true},
        {"火-金-木", K::None, "火", AllElementsRule::Every, false},
    };
    for (const Row& r : rows) {
        ElementOptions o;
        o.setTicked(r.kind, true);
        o[r.kind].boxes = *ElementBoxesOf(r.boxes);
        EXPECT_EQ(o.passes(r.elements, r.rule), r.passes)
            << r.elements << " " << ElementOptionCaption(r.kind) << " " << r.boxes;
    }
    EXPECT_TRUE(ElementOptions{}.passes("", AllElementsRule::Any)) << "nothing ticked passes everything";
}

TEST(ElementOptions, BoxesFromText) {
    EXPECT_EQ(ElementBoxesOf("水金"), (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(ElementBoxesOf(""), (std::array<bool, 5>{}));
    EXPECT_FALSE(ElementBoxesOf("金x"));
    EXPECT_FALSE(ElementBoxesOf("金 "));
}
