#pragma once
// The Gregorian years whose every day the calendar can place: the years the almanac and festival pages offer.
namespace seldora {

struct YearRange {
    int first = 0, last = 0;

    bool contains(int year) const { return year >= first && year <= last; }
};

// The first and last year whose 1 January and 31 December both have a lunar date.
YearRange AlmanacYears();

} // namespace seldora
