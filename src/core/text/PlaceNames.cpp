#include "core/text/PlaceNames.h"

#include "core/text/Utf8.h"

#include <array>

namespace seldora {

namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// `text` without `tail` when the rest keeps at least two characters.
bool StripTail(std::string& text, std::string_view tail) {
    if (!EndsWith(text, tail)) return false;
    const std::string rest = text.substr(0, text.size() - tail.size());
    if (Utf8Length(rest) < 2) return false;
    text = rest;
    return true;
}

// The peoples in the names of autonomous prefectures and regions, longest first where one holds another.
constexpr std::array kPeoples = {"布依族", "土家族", "朝鲜族", "哈尼族", "景颇族", "傈僳族", "蒙古族", "维吾尔",
                                 "柯尔克孜", "哈萨克", "藏族", "羌族", "彝族", "苗族", "侗族", "回族", "壮族",
                                 "傣族", "白族", "蒙古"};

void StripPeoples(std::string& name) {
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* people : kPeoples) stripped = stripped || StripTail(name, people);
    }
}

} // namespace

std::string ShortProvinceName(std::string_view fullName) {
    std::string name(fullName);
    for (const char* kind : {"特别行政区", "自治区", "省", "市"}) {
        if (StripTail(name, kind)) break;
    }
    StripPeoples(name);
    return name;
}

std::string ShortCityName(std::string_view fullName) {
    std::string name(fullName);
    if (StripTail(name, "自治州")) {
        StripPeoples(name);
        return name;
    }
    for (const char* kind : {"地区", "林区", "盟", "市"}) {
        if (StripTail(name, kind)) break;
    }
    return name;
}

} // namespace seldora
