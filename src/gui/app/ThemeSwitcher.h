#pragma once
// Puts a colour theme on the whole application: the palette and the style sheet reach every open window
// at once and every window opened later. The choice lives only as long as the process.
#include "core/app/Theme.h"

#include <QColor>
#include <QPalette>

namespace seldora::gui {

QColor ToQColor(Rgb colour);
// The palette of a theme, for what the style sheet leaves to the widget style (combo boxes, spin boxes,
// check marks, scroll bars, links in labels).
QPalette ThemePalette(const Theme& theme);

// Applies theme `index` of Themes(); an index outside the table does nothing. Needs the QApplication.
void ApplyTheme(int index);
// The theme applied last (the default theme before any).
int CurrentThemeIndex();
const Theme& CurrentTheme();

} // namespace seldora::gui
