#include "core/app/Theme.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <cstdio>

namespace seldora {

namespace {

constexpr Rgb Hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

constexpr Rgb kWhite = Hex(0xffffff);

// What a theme is made of: a light window colour, dark text of the same hue, one strong colour for the
// toolbar, the selection and the picture, a soft tint for tabs, buttons and headers, the progress fill,
// the link blue and the warning red.
struct ThemeKey {
    const char* name;
    std::uint32_t window, windowText, strong, soft, chunk, link, alert;
};

constexpr std::array<ThemeKey, 13> kKeys = {{
    {"宣纸朱砂", 0xf7f0e4, 0x2b1d14, 0x9e2a22, 0xecdfc9, 0xe9b5a1, 0x1f4e8c, 0xb00000},
    {"青瓷", 0xe9f2ef, 0x163a33, 0x2b6a5d, 0xd3e6e0, 0x9fd0c2, 0x1d4f91, 0xb00000},
    {"海蓝", 0xeaf1f9, 0x142b45, 0x1f5a96, 0xd4e3f3, 0x9cc4ea, 0x0b4a8a, 0xb00000},
    {"竹青", 0xeff5e8, 0x1f3314, 0x3c6628, 0xdbe8cc, 0xb5d69a, 0x1d4f91, 0xb00000},
    {"藕荷", 0xf4eff6, 0x332040, 0x6a4679, 0xe4d8ea, 0xcdb3da, 0x1d4f91, 0xb00000},
    {"杏黄", 0xfbf4e1, 0x3a2a08, 0x835508, 0xf2e3bd, 0xf0cf7f, 0x1d4f91, 0xb00000},
    {"烟灰", 0xeff0f2, 0x1f2328, 0x47525d, 0xdfe2e6, 0xb9c2cc, 0x1d4f91, 0xb00000},
    {"桃粉", 0xfcf0f2, 0x3f1a22, 0xa03a52, 0xf3d9df, 0xefb0bf, 0x1d4f91, 0xb00000},
    {"黛紫", 0xedeef8, 0x1d1f45, 0x3b3f86, 0xd9dbef, 0xaeb3e3, 0x1d4f91, 0xb00000},
    {"湖绿", 0xe7f4f4, 0x0f3436, 0x1c666a, 0xcfe8e8, 0x94d1d1, 0x1d4f91, 0xb00000},
    {"秋枫", 0xf9eee5, 0x3b1f0e, 0x8f3f12, 0xefd8c5, 0xe9b48c, 0x1d4f91, 0xb00000},
    {"墨韵", 0xf3f2ef, 0x111111, 0x2f2f2f, 0xe2e0da, 0xc4c0b6, 0x1d4f91, 0xb00000},
    {"咖啡", 0xf4ede7, 0x2e1f16, 0x5b3a29, 0xe6d7ca, 0xcfae96, 0x1d4f91, 0xb00000},
}};

Theme Resolve(const ThemeKey& k) {
    Theme t;
    t.name = k.name;
    t.window = Hex(k.window);
    t.windowText = Hex(k.windowText);
    t.base = kWhite;
    t.alternateBase = Blend(kWhite, Hex(k.soft), 0.4);
    t.text = t.windowText;
    t.button = Hex(k.soft);
    t.buttonHover = Blend(Hex(k.soft), kWhite, 0.5);
    t.buttonText = t.windowText;
    t.border = Blend(t.window, Hex(k.strong), 0.45);
    t.highlight = Hex(k.strong);
    t.highlightedText = kWhite;
    t.tab = Hex(k.soft);
    t.tabText = t.windowText;
    t.header = Hex(k.soft);
    t.headerText = t.windowText;
    t.bar = Hex(k.strong);
    t.barText = kWhite;
    t.chunk = Hex(k.chunk);
    t.alert = Hex(k.alert);
    t.link = Hex(k.link);
    t.tooltip = Blend(kWhite, Hex(k.soft), 0.5);
    t.tooltipText = t.windowText;
    t.disabledText = Blend(t.window, t.windowText, 0.5);
    t.ink = Hex(k.strong);
    t.inkOpacity = 0.1;
    return t;
}

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::string HexText(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

Rgb Blend(Rgb under, Rgb over, double opacity) {
    auto mix = [opacity](std::uint8_t u, std::uint8_t o) {
        return static_cast<std::uint8_t>(std::lround(u + (o - u) * opacity));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

double RelativeLuminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Rgb a, Rgb b) {
    double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = [] {
        std::vector<Theme> all;
        for (const auto& key : kKeys) all.push_back(Resolve(key));
        return all;
    }();
    return themes;
}

Rgb PictureShade(const Theme& t) { return Blend(t.window, t.ink, t.inkOpacity); }

std::vector<ColourPair> ReadablePairs(const Theme& t) {
    const Rgb picture = PictureShade(t);
    return {
        {"window text on the window", t.windowText, t.window},
        {"window text on the background picture", t.windowText, picture},
        {"text on lists and edit boxes", t.text, t.base},
        {"text on every other list row", t.text, t.alternateBase},
        {"button text", t.buttonText, t.button},
        {"button text under the pointer", t.buttonText, t.buttonHover},
        {"button text while pressed", t.buttonText, t.chunk},
        {"selected text", t.highlightedText, t.highlight},
        {"tab text", t.tabText, t.tab},
        {"tab text under the pointer", t.tabText, t.buttonHover},
        {"list header and status bar text", t.headerText, t.header},
        {"toolbar text", t.barText, t.bar},
        {"progress text on the empty bar", t.text, t.base},
        {"progress text on the filled bar", t.text, t.chunk},
        {"red text on the window", t.alert, t.window},
        {"red text on the background picture", t.alert, picture},
        {"red text on lists and edit boxes", t.alert, t.base},
        {"link on the window", t.link, t.window},
        {"link on the background picture", t.link, picture},
        {"link on lists and text views", t.link, t.base},
        {"tooltip text", t.tooltipText, t.tooltip},
    };
}

std::string ThemeStyleSheet(const Theme& t) {
    const std::pair<const char*, Rgb> names[] = {
        {"window", t.window},       {"windowText", t.windowText},   {"base", t.base},
        {"alternateBase", t.alternateBase}, {"text", t.text},       {"button", t.button},
        {"buttonHover", t.buttonHover}, {"buttonText", t.buttonText}, {"border", t.border},
        {"highlight", t.highlight}, {"highlightedText", t.highlightedText}, {"tab", t.tab},
        {"tabText", t.tabText},     {"header", t.header},           {"headerText", t.headerText},
        {"bar", t.bar},             {"barText", t.barText},         {"chunk", t.chunk},
        {"alert", t.alert},         {"tooltip", t.tooltip},         {"tooltipText", t.tooltipText},
        {"disabledText", t.disabledText},
    };
    std::string sheet = R"(
QMainWindow, QDialog, QMessageBox { background-color: @window; color: @windowText; }
QLabel, QCheckBox, QRadioButton { color: @windowText; }
QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled { color: @disabledText; }
QGroupBox { color: @windowText; border: 1px solid @border; border-radius: 4px; margin-top: 1.1em; padding-top: 2px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QTabWidget::pane { border: 1px solid @border; background: transparent; top: -1px; }
QTabBar::tab { background: @tab; color: @tabText; border: 1px solid @border; border-bottom: none;
               border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 4px 10px; margin-right: 1px; }
QTabBar::tab:selected { background: @window; color: @windowText; border-top: 2px solid @highlight; }
QTabBar::tab:hover:!selected { background: @buttonHover; }
QPushButton { background-color: @button; color: @buttonText; border: 1px solid @border; border-radius: 4px;
              padding: 4px 12px; min-height: 1.2em; }
QPushButton:hover { background-color: @buttonHover; }
QPushButton:pressed, QPushButton:checked { background-color: @chunk; }
QPushButton:disabled { color: @disabledText; }
QPushButton:default { border: 2px solid @highlight; }
QToolBar { background: @bar; border: none; padding: 2px; spacing: 2px; }
QToolBar QToolButton { color: @barText; background: transparent; border: 1px solid transparent; border-radius: 4px;
                       padding: 2px 6px; }
QToolBar QToolButton:hover { border-color: @barText; }
QToolBar QToolButton:pressed { background: @highlight; }
QToolBar::separator { background: @border; width: 1px; margin: 4px 2px; }
QStatusBar { background: @header; color: @headerText; border-top: 1px solid @border; }
QStatusBar QLabel { color: @headerText; }
QLineEdit { background: @base; color: @text; border: 1px solid @border; border-radius: 3px; padding: 2px 4px;
            selection-background-color: @highlight; selection-color: @highlightedText; }
QAbstractItemView, QTextEdit, QPlainTextEdit, QTextBrowser {
    background: @base; alternate-background-color: @alternateBase; color: @text; border: 1px solid @border;
    selection-background-color: @highlight; selection-color: @highlightedText; }
QHeaderView::section { background: @header; color: @headerText; border: none; border-right: 1px solid @border;
                       border-bottom: 1px solid @border; padding: 3px 6px; }
QProgressBar { background: @base; color: @text; border: 1px solid @border; border-radius: 3px; text-align: center; }
QProgressBar::chunk { background: @chunk; border-radius: 2px; }
QMenu { background: @base; color: @text; border: 1px solid @border; }
QMenu::item:selected { background: @highlight; color: @highlightedText; }
QToolTip { background: @tooltip; color: @tooltipText; border: 1px solid @border; }
*[textRole="alert"] { color: @alert; }
)";
    // Each "@name" becomes its colour; an unknown name stays in the sheet, where the sheet's test finds it.
    std::string out;
    size_t i = 0;
    while (i < sheet.size()) {
        if (sheet[i] != '@') {
            out += sheet[i++];
            continue;
        }
        size_t end = i + 1;
        while (end < sheet.size() && std::isalpha(static_cast<unsigned char>(sheet[end]))) ++end;
        const std::string_view token(sheet.data() + i + 1, end - i - 1);
        const auto found = std::find_if(std::begin(names), std::end(names),
                                        [&](const auto& entry) { return token == entry.first; });
        out += found != std::end(names) ? HexText(found->second) : sheet.substr(i, end - i);
        i = end;
    }
    return out;
}

} // namespace seldora
