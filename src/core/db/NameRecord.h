#pragma once
#include <string>

namespace seldora {

// One generated full name with its attributes, as stored in 生成名字.
struct NameRecord {
    std::string name;     // full name, surname included
    std::string surname;  // spaces removed
    std::string mode;     // "经典", "高分", "组合", "诗词" or "明星"
    std::string pinyin;   // first reading of every character, each followed by one space
    std::string elements; // per character, joined with "-"
    std::string strokes;  // ordinary strokes per character, joined with "-"
    std::string kangxi;   // Kangxi strokes per character, joined with "-"
    std::string grids;    // 天格,人格,地格,外格,总格
    int score = 0;

    bool operator==(const NameRecord&) const = default;
};

} // namespace seldora
