#include "core/divination/ClockHands.h"

#include <cmath>

namespace seldora {

namespace {

// 3π and 6π cut to the digits the clock has always used: ten hour units or one minute make these angles
// over 180.
constexpr double kHourUnit = 9.4247779605;
constexpr double kMinuteUnit = 18.849555921;

ClockPoint EndPoint(ClockPoint centre, int shortenBy, double angle) {
    const double x = centre.x + (centre.x - shortenBy) * std::cos(angle);
    const double y = centre.y + (centre.y - shortenBy) * std::sin(angle);
    return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y))};
}

} // namespace

ClockHands ClockHandsAt(int width, int height, int hour, int minute, int second) {
    ClockHands hands;
    hands.centre = {width / 2, height / 2};
    // Offsets of −30 hour units and −15 minutes put twelve o'clock at the top.
    const int hourUnits = 10 * (hour > 12 ? hour - 12 : hour) + minute / 6 - 30;
    hands.hour = EndPoint(hands.centre, 51, hourUnits * kHourUnit / 180);
    hands.minute = EndPoint(hands.centre, 39, (minute - 15) * kMinuteUnit / 180);
    const double secondAngle = (second - 15) * kMinuteUnit / 180;
    hands.second = EndPoint(hands.centre, 33, secondAngle);
    hands.secondTail = EndPoint(hands.centre, 93, secondAngle);
    return hands;
}

} // namespace seldora
