// The settings file as read from disk: any bytes load, and what is written back reads the same.
#include "FuzzEntries.h"
#include "core/app/IniFile.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"

namespace seldora::fuzz {

namespace {

// The first line of the file with control characters dropped and outer spaces trimmed: a value a user
// could have typed.
std::string TypedValue(const std::string& text) {
    std::string value;
    ForEachCodePoint(text.substr(0, text.find('\n')), [&](char32_t cp) {
        const std::string one = EncodeUtf8(cp);
        if (cp != kInvalidCodePoint && !HasControlCharacter(one)) value += one;
    });
    return Trim(value);
}

} // namespace

void FuzzIniFile(std::string_view bytes) {
    IniFile ini;
    ini.parse(FromGbk(bytes));
    const std::string text = ini.toText();
    IniFile again;
    again.parse(text);
    Require(again.toText() == text, "a written settings file reads back unchanged");

    const std::string value = TypedValue(text);
    ini.setValue("个人信息", "姓氏", value);
    Require(ini.value("个人信息", "姓氏") == value, "a set value reads back");
    IniFile saved;
    saved.parse(FromGbk(ToGbk(ini.toText())));
    Require(saved.value("个人信息", "姓氏") == value, "a saved value reads back from the GBK file");
}

} // namespace seldora::fuzz
