#include "core/calendar/Birthplaces.h"

#include "core/app/EmbeddedData.h"
#include "core/text/PlaceNames.h"
#include "core/text/Utf8.h"

#include <charconv>
#include <cstdio>
#include <functional>

namespace seldora {

namespace {

bool StartsWith(std::string_view text, std::string_view head) {
    return !head.empty() && text.substr(0, head.size()) == head;
}

bool NamesProvince(const Birthplace& place, std::string_view name) {
    return place.province == name || place.provinceShort == name;
}
bool NamesCity(const Birthplace& place, std::string_view name) {
    return place.city == name || place.cityShort == name;
}
bool StartsProvince(const Birthplace& place, std::string_view head) {
    return StartsWith(place.province, head);
}
bool StartsCity(const Birthplace& place, std::string_view head) {
    return StartsWith(place.city, head);
}

std::vector<const Birthplace*> PlacesWhere(const std::function<bool(const Birthplace&)>& test) {
    std::vector<const Birthplace*> found;
    for (const auto& place : Birthplaces())
        if (test(place)) found.push_back(&place);
    return found;
}

std::string LabelList(const std::vector<const Birthplace*>& places) {
    std::string list;
    for (const Birthplace* place : places) list += (list.empty() ? "" : "、") + BirthplaceLabel(*place);
    return list;
}

constexpr const char* kPlaceForm = "出生地请写作「省/市」，如「广东/广州」或「新疆/乌鲁木齐」";

} // namespace

std::vector<Birthplace> ParseBirthplaces(std::string_view text) {
    std::vector<Birthplace> places;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string_view> fields;
        for (size_t start = 0;;) {
            const size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() != 4) continue;
        Birthplace place;
        place.province = fields[0];
        place.city = fields[1];
        place.kind = fields[2];
        const auto [rest, error] = std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), place.longitude);
        if (error != std::errc{} || rest != fields[3].data() + fields[3].size()) continue;
        place.provinceShort = ShortProvinceName(place.province);
        place.cityShort = ShortCityName(place.city);
        places.push_back(std::move(place));
    }
    return places;
}

const std::vector<Birthplace>& Birthplaces() {
    static const std::vector<Birthplace> places = ParseBirthplaces(EmbeddedBirthplaces());
    return places;
}

std::string LongitudeText(double longitude) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", longitude);
    return text;
}

std::string BirthplaceLabel(const Birthplace& place) { return place.province + "/" + place.city; }

std::vector<std::string> BirthplaceProvinces() {
    std::vector<std::string> provinces;
    for (const auto& place : Birthplaces())
        if (provinces.empty() || provinces.back() != place.province) provinces.push_back(place.province);
    return provinces;
}

std::vector<const Birthplace*> BirthplacesOf(std::string_view province) {
    if (province.empty()) return PlacesWhere([](const Birthplace&) { return true; });
    auto found = PlacesWhere([&](const Birthplace& p) { return NamesProvince(p, province); });
    if (found.empty()) found = PlacesWhere([&](const Birthplace& p) { return StartsProvince(p, province); });
    return found;
}

const Birthplace* BirthplaceByNames(std::string_view province, std::string_view city) {
    for (const auto& place : Birthplaces())
        if (place.province == province && place.city == city) return &place;
    return nullptr;
}

BirthplaceSearch FindBirthplace(std::string_view text) {
    const std::string compact = RemoveSpaces(text);
    BirthplaceSearch search;
    size_t slash = compact.find('/');
    size_t width = 1;
    if (slash == std::string::npos) {
        slash = compact.find("／");
        width = std::string_view("／").size();
    }
    if (slash == std::string::npos || slash == 0 || slash + width >= compact.size()) {
        search.message = kPlaceForm;
        return search;
    }
    const std::string province = compact.substr(0, slash), city = compact.substr(slash + width);
    auto found = PlacesWhere([&](const Birthplace& p) { return NamesProvince(p, province) && NamesCity(p, city); });
    if (found.empty())
        found = PlacesWhere([&](const Birthplace& p) {
            return (NamesProvince(p, province) || StartsProvince(p, province)) && (NamesCity(p, city) || StartsCity(p, city));
        });
    if (found.size() == 1) {
        search.place = found.front();
        return search;
    }
    const std::string quoted = "「" + compact + "」";
    if (!found.empty()) {
        search.candidates = found;
        search.message = "出生地" + quoted + "不明确，可能是：" + LabelList(found);
        return search;
    }
    // The city under another province first (the province was mistaken), else the province's cities.
    search.candidates = PlacesWhere([&](const Birthplace& p) { return NamesCity(p, city) || StartsCity(p, city); });
    if (search.candidates.empty()) search.candidates = BirthplacesOf(province);
    search.message = "未找到出生地" + quoted +
                     (search.candidates.empty() ? "。" + std::string(kPlaceForm) : "，可选：" + LabelList(search.candidates));
    return search;
}

} // namespace seldora
