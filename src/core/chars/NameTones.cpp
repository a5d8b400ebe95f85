#include "core/chars/NameTones.h"

#include "core/chars/NamePinyin.h"
#include "core/chars/PinyinTones.h"
#include "core/text/Utf8.h"

namespace seldora {

NameTones NameTonesOf(std::string_view fullName, std::string_view surname) {
    NameTones out;
    const std::string name = RemoveSpaces(fullName);
    for (const std::string& c : Utf8Characters(name))
        if (!HasReading(c)) return out;
    out.tones = FullNameTones(name, RemoveSpaces(surname));
    if (out.tones.empty()) return out;
    out.digits = ToneDigits(out.tones);
    out.pattern = TonePattern(out.tones);
    out.pleasing = HasPleasingTones(out.tones);
    return out;
}

std::string ToneTip(const NameTones& tones) {
    if (tones.tones.empty()) return {};
    return "声调 " + tones.digits + " " + tones.pattern;
}

std::string_view ToneVerdict(const NameTones& tones) {
    if (tones.tones.empty()) return {};
    if (tones.pleasing) return "平仄相间，读起来有起有伏，响亮上口。";
    return "声调起伏较少，连读时略显平板，可以再斟酌。";
}

} // namespace seldora
