#pragma once
// The program's colour themes: the default one at start and the twelve of the skin window. Each theme is
// a few key colours; every other colour of the window derives from them, so a theme stays coherent and
// its text stays readable (ReadablePairs lists what must contrast, ThemeStyleSheet what the windows use).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace seldora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// "#rrggbb".
std::string HexText(Rgb colour);
// `over` laid on `under` with the given opacity (0 keeps `under`, 1 gives `over`).
Rgb Blend(Rgb under, Rgb over, double opacity);
// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);

struct Theme {
    std::string name;
    Rgb window, windowText;      // window, dialog and page background and the text on it
    Rgb base, alternateBase;     // lists, edit boxes and text views; every other list row
    Rgb text;                    // text in lists and edit boxes
    Rgb button, buttonHover, buttonText;
    Rgb border;                  // frames of boxes and tabs (no text sits on it)
    Rgb highlight, highlightedText;
    Rgb tab, tabText;            // tabs not selected; the selected tab takes the window colours
    Rgb header, headerText;      // list headers and the status bar
    Rgb bar, barText;            // the toolbar
    Rgb chunk;                   // the filled part of a progress bar
    Rgb alert;                   // red warning text
    Rgb link;
    Rgb tooltip, tooltipText;
    Rgb disabledText;
    Rgb ink;                     // the main window's background picture, painted at most `inkOpacity` over the window
    double inkOpacity = 0.1;
};

// Index 0 is the default theme; 1 to 12 belong to the skin window's buttons "1" to "12".
inline constexpr int kDefaultTheme = 0;
inline constexpr int kSkinButtonCount = 12;
const std::vector<Theme>& Themes();

// The darkest point of the background picture: the window colour under the full ink opacity.
Rgb PictureShade(const Theme& theme);

// A text colour and the background it is drawn on, named for messages.
struct ColourPair {
    std::string what;
    Rgb text, background;
};
// Every pair of the theme where text meets a background, the background picture included.
std::vector<ColourPair> ReadablePairs(const Theme& theme);

// The Qt style sheet of the theme, for the whole application. Widgets marked with the dynamic property
// textRole="alert" get the theme's red.
std::string ThemeStyleSheet(const Theme& theme);

} // namespace seldora
