#pragma once
// Everything the parents state about the baby: surname, length of the full name, gender, birth moment,
// an optional fixed character and the wanted elements. All texts are UTF-8; lengths follow GbkLength.
#include <array>
#include <string>

namespace seldora {

// The five elements in the order the program lists and scans them.
inline constexpr std::array<const char*, 5> kElements = {"金", "木", "水", "火", "土"};

struct BabyProfile {
    std::string surname;
    std::string nameLength = "三字"; // "二字", "三字" or "四字", surname included
    bool boy = true;
    std::string year = "2014", month = "01", day = "01", hour = "01", minute = "01";
    bool fixedEnabled = false;
    std::string fixedPosition = "2"; // "2", "3" or "4"
    std::string fixedCharacter = "玉";
    std::array<bool, 5> elements{};       // 金 木 水 火 土
    std::array<bool, 5> elementLocked{};  // locked by the surname's own element
    bool matchFavourable = false;
    bool rule23 = false;
    std::string birthLongitude; // decimal degrees east ("87.62"), "" when the birthplace is unknown
    bool solarTime = false;     // read the day and the hour by true solar time at the birthplace
    // The birthplace chosen from the table (full names, both or neither); its longitude is birthLongitude.
    std::string birthProvince, birthCity;

    std::string gender() const { return boy ? "男" : "女"; }
    // "YYYY-MM-DD HH:MM:00": the birth moment as the favourable-element and bazi computations read it.
    std::string birthDateTimeText() const;
};

// 2, 3 or 4 for "二字", "三字", "四字"; 0 for any other text.
int NameLengthCount(const std::string& nameLength);

// Index 0..4 of an element text in 金 木 水 火 土, or -1.
int ElementIndex(const std::string& element);

} // namespace seldora
