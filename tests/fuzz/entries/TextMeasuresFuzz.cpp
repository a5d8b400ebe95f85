// Cutting typed text into characters, measuring export cells and encoding form values.
#include "FuzzEntries.h"
#include "core/divination/PercentBytes.h"
#include "core/generation/AttributeTexts.h"
#include "core/lists/ListExport.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

#include <cctype>

namespace seldora::fuzz {

namespace {

bool IsUpperHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The bytes behind a form value: %XX decoded, letters and digits as they stand.
std::string DecodeForm(const std::string& form) {
    std::string bytes;
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] != '%') {
            Require(std::isalnum(static_cast<unsigned char>(form[i])) != 0,
                    "only letters and digits stay bare");
            bytes.push_back(form[i]);
            continue;
        }
        Require(i + 2 < form.size() && IsUpperHex(form[i + 1]) && IsUpperHex(form[i + 2]),
                "a % has two hex digits");
        bytes.push_back(static_cast<char>(HexValue(form[i + 1]) * 16 + HexValue(form[i + 2])));
        i += 2;
    }
    return bytes;
}

} // namespace

void FuzzTextMeasures(std::string_view bytes) {
    for (const std::string& piece : SplitCharacters(bytes))
        Require(!piece.empty(), "no empty character");
    const int width = TextWidth(bytes);
    Require(width >= 0 && size_t(width) <= bytes.size(), "a width never exceeds the byte count");

    const std::string gbk = ToGbk(bytes);
    const std::string percent = PercentBytes(bytes);
    Require(percent.size() == 3 * gbk.size(), "every GBK byte becomes %XX");
    Require(DecodeForm(percent) == gbk, "percent bytes decode to the GBK bytes");
    Require(DecodeForm(PercentExceptAlnum(bytes)) == gbk, "a form value decodes to the GBK bytes");
}

} // namespace seldora::fuzz
