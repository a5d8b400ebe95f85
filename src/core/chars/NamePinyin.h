#pragma once
#include <string>
#include <string_view>

namespace seldora {

// The first reading (tone marks) of each character, each followed by one space when `spaced`.
std::string NamePinyin(std::string_view text, bool spaced);

// The same for a full name whose leading `surname` is read with the surname readings (曾 zēng, 单 shàn …).
std::string FullNamePinyin(std::string_view fullName, std::string_view surname, bool spaced);

} // namespace seldora
