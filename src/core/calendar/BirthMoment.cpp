#include "core/calendar/BirthMoment.h"

#include <charconv>

namespace seldora {

int LeadingInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

DateTime BirthMoment(const BabyProfile& p) {
    return Normalized(DateTime{LeadingInteger(p.year), LeadingInteger(p.month), LeadingInteger(p.day),
                               LeadingInteger(p.hour), LeadingInteger(p.minute), 0});
}

BirthTime BirthTimeOf(const BabyProfile& p) {
    return ReadBirthTime(BirthMoment(p), ParseLongitude(p.birthLongitude), p.solarTime);
}

} // namespace seldora
