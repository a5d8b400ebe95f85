#pragma once
// The twelve zodiac animals and the table of the years 1900–2103 under their animals.
#include <array>
#include <string>
#include <string_view>

namespace seldora {

// The animals of the branches 子 … 亥.
inline constexpr std::array<const char*, 12> kZodiacAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                               "马", "羊", "猴", "鸡", "狗", "猪"};

// "鼠" … "猪" for the branches 1..12 (子 … 亥); "" out of range.
const char* ZodiacAnimal(int branch);

// The branch 1..12 of an animal's one-character name; 0 for any other text.
int ZodiacAnimalIndexOf(std::string_view animal);

// The branch of a Gregorian year's animal (1900, 1912 … are 鼠), counted from the year alone.
int ZodiacBranchOfYear(int year);

inline constexpr int kZodiacTableFirstYear = 1900;
inline constexpr int kZodiacTableLastYear = 2103;

// Nineteen lines joined by CR LF: the animals, the branches, then the years twelve to a line, so that a
// year stands under its animal; every entry is five columns wide (a Chinese character counts two).
std::string ZodiacYearTable();

} // namespace seldora
