#pragma once
// The stand-in services' answers: for each request path, the HTML page (UTF-8) laid out so that the
// program's cutting markers find their pieces. The readings are computed by our own core.
#include <map>
#include <string>
#include <string_view>

namespace seldora::services {

// A form body's fields, percent-decoded and read as GBK; a field without "=" has an empty value.
std::map<std::string, std::string> ParseGbkForm(std::string_view body);

// Horoscope page for "/fortune/<English sign>/" (index 0) or ".../<1..5>.html"; "" for an unknown sign.
std::string HoroscopeAnswer(std::string_view englishSign, int periodIndex);

std::string StarMatchAnswer(const std::map<std::string, std::string>& form);
std::string ZodiacMatchAnswer(const std::map<std::string, std::string>& form);
std::string BloodMatchAnswer(const std::map<std::string, std::string>& form);
std::string FingerprintAnswer(const std::map<std::string, std::string>& form);
std::string NumberAnswer(const std::map<std::string, std::string>& form);
std::string BoyOrGirlAnswer(const std::map<std::string, std::string>& form);
std::string BaziAnswer(const std::map<std::string, std::string>& form);

// The reading of a fingerprint code of five x (arch or loop) or o (whorl) letters, thumb first; "" for
// any other code.
std::string FingerprintReading(std::string_view code);

// The number 1..80 that a telephone or QQ number folds to: its last four digits modulo 80, 0 as 80.
int FoldedNumber(std::string_view digits);

} // namespace seldora::services
