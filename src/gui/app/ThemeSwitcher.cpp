#include "gui/app/ThemeSwitcher.h"

#include <QApplication>
#include <QWidget>

namespace seldora::gui {

namespace {
int g_currentTheme = kDefaultTheme;
} // namespace

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPalette ThemePalette(const Theme& t) {
    QPalette p;
    const std::pair<QPalette::ColorRole, Rgb> roles[] = {
        {QPalette::Window, t.window},
        {QPalette::WindowText, t.windowText},
        {QPalette::Base, t.base},
        {QPalette::AlternateBase, t.alternateBase},
        {QPalette::Text, t.text},
        {QPalette::Button, t.button},
        {QPalette::ButtonText, t.buttonText},
        {QPalette::Highlight, t.highlight},
        {QPalette::HighlightedText, t.highlightedText},
        {QPalette::ToolTipBase, t.tooltip},
        {QPalette::ToolTipText, t.tooltipText},
        {QPalette::Link, t.link},
        {QPalette::LinkVisited, t.link},
        {QPalette::BrightText, t.alert},
        {QPalette::PlaceholderText, t.disabledText},
        {QPalette::Light, t.base},
        {QPalette::Midlight, t.alternateBase},
        {QPalette::Mid, t.border},
        {QPalette::Dark, t.border},
    };
    for (const auto& [role, colour] : roles) p.setColor(role, ToQColor(colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, ToQColor(t.disabledText));
    return p;
}

void ApplyTheme(int index) {
    const auto& themes = Themes();
    if (index < 0 || index >= static_cast<int>(themes.size())) return;
    g_currentTheme = index;
    const Theme& theme = themes[static_cast<size_t>(index)];
    QApplication::setPalette(ThemePalette(theme));
    qApp->setStyleSheet(QString::fromStdString(ThemeStyleSheet(theme)));
    // Widgets that paint from the theme themselves (the background picture) repaint with it.
    for (QWidget* window : QApplication::topLevelWidgets()) window->update();
}

int CurrentThemeIndex() { return g_currentTheme; }

const Theme& CurrentTheme() { return Themes()[static_cast<size_t>(g_currentTheme)]; }

} // namespace seldora::gui
