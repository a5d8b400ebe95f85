#pragma once
// Where the analog clock's hands end on a drawing surface of a given size (y grows downwards).
namespace seldora {

struct ClockPoint {
    int x = 0, y = 0;
    friend bool operator==(const ClockPoint&, const ClockPoint&) = default;
};

struct ClockHands {
    ClockPoint centre;
    ClockPoint hour, minute, second;
    ClockPoint secondTail; // the short end of the second hand, on the far side of the centre
};

// The hour hand moves one tenth of its step every six minutes; the hands are shorter than the surface's
// half size by 51 (hour), 39 (minute) and 33 (second) pixels, and the second hand's tail reaches 93 - half.
// End points are truncated to whole pixels.
ClockHands ClockHandsAt(int width, int height, int hour, int minute, int second);

} // namespace seldora
